#pragma once

#include "media/SlideGrid.h"

#include <QImage>
#include <Qt>
#include <vector>

class clsProjector;
class SlideWindowView;

// The slide window's state and steps: the slide pictures loaded from "temp"
// (each at its exported size, and its thumbnail), the grid, projecting a
// slide through the engine, the buttons and the keys. The window frmPPT
// shows it; tests drive it without one.
class SlideWindowSteps {
public:
    SlideWindowSteps(SlideWindowView& view, clsProjector& engine);

    SlideGrid Grid;
    // The selection frame (Text1) shows behind the current thumbnail.
    bool FrameVisible = false;

    // Reads "slide 1.jpg" to "slide count.jpg" from "temp" and builds the
    // grid; more than 50 are lowered to 50 after the "50 slides max!" box
    // (whose Cancel stops the loading). False when a picture cannot be read
    // or Cancel was pressed.
    bool LoadSlides(int& count);
    // The grid's room changed (SetMetrics): places and thumbnails again.
    void Relayout();
    const QImage& Picture(int slide) const { return m_pictures[size_t(slide)]; }
    const QImage& Thumbnail(int slide) const { return m_thumbnails[size_t(slide)]; }

    // A click on a thumbnail (or a key typed on it).
    void picSlide_Click(int slide);
    void cmdNextSlide_Click();
    void cmdPreviousSlide_Click();
    void cmdFirstSlide_Click();
    void cmdLastSlide_Click();
    // "Clear"
    void Command1_Click();
    void cmdZoomPlus_Click();
    void cmdZoomMinus_Click();
    void VScroll1_Change(int value);
    // Deletes the pictures this run made in "temp", lets the pictures go
    // and unloads the window. The projector keeps the slide it shows.
    void cmdDone_Click();
    // Deletes the pictures this run made in "temp" (any other file there
    // stays): at Done, and when the window unloads
    // any other way (slideshow mode closes it, the program ends).
    static void EmptyTempFolder();
    // The window's keys (OperatorKeys): every key is used up (true) but
    // Tab, which moves the focus. F2 is left to the window (help). printable:
    // the key types a character, which projects the focused thumbnail's
    // slide where the key map lets it.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers, bool printable);

private:
    void SizeThumbnails();
    void Project(int slide);
    void FrameCurrentSlide();

    SlideWindowView& m_view;
    clsProjector& m_engine;
    std::vector<QImage> m_pictures;
    std::vector<QImage> m_thumbnails;
};
