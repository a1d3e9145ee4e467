#pragma once

#include "live/LiveState.h"
#include "projector/EngineCompanion.h"
#include "projector/ProjectionRequest.h"
#include "projector/clsProjector.h"

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class LiveCover;
class LiveStatePublisher;
class PreviewBox;
class ProjectorConsole;
class ProjectorSerialControl;
struct ProjectorLook;

// The one owner of what is live on the projector. The windows (the console,
// the verse window, the setups, media and macro playback) hand it their
// requests: a text to page with the transition its screens go up with, or
// another transition for the item already on show. It keeps the transition in
// effect (TransitionCurrent) and hands the engine what it draws with; what is
// live is one value (State) sent with one signal (Publisher).
//
// There is one live output per engine, kept beside it (Of): every window
// that drives an engine reaches the same one, whoever asks first.
class LiveOutput : public EngineCompanion {
public:
    explicit LiveOutput(clsProjector& engine);
    ~LiveOutput() override;
    LiveOutput(const LiveOutput&) = delete;
    LiveOutput& operator=(const LiveOutput&) = delete;

    // The live output of the engine, made on first use.
    static LiveOutput& Of(clsProjector& engine);

    const LiveState& State() const { return m_state; }

    // The window is over the projector now (one at a time: another one that
    // was is taken off first), or went by its owner's own step. Whatever
    // goes up next takes it off (TakeOff), before the engine draws: a
    // clear, a screen, the logo, a picture, a slide; the engine's own steps
    // (the projector window's keys) too, as they go up.
    void Cover(LiveCover& cover);
    void Uncover(const LiveCover& cover);
    bool Covered() const { return m_cover != nullptr; }
    const LiveStatePublisher& Publisher() const { return *m_publisher; }
    const Transition& TransitionCurrent() const { return m_state.TransitionCurrent; }
    clsProjector& Engine() const { return m_engine; }

    // Pages the request's text and puts its first screen up with the
    // transition, which stays in effect for the item's next screens. False
    // when the text cannot be paged (the screens stay as they were; the
    // transition is taken all the same).
    bool Show(const ProjectionRequest& request, const Transition& transition);
    // The item on show goes on with another transition (a song loaded, a
    // passage paged on, the logo put up, a transition edited).
    void UseTransition(const Transition& transition);
    // A preview: the text's first screen goes up with the transition, and
    // the transition in effect stays what it was.
    bool Preview(const ProjectionRequest& request, const Transition& transition);
    // What a fresh set-up does to the song information lines' captions: they
    // go back to their design, or stay as they were (the setups window moves
    // the projector while a song's lines show).
    enum class Captions { Reset, Kept };
    // Sets the projector window up afresh on the monitor (the number as the
    // settings hold it; one that is not there puts it on monitor 1).
    clsProjector::Placement PlaceOn(qint16 monitor, Captions captions = Captions::Reset);
    // The picture file the console has put on the projector (full path): an
    // unfreeze paints it again.
    void SetShowingImageFileName(const QString& path);
    // The colour the next clear or ramp goes toward (red + 256 green + 65536
    // blue).
    void SetBackColor(qint32 colour);
    // The colour around what is on show, the one a picture is framed with.
    void SetGround(const QColor& ground);
    // Puts a picture up at once, without a transition: Draw paints it on an
    // image of the projector's size, and only a picture drawn whole replaces
    // the one on show. False when Draw fails (the projector keeps its
    // picture).
    bool PutPicture(const std::function<bool(QImage&)>& Draw, const QColor& ground);
    // While a picture is likely put up next (the next queue item's), its
    // canvas is made ahead on a thread of its own: a fresh canvas of a whole
    // screen takes its memory from the system as it is first painted, which
    // on a busy machine held the key for tens of milliseconds. Draw paints
    // on it as on a fresh one. Not wanted, it is let go (one still being
    // made, at a later call).
    void PrepareCanvas(bool wanted);
    // Whether a canvas made ahead is held.
    bool HoldsCanvas() const;
    // Draws over the console's mini view, when there is one, and shows it.
    // False when Draw fails (the mini view is then not shown again).
    bool DrawMiniView(const std::function<bool(PreviewBox&)>& Draw);
    // The pointer over the projector window: the icon of an icon file. False
    // when the file cannot be read (the pointer stays what it was).
    bool UsePointerIcon(const QString& file, int index);
    // No icon: the plain pointer.
    void ClearPointerIcon();

    // What is on the projector, for the console's copies of it.
    const QImage& Picture() const;
    QColor Ground() const;
    // The width of the projected picture; 0 until the window is set up.
    int ProjectedWidth() const;
    // Whether a message fits on the projector's message line in its font.
    bool MessageFits(const QString& message) const;

private:
    void Publish();
    // Something goes up: the window over the projector comes off first.
    // Ahead of a frozen projector nothing reaches the congregation, and
    // the window stays; a clear takes it off all the same.
    void TakeCoverOff();
    void NewOnProjector();

