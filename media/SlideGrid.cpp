#include "media/SlideGrid.h"

#include <algorithm>
#include <cmath>

void SlideGrid::SetMetrics(int screenWidth, int innerWidth, int heightAboveLine,
                           int scrollBarWidth) {
    // 150 twips on a 640-pixel screen, 10 pixels: 16 on a 1024-pixel one.
    GridMargin = int(std::lround(screenWidth / 64.0));
    GridWidth = std::max(1, innerWidth - 2 * GridMargin - scrollBarWidth);
    GridHeight = std::max(1, heightAboveLine - 2 * GridMargin);
}

void SlideGrid::Start(int slideCount) {
    SlideCount = std::clamp(slideCount, 0, MaxSlides);
    GridSize = std::max(1, std::min(3, SlideCount));
    CurrentSlide = -1;
}

void SlideGrid::ComputeGridPositions() {
    const int n = GridSize;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int p = r * n + c;
            if (p >= int(ThumbLeft.size()))
                return;
            ThumbLeft[p] = int(std::lround(2 * GridMargin + c * CellWidth()));
            ThumbTop[p] = int(std::lround(2 * GridMargin + r * CellHeight()));
        }
}

void SlideGrid::SetScrollRange() {
    const int n = GridSize;
    int c = 1;
    while (n * (c + n - 1) < SlideCount)
        ++c;
    ScrollMax = c - 1;
    ScrollValue = 0;
}

QSize SlideGrid::ThumbSize() const {
    return QSize(std::max(1, int(CellWidth()) - 2 * GridMargin),
                 std::max(1, int(CellHeight()) - 2 * GridMargin));
}

QSize SlideGrid::FrameSize() const {
    return QSize(std::max(1, int(CellWidth()) - GridMargin),
                 std::max(1, int(CellHeight()) - GridMargin));
}

std::vector<int> SlideGrid::VisibleSlides() const {
    std::vector<int> shown;
    const int first = FirstShown();
    for (int p = 0; p < GridSize * GridSize && first + p < SlideCount; ++p)
        shown.push_back(first + p);
    return shown;
}

bool SlideGrid::IsVisible(int slide) const {
    const int first = FirstShown();
    return slide >= 0 && slide < SlideCount && slide >= first &&
           slide < first + GridSize * GridSize;
}

QRect SlideGrid::ThumbRect(int slide) const {
    if (!IsVisible(slide))
        return {};
    const int p = slide - FirstShown();
    return QRect(QPoint(ThumbLeft[p], ThumbTop[p]), ThumbSize());
}

QRect SlideGrid::FrameRect(int slide) const {
    const QRect thumb = ThumbRect(slide);
    if (thumb.isEmpty())
        return {};
    const QSize frame = FrameSize();
    return QRect(QPoint(thumb.left() - (frame.width() - thumb.width()) / 2,
                        thumb.top() - (frame.height() - thumb.height()) / 2),
                 frame);
}

void SlideGrid::ScrollTo(int value) {
    ScrollValue = std::clamp(value, 0, ScrollMax);
}

void SlideGrid::ScrollUntilShown(int slide) {
    while (!IsVisible(slide)) {
        const int before = ScrollValue;
        ScrollTo(slide < FirstShown() ? ScrollValue - 1 : ScrollValue + 1);
        if (ScrollValue == before)
            return;
    }
}

bool SlideGrid::Next() {
    if (CurrentSlide == -1)
        return false;
    CurrentSlide = std::min(CurrentSlide + 1, SlideCount - 1);
    ScrollUntilShown(CurrentSlide);
    return true;
}

bool SlideGrid::Previous() {
    if (CurrentSlide == -1)
        return false;
    CurrentSlide = std::max(CurrentSlide - 1, 0);
    ScrollUntilShown(CurrentSlide);
    return true;
}

void SlideGrid::First() {
    ScrollTo(0);
    CurrentSlide = 0;
}

void SlideGrid::Last() {
    ScrollTo(ScrollMax);
    CurrentSlide = SlideCount - 1;
}

void SlideGrid::Rezoom(int gridSize) {
    GridSize = gridSize;
    ComputeGridPositions();
    SetScrollRange();
    if (CurrentSlide == -1)
        return;
    ScrollTo(0);
    while (!IsVisible(CurrentSlide) && ScrollValue < ScrollMax)
        ++ScrollValue;
}

bool SlideGrid::ZoomPlus() {
    if (GridSize <= 1)
        return false;
    Rezoom(GridSize - 1);
    return true;
}

bool SlideGrid::ZoomMinus() {
    if (ScrollMax <= 0)
        return false;
    Rezoom(GridSize + 1);
    return true;
}
