#pragma once

#include "media/SlideWindowSteps.h"
#include "media/SlideWindowView.h"

#include <QWidget>
#include <array>
#include <memory>

class MediaConsoleLink;
class QTimer;
class SlideThumbnail;
namespace Ui {
class frmPPT;
}

// The slide window: the imported slides as a grid of thumbnails over the
// whole operator screen; a click puts a slide on the projector. Its steps
// and state are SlideWindowSteps; each handler here is a line into them.
// While it is loaded the projector window leaves its keys and clicks alone.
// A slide it puts up tells the console (when there is one) that its mini
// view no longer holds a setup preview.
class frmPPT : public QWidget, public SlideWindowView {
    Q_OBJECT
public:
    explicit frmPPT(MediaConsoleLink* console = nullptr);
    ~frmPPT() override;

    SlideWindowSteps& Steps() { return m_steps; }
    SlideThumbnail* Thumbnail(int slide) const { return m_thumbs[size_t(slide)]; }

    // SlideWindowView
    void ShowGrid() override;
    void FocusThumbnail(int slide) override;
    int FocusedThumbnail() const override;
    void MiniViewClean() override;
    void Unload() override;

    void cmdDone_Click() { m_steps.cmdDone_Click(); }
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the bottom row, the line and the scroll bar for the window's
    // size and gives the grid its room.
    void Arrange();
    // The key table; true when the key is used up.
    bool KeyDown(QKeyEvent* key);

    MediaConsoleLink* m_console;
    std::unique_ptr<Ui::frmPPT> m_ui;
    SlideWindowSteps m_steps;
    std::array<SlideThumbnail*, SlideGrid::MaxSlides> m_thumbs{};
    QTimer* Timer1 = nullptr;
    bool m_unloading = false;
    bool m_settingScroll = false;
};