    clsProjector& m_engine;
    LiveState m_state;
    // Nested requests send once, at the end of the outermost.
    int m_depth = 0;
    LiveState m_published;
    std::unique_ptr<LiveStatePublisher> m_publisher;
    QMetaObject::Connection m_engineLink;
    std::future<QImage> m_canvasAhead;
    LiveCover* m_cover = nullptr;
    quint64 m_putUp = 0;

public:
    // The engine's own steps, asked for by the windows: each hands the engine
    // the same calls in the same order as the window used to make itself.

    // The console and the serial control the engine calls on; nullptr goes
    // back to none.
    void LinkConsole(ProjectorConsole* console);
    void LinkSerialControl(ProjectorSerialControl* control);

    // Holds the projector picture / lets go of it (WithSongInfo: the screen
    // the unfreeze puts back carries the song information lines).
    void Freeze();
    void Freeze(bool withSongInfo);
    void Unfreeze();
    void Unfreeze(bool withSongInfo);
    // Blanks the projector (at once when SkipTransition), or leaves only the
    // background of the look.
    void Clear(bool skipTransition);
    void ClearWords();
    // Pages the request's text and puts its first screen up with the
    // transition in effect (the setups' sample song). False when the text
    // cannot be paged.
    bool Page(const ProjectionRequest& request);
    // Draws the song information lines of the song into the composition
    // buffer, rebuilding them first when ReloadInfo.
    void ShowSongInfo(bool reloadInfo);
    // Puts the current screen on the projector again in the settings' look
    // with the transition in effect.
    void DisplayCurrentScreen(bool showInfo);
    // The next or previous screen of the text on show.
    void NextPiece(bool showSongInfo);
    void PreviousPiece(bool showSongInfo);
    // The console loaded another song (PassageEnds: a passage on show no
    // longer counts as the kind of text), or has none any more.
    void SongLoaded(bool passageEnds);
    void SongClosed();
    // The text now paged goes on as a passage (its next screens take the
    // verse look).
    void PageAsPassage();
    // The pages likely next, composed ahead.
    void ForecastPages(const std::vector<clsProjector::PageForecast>& pages);
    // A text made ready in a window of its own (the verse window's) before
    // it goes up, its pages composed ahead of the console's; an empty list
    // lets them go. False when a page waits for its picture and the pages
    // are to be named again a little later. The picture such a text will go
    // up on, decoded from now.
    bool ForecastTextAhead(std::vector<clsProjector::PageForecast> pages);
    void DecodePictureAhead(const QString& path);
    // RS-232 mode: the projector takes the picture through its own codes.
    void FlashFreeze();

    // A still picture put up with the transition of its occasion (the
    // engine's ShowStill), a picture the caller put up, a slide at once.
    bool ShowStill(const Transition& transition, const std::function<bool(QImage&)>& Draw,
                   const TransitionPart& mirroredExit);
    void PictureShown(clsProjector::Picture picture);
    void ShowSlide(const QImage& slide);
    // The message line over the projector picture starts (for the seconds
    // given) or ends.
    void StartMessage(const QString& text, int durationSeconds);
    void EndMessage();
    // Draws a text into a preview box as a song's in the song look (the
    // console's sample of a setup).
    bool SketchSong(PreviewBox& box, const QString& text, bool songInfo);

    // Makes the scene's icon the pointer over the projector window again.
    void RefreshPointer();
    // The colour the mini view (when there is one) draws its text in.
    void SetMiniViewFore(const QColor& fore);
    // Makes the mini view (when there is one) ready in the look it is drawn
    // in, its size kept.
    void PrepareMiniView();
    // The same, then draws the current screen into it, in Fore when given.
    void RedrawMiniView(const std::optional<QColor>& fore = std::nullopt);

    // The projector setups window is open (screens go up without their
    // transitions) or closed.
    void SetupsWindowOpen(bool open);
    // The frame style of the song information lines the setups edit.
    void UseTitleAuthorFrame(const TitleFrameWord& style);
    // The current screen again in an edited look (the engine's Refresh),
    // the mini view drawn afresh with it.
    bool PreviewLook(const ProjectorLook& look, bool frame, qint32 frameColor);
    // The background picture of the look on show.
    bool LoadBackgroundPicture(const QString& path);
    void ClearBackgroundPicture();

    // A preview on the projector window over the primary monitor, which ends
    // at the first key or click on the window: the setups' (the projector
    // cleared after it when ClearAfter), the Bible window's; or none.
    void PreviewOnPrimary(bool clearAfter);
    void PreviewPassageOnPrimary();
    void NoPreview();

    // Slideshow mode draws top-down off whatever the look says, through every
    // screen that goes up, until the mode ends; the settings keep the look's
    // own value. Ending it hands the engine the look's value again.
    void HoldTopDownOff();
    void EndTopDownHold(bool lookTopDown);
};
