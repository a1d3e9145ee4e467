#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

// The slide window's grid of thumbnails, apart from any widget: how many a
// row (as many rows show at once), where each visible place stands, which
// slides show from the scroll bar's value, the slide last projected and the
// frame around it. Sizes are pixels; the margin grows with the screen.
class SlideGrid {
public:
    static constexpr int MaxSlides = 50;

    // The window's room, measured once it is laid out: the screen width, the
    // window's inner width, the height above the separator line and the
    // scroll bar's width.
    void SetMetrics(int screenWidth, int innerWidth, int heightAboveLine, int scrollBarWidth);
    // A fresh set of slides: up to 3 a row, none current.
    void Start(int slideCount);

    int SlideCount = 0;
    int GridSize = 1;
    int CurrentSlide = -1;
    int GridMargin = 0;
    int GridWidth = 0;
    int GridHeight = 0;
    std::array<int, 251> ThumbLeft{};
    std::array<int, 251> ThumbTop{};
    // The scroll bar (its minimum is 0, its small change 1 and its large
    // change GridSize): the first row shown.
    int ScrollMax = 0;
    int ScrollValue = 0;

    void ComputeGridPositions();
    void SetScrollRange();
    QSize ThumbSize() const;
    QSize FrameSize() const;

    // The first slide shown at the scroll value, and the slides shown.
    int FirstShown() const { return ScrollValue * GridSize; }
    std::vector<int> VisibleSlides() const;
    bool IsVisible(int slide) const;
    // Where a visible slide's thumbnail stands; an empty rectangle when it
    // is not visible.
    QRect ThumbRect(int slide) const;
    // The frame centred behind a visible slide's thumbnail.
    QRect FrameRect(int slide) const;
    // A scroll value kept within 0 to ScrollMax.
    void ScrollTo(int value);

    // ">" and "<": false (nothing happens) without a current slide; else the
    // next or previous slide, staying at the ends, becomes current and the
    // grid scrolls a row at a time until it shows.
    bool Next();
    bool Previous();
    // "<<" and ">>": to the top or bottom, the first or last slide current.
    void First();
    void Last();
    // "+" (fewer, larger thumbnails; not below one a row) and "-" (more,
    // smaller; only while not every slide shows): false when nothing
    // changes. After either the grid starts at the top and scrolls down to
    // the current slide.
    bool ZoomPlus();
    bool ZoomMinus();

private:
    double CellWidth() const { return double(GridWidth) / GridSize; }
    double CellHeight() const { return double(GridHeight) / GridSize; }
    void ScrollUntilShown(int slide);
    void Rezoom(int gridSize);
};
