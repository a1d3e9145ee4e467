#pragma once

#include "live/LiveCover.h"
#include "media/ClipTime.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class PlayWindowView;
class VideoControlView;
class VideoPlayer;
class VideoSurroundings;

// The steps of the video panel (frmVideo) and of the play window it drives
// (frmVideoPlayWindow): opening a clip, play and pause, seeking, volume,
// the three setting boxes, placing and sizing the play window over the
// projector or in the corner of the primary screen, the end of a clip and
// the one-second position timer. It owns the state both windows keep; the
// windows show it and hand their events here. Sizes are in pixels.
//
// While the play window lies over the projector it is the projector's cover
// (LiveCover): whatever else goes up takes it off, the clip paused.
class VideoControl : public LiveCover {
public:
    struct Error {
        int Number = 0;
        QString Description;
    };

    VideoControl(VideoControlView& view, VideoSurroundings& surroundings);
    ~VideoControl() override;
    VideoControl(const VideoControl&) = delete;
    VideoControl& operator=(const VideoControl&) = delete;

    // LiveCover: something else went up on the projector. The clip pauses
    // and its windows are hidden by the program at once; the panel stays,
    // and Play puts the clip back.
    void TakeOff() override;

    // ---- the panel (frmVideo)
    void Form_Load();
    // What to do when an opening fails after OpenMovie has returned.
    using LateError = std::function<void(const Error&)>;
    // Loads the clip and readies the panel; the play window stays hidden and
    // nothing plays. A missing file is error 53 before anything changes, and
    // a FIFO, device or folder another; a clip the player refuses, or one
    // without a picture where there is no sound output, ends it at that
    // step with the error; one without a picture plays without one. The
    // player may still be loading when this returns (the panel says so): the
    // error then goes to late, in a step of its own, and Play pressed
    // meanwhile plays the clip once it has loaded.
    std::optional<Error> OpenMovie(const QString& path, LateError late = {});
    // A clip is being loaded.
    bool Loading() const { return m_opening; }
    // A drop: nothing without files; else the clip playing ends and the play
    // window closes, and the first file is opened when its ending is taken.
    void Form_OLEDragDrop(const QStringList& files, bool holdsFiles);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Form_Unload();
    // A key the panel's controls left: whether the console took it.
    bool ConsoleKey(int qtKey, Qt::KeyboardModifiers modifiers);
    void chkLoop_Click(bool ticked);
    void chkHideWhenPaused_Click(bool ticked);
    void chkPreview_Click(bool ticked);
    void Picture3_MouseDown(int x);
    void Picture3_MouseMove(int x);
    void Picture3_MouseUp();
    void voldisp_MouseDown(int y);
    void voldisp_MouseMove(int y);
    void voldisp_MouseUp();

    // ---- the play window (frmVideoPlayWindow)
    // Placement: over the projector window, or the top left corner of the
    // primary screen.
    void Form_Activate();
    // Sizing to the clip's picture.
    void Form_Initialize();
    void Form_Resize();
    void MediaPlayer1_DblClick();
    void MediaPlayer1_MouseMove(QPoint pos);
    void MediaPlayer1_MouseDown(QPoint pos);
    void MediaPlayer1_MouseUp();
    // The player's play state changed: the end of a clip plays it again
    // (loop) or pauses.
    void MediaPlayer1_PlayStateChange();
    // The player failed while a clip was loaded or playing: the clip leaves
    // the projector, the panel waits for another, the operator is told.
    void MediaPlayer1_Failed(const QString& reason);
    void Timer1_Timer();
    // The play window went (closed with the panel, or by a drop).
    void PlayWindowUnloaded();

    // The panel's state, as the Parts name it.
    bool playing = false;
    QString check;
    int currentpos = 0;
    bool down = false;
    bool volchange = false;
    bool AllowMacro = true;
    // The loaded clip's length.
    ClipTime Clip;
    double VideoAspectRatio = 0;
    // The play window's state.
    bool fullscreen = false;
    bool cornerFlag = false;
    QRect savedRect;
    // How many columns of the position bar's scratch buffer are filled.
    int BarColumns() const { return m_barColumns; }

    // Within this of the player's bottom right corner a press sizes the play
    // window; below this width a corner window snaps back to it.
    static constexpr int CornerSize = 10;
    static constexpr int MinimumWidth = 150;

    // Where the panel goes so that the play window in the screen's corner
    // (cover) leaves its buttons and boxes free: where it is when the window
    // does not touch it, else the place within the screen that the window
    // covers least of beside the window, below it and the screen's far
    // corner.
    static QPoint PanelPlaceClearOf(const QRect& panel, const QRect& cover, const QRect& screen);

private:
    // The play window's size for a clip of that picture size, bounded by
    // the projector's.
    QSize WindowSizeFor(const QSize& source) const;
    // The play window's size in the operator's corner for the loaded clip.
    QSize CornerWindowSize();
    bool FullScreenConditions() const;
    PlayWindowView& Play();
    // The player of the play window, loading the window when it is not.
    VideoPlayer& Player();
    // OpenMovie's steps after the existence test, and those once the player
    // has loaded the clip.
    std::optional<Error> LoadClip(const QString& path);
    std::optional<Error> ClipLoaded();
    void ClipOpened(const QString& refusal);
    void PressCommand1Quietly();
    // The panel moved off the play window shown in the corner.
    void KeepPanelClear();
    // Tells the owner of what is live whether the play window is over the
    // projector now.
    void TellCover();
    void UnloadPlay();
    void Seek(int x);
    void Volume(int y);
    void FillBar(int columns);

    VideoControlView& m_view;
    VideoSurroundings& m_surroundings;
    PlayWindowView* m_play = nullptr;
    bool m_loading = false;
    bool m_noStart = false;
    // The player is loading the clip; Play was pressed meanwhile; who hears
    // of a failure then.
    bool m_opening = false;
    bool m_playWhenLoaded = false;
    LateError m_late;
    int m_barColumns = 0;
    bool m_resizing = false;
    bool m_covering = false;
};
