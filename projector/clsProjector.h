#pragma once

#include "projector/BackgroundPictures.h"
#include "projector/DisplaySettings.h"
#include "projector/EngineCompanion.h"
#include "projector/MiniViewSketch.h"
#include "projector/PictureCache.h"
#include "projector/PieceList.h"
#include "projector/ProjectionRequest.h"
#include "projector/ProjectorMessage.h"
#include "projector/ProjectorScene.h"
#include "projector/ProjectorShowing.h"
#include "projector/ProjectorTransitions.h"
#include "projector/ScaledBackgroundCache.h"
#include "projector/ScreenComposer.h"
#include "projector/VerseLook.h"
#include "projector/clsMonitor.h"
#include "settings/LookModes.h"
#include "settings/ProjectorEngineState.h"
#include "settings/ProjectorPictureHolder.h"
#include "settings/Transition.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class clsDeskTop;
class clsMonitors;
class frmProjector;
class LaunchedWindows;
class MonitorSource;
class PageCache;
class PictureBox;
class PreviewBox;
class ProjectorShowingPublisher;
class ProjectorWindowInput;
class ProjectorKeys;
class ProjectorSerialControl;
struct ProjectorLook;
class ScreenSurface;
class ProjectorConsole;
class VerseLookSource;

// The projector engine: the one object through which the program puts text
// on the projector. A caller hands it a text with everything drawn for it
// (Update with a ProjectionRequest); NextPiece and PreviousPiece then move
// through the screens.
//
// What the projector shows now is one value, Showing(), that the engine
// publishes after each call that changed it (Publisher()); the getters of
// its flags read the same value. Observers read it and never set it back.
//
// The engine draws into a scene of its own (ProjectorScene): the projector
// window and the console's mini view observe it and paint it. It knows no
// other window: what it needs of the console and of the verse options
// reaches it through small interfaces, and what other windows decide (the
// setups window being open) they tell it. It knows no settings object: it
// draws from the values its display source gives, and it answers what the
// automatic font size needs to know and holds the background picture the
// setup files load through the small interfaces the settings call on, once
// whoever builds it has bound it to them (ProjectorSettingsLink).
class clsProjector : public ProjectorEngineState, public ProjectorPictureHolder {
public:
    // How InitializeDisplayBox placed the window.
    enum class Placement {
        OnChosenMonitor,
        // The chosen monitor does not exist (unplugged, or a number below 1):
        // the window is on monitor 1 for now and the monitor number is 1.
        OnFirstMonitor,
    };
    // A picture its caller put on the projector.
    enum class Picture { Image, Cross, Slide };

    // What the engine draws with besides its requests (the look, the display
    // choices of the settings, the console's modes). It draws only from the
    // value it holds; at the start of each outermost call it takes a fresh
    // one from its source, handed the console set (or the null console).
    // Without a source (SetDisplaySource(nullptr)) the engine keeps the
    // values handed to it by SetDisplay alone.
    using DisplaySource = std::function<DisplaySettings(const ProjectorConsole&)>;

    // The source's first value also gives the monitor the projector is on
    // and top-down until the first set-up.
    explicit clsProjector(DisplaySource source = nullptr, MonitorSource* monitorSource = nullptr);
    ~clsProjector() override;

    // The program's single engine, bound to the program's settings object
    // (ProjectorSettingsLink), created on first use; released at shut-down,
    // before the settings.
    static clsProjector& Instance();
    static void ReleaseInstance();
    // The single engine when it exists, without creating it: windows
    // unloaded after shut-down released it let go of it only then.
    static clsProjector* ExistingInstance();
    clsProjector(const clsProjector&) = delete;
    clsProjector& operator=(const clsProjector&) = delete;

    // Links to the windows above the engine; nullptr goes back to none. None
    // is owned. The console's mini view observes the scene while it is set.
    void SetConsole(ProjectorConsole* console);
    void SetVerseLookSource(VerseLookSource* source);
    void SetSerialControl(ProjectorSerialControl* control);
    // Where the keys and mouse buttons pressed on the projector window go,
    // now and in every window InitializeDisplayBox makes; not owned.
    void SetWindowInput(ProjectorWindowInput* input);
    ProjectorWindowInput* WindowInput() const { return m_windowInput; }
    // The windows of other programs a launch moved over the projector
    // window, which it comes back over at the next screen; nullptr for none.
    // Not owned.
    void SetLaunchedWindows(LaunchedWindows* launched) { m_launchedWindows = launched; }
    // The window input when it is the program's projector keys, else nullptr.
    ProjectorKeys* Keys() const;
    // The console set, or the null console.
    ProjectorConsole& Console() const;
    // The projector setups window tells whether it is open: while it is,
    // screens go up without their transitions (it previews its look on the
    // projector).
    void SetSetupsWindowOpen(bool open) { m_setupsWindowOpen = open; }
    bool SetupsWindowOpen() const { return m_setupsWindowOpen; }

    // The transition the screens of the item on show go up with, the next
    // screen, an unfreeze and an entrance that mirrors the exit included.
    // The live output holds the transition in effect and hands it here each
    // time it changes; the engine only draws with it.
    void SetTransition(const Transition& transition) { m_transition = transition; }

    void SetDisplaySource(DisplaySource source) { m_displaySource = std::move(source); }
    void SetDisplay(const DisplaySettings& display) { m_display = display; }
    const DisplaySettings& Display() const { return m_display; }
    const Transition& CurrentTransition() const { return m_transition; }
    // What is kept beside this engine (its link to the settings, its live
    // output): each lives as long as the engine and goes before anything of
    // it, the last kept first.
    void Keep(std::unique_ptr<EngineCompanion> companion);
    // The first companion kept of the kind, or nullptr.
    template <class T> T* Kept() const {
        for (const auto& companion : m_companions)
            if (auto* kept = dynamic_cast<T*>(companion.get()))
                return kept;
        return nullptr;
    }
    // Called at the end of each InitializeDisplayBox, the window on its
    // monitor (the settings link works the automatic font size out from
    // that monitor); nullptr for none.
    void SetSetUpListener(std::function<void()> listener) { m_setUpListener = std::move(listener); }

    // What the projector shows now, and the signal that carries each change.
    const ProjectorShowing& Showing() const { return m_showing; }
    const ProjectorShowingPublisher& Publisher() const { return *m_publisher; }
    // The song the text now paged belongs to, as its request gave it.
    SongInfoFields Song() const;

    // What the engine draws, for its observers.
    ProjectorScene& Scene() { return m_scene; }
    const ProjectorScene& Scene() const { return m_scene; }
    // The message line over the projector picture.
    ProjectorMessage& Message() { return m_message; }
    // The projector window, created hidden on first use. InitializeDisplayBox
    // replaces it, so callers ask for it each time instead of keeping it.
    frmProjector& Window();
    // The desktop's monitor count, read once on first use.
    clsDeskTop& DeskTop();

    bool DoingTransition() const { return m_transitions.DoingTransition(); }
    // The geometry of the projector monitor; an empty record (all 0) until
    // the window has been set up.
    std::shared_ptr<clsMonitor> ProjectorMonitor();

    bool ShowingImage() const { return m_showing.ShowingImage; }
    bool ShowingCross() const { return m_showing.ShowingCross; }
    bool ShowingSlide() const { return m_showing.ShowingSlide; }
    bool ShowingBibleVerse() const { return m_showing.ShowingBibleVerse; }
    bool ShowingSpontaneousText() const { return m_showing.ShowingSpontaneousText; }
    // The caller has put a picture on the projector: it is what shows now,
    // in place of any text, other picture or clear.
    void PictureShown(Picture picture);
    // The picture file the console put on the projector (full path), which
    // an unfreeze paints again.
    void SetShowingImageFileName(const QString& path) { m_showingImageFileName = path; }
    const QString& ShowingImageFileName() const { return m_showingImageFileName; }
    // A slide goes up at once, no transition and whether frozen or not:
    // stretched over the whole projector picture and the mini view, and kept
    // (the scene's Slide) so an unfreeze and the mini view can paint it again.
    void ShowSlide(const QImage& slide);
    // The text now paged is a passage from here on (the console pages on
    // through a text with no song behind it): its next screens take the
    // verse look, and it is what shows, in place of a picture or a clear.
    void PageAsPassage();

    // A preview on the projector window over the primary monitor: it ends at
    // the first key or click on the window. PreviewingBverse: the Bible
    // window's; ClearAfterPreview: the projector is cleared when it ends.
    // A projector set up afresh shows no preview.
    bool Previewing() const { return m_previewing; }
    void SetPreviewing(bool value) { m_previewing = value; }
    bool PreviewingBverse() const { return m_previewingBverse; }
    void SetPreviewingBverse(bool value) { m_previewingBverse = value; }
    bool ClearAfterPreview() const { return m_clearAfterPreview; }
    void SetClearAfterPreview(bool value) { m_clearAfterPreview = value; }

    bool InitializedSuccessfuly() const override { return m_initializedSuccessfuly; }
    // The base width of the border frame: the monitor width / 640 x 5,
    // rounded half to even (1024 gives 8, 1600 gives 12).
    qint16 FrameWidth();
    bool Frozen() const { return m_showing.Frozen; }
    bool Cleared() const { return m_showing.Cleared; }
    bool WordsCleared() const { return m_showing.WordsCleared; }
    bool ShowingSongInfo() const { return m_showing.ShowingSongInfo; }
    TitleFrameWord TitleAuthorFrameStyle() const { return m_titleAuthorFrameStyle; }
    void SetTitleAuthorFrameStyle(const TitleFrameWord& value) { m_titleAuthorFrameStyle = value; }
    qint16 InitialTitleFontSize() const { return m_initialTitleFontSize; }
    qint16 InitialAuthorFontSize() const { return m_initialAuthorFontSize; }
    qint16 InitialCopyrightFontSize() const { return m_initialCopyrightFontSize; }
    QString DisplayText() const { return m_showing.DisplayText; }
    // The monitor the last InitializeDisplayBox put the window on (before
    // the first, the settings' choice).
    int ProjectorMonitorNumber() const override { return m_projectorMonitorNumber; }
    bool TopDown() const { return m_topDown; }
    void SetTopDown(bool value) { m_topDown = value; }
    // While held off, the screens that go up leave top-down off whatever the
    // look says (the live output's slideshow hold).
    void SetTopDownHeldOff(bool held) { m_topDownHeldOff = held; }
    bool FirstPiece() const { return m_showing.FirstPiece; }
    bool LastPiece() const { return m_showing.LastPiece; }
    qint16 CurrentPiece() const { return m_showing.CurrentPiece; }
    // The current screen, each line followed by CR LF; "" before the first
    // Update and for a text of no screens.
    QString CurrentText() const { return m_screens.Item(m_showing.CurrentPiece); }
    int ScreenCount() const { return m_screens.Count(); }

    // Pages the request's text and shows screen 1 (on the projector unless
    // frozen; in the mini view always), with the song information lines when
    // it asks for them. The kind of text, the song information choice and the
    // song are taken also when the text is too long to page: then the result
    // is false and the screens stay as they were.
    bool Update(const ProjectionRequest& request);
    void NextPiece(bool ShowSongInfo);
    void PreviousPiece(bool ShowSongInfo);
    // Puts the current screen on the projector in the settings' look with
    // the current transition.
    void DisplayPiece(bool ShowInfo, bool SkipText);
    // Puts the current screen on the projector in the given look: the exit
    // of the transition, the screen composed off screen in the song or Bible
    // look, then the entrance that brings it onto the window.
    void DisplayPiece(bool ShowInfo, bool SkipText, const ProjectorLook& look,
                      const Transition& transition);
    // What the last composition did (the font size the lines were drawn at).
    ComposeResult LastComposition() const { return m_lastComposition; }

    // A page the console expects to be asked for soon: page Page of a text
    // paged as its kind, with or without the song information lines of the
    // song. An empty text is a page of the text now paged, as it shows.
    struct PageForecast {
        QString Text;
        ProjectionRequest::Kind TextKind = ProjectionRequest::Kind::Song;
        SongInfoFields Song;
        bool ShowInfo = false;
        int Page = 1;
        // The background picture file the step loads before it puts the page
        // up (none when empty), where it is not the one held now: a
        // spontaneous text goes up on the setup's picture after a passage
        // left the verse picture, or none, in the slot.
        std::optional<QString> PictureFile;
        // The transition the step puts the page up with, where it is not the
        // one in effect: a text made ready in a window of its own goes up
        // with its own (a spontaneous text with the song's after a passage).
        std::optional<Transition> StepTransition;
    };
    // The pages likely next, the likeliest first: each is composed ahead on
    // the page cache's worker in the look and transition a step would put it
    // up with now, with the mini view's sketch of it, and a step that asks
    // for one of them takes them. Nothing is composed ahead while the
    // projector is frozen.
    void ForecastPages(const std::vector<PageForecast>& pages);
    // A text made ready in a window of its own before it goes up (the verse
    // window's passage or spontaneous text as it is typed): its pages, each
    // naming its text, are composed ahead before the console's, so that the
    // key that projects it only shows it. They stay named until the next
    // call; an empty list lets them go (the text went up, or its window
    // closed), and they then make room first. A page that goes up on a
    // picture not at hand is left out until the picture is decoded, on a
    // thread of its own: false when one was left out, and the pages are to
    // be named again a little later.
    bool ForecastTextAhead(std::vector<PageForecast> pages);
    // A text made ready ahead will go up on the picture file (typing has
    // started): it is decoded on a thread of its own from now, so that the
    // page composed at the pause in typing finds it at hand. It is let go
    // with the text's pages, or when the step loads it.
    void DecodePictureAhead(const QString& path);
    // For tests: the pictures held or being decoded for a text made ready
    // ahead.
    int PicturesAhead() const;
    // The pages composed ahead (the settings link drops them when the look
    // changes; tests and benchmarks read them).
    PageCache& Pages() { return *m_pages; }

    // Where the song information lines are drawn.
    enum class SongInfoTarget { Buffer, Window };
    // Draws the title, author and copyright lines of the song, rebuilding
    // them first when ReloadInfo; on a frozen projector only the mini view
    // gets them.
    void ShowSongInfo(bool ReloadInfo, SongInfoTarget Recip);
    // The border frame of a look around the surface.
    void DrawFrame(qint32 FrameColor, qint16 FrameWidth, ScreenSurface& Recipient);
    // A colour ramp over a picture box, toward PassedBackColor.
    void PictureBoxGradient(PictureBox& PassedPictureBox, const QString& GradientType,
                            qint32 GradientColor, qint32 PassedBackColor);
    // The same over any drawing of a box (a preview box's).
    void PictureBoxGradient(QImage& PassedPicture, const QString& GradientType,
                            qint32 GradientColor, qint32 PassedBackColor);

    // Takes the picture now shown away to the exit colour (an exit part of a
    // transition string and its colour word).
    void DoExitTransition(const TransitionPart& PassedTransition, const QString& PassedColor);
    // Brings the picture in the buffer onto the window. FlyOut: the old
    // screen was laid over the window and the new one drawn on the window
    // itself. PassedExitTransition is the exit a "Compliment-exit-transition"
    // mirrors; empty takes the current transition's.
    void DoEntranceTransition(const TransitionPart& PassedTransition, bool FlyOut,
                              const TransitionPart& PassedExitTransition);
    // Puts a still picture (the logo, a picture file) on the projector with
    // the transition of its occasion: the exit, the picture drawn into the
    // composition buffer, the entrance. A fly-out entrance (its word in any
    // letter case) runs no exit; when it runs step by step the old screen is
    // laid over the window and the picture drawn on the window behind it,
    // otherwise the picture goes through the buffer and is copied at once,
    // so the old screen cannot come back over it. Draw paints the picture
    // over the image it is handed, the projector's size; when it fails the
    // projector keeps its old screen (after the exit, which has run) and the
    // result is false. MirroredExit is the exit a
    // "Compliment-exit-transition" entrance mirrors; empty takes the
    // current transition's.
    bool ShowStill(const Transition& transition, const std::function<bool(QImage&)>& Draw,
                   const TransitionPart& MirroredExit);
    QString LastTransitionDirection() const { return m_transitions.LastTransitionDirection(); }
    QString LastExitType() const { return m_transitions.LastExitType(); }
    bool DoingExitTransition() const { return m_transitions.DoingExitTransition(); }

    // Holds the projector picture: new screens reach only the mini view.
    void Freeze();
    // Lets go of it and puts back what the projector should now show: the
    // current screen, the logo, the slide or the picture file.
    void Unfreeze();
    // The same; WithSongInfo: the screen the unfreeze puts back carries the
    // song information lines (without, they go as they went before).
    void Freeze(bool WithSongInfo);
    void Unfreeze(bool WithSongInfo);
    // The console loaded another song: no screen of the old text lies ahead.
    // PassageEnds: a passage on show no longer counts as the kind of text
    // (until the next request brings the song's).
    void SongLoaded(bool PassageEnds);
    // The console has no current song any more: screens put back from now on
    // carry no song information lines.
    void SongClosed();
    // Blanks the projector and the mini view (at once when SkipTransition).
    // A clear acts on the projector also while it is frozen.
    void Clear(bool SkipTransition);
    // Leaves only the background of the current look (the verse look while
    // a passage shows; the frame is the song look's in both).
    void ClearWords();
    // RS-232 mode: the projector takes the picture through its own unfreeze
    // and freeze codes while the window shows for a moment. Keys and clicks
    // wait meanwhile, so the operator cannot move on half way through.
    void FlashFreeze();

    // The verse display options from their source, or the built-in ones
    // while none is registered.
    VerseLook CurrentVerseLook() const;

    // The console's mini view in the scene, at the size the console gives;
    // nullptr while it has none.
    PreviewBox* MiniView();
    // Preview boxes (the console's mini view, the file dialog's sample):
    // prepare one with the look, then draw a text into it, or the current
    // screen when DisplayText is empty. False when the text cannot be paged.
    void SetPictureBoxProperties(PreviewBox& PassedPictureBox, bool Resize);
    bool UpdatePictureBox(PreviewBox& PassedPictureBox, const QString& DisplayText);
    // Prepares a box in the song look and draws a text into it as a song's,
    // with or without the song information lines in the mini view, whatever
    // shows now (the console's sample of a setup).
    bool DrawSongSketch(PreviewBox& box, const QString& text, bool SongInfo);
    // The file dialog's sample of a setup file: the box prepared in that
    // setup's look with its own background picture (not the one the engine
    // holds), then the text's first screen as a song's, paged by the look's
    // limits and kept clear of the song information lines, whatever the
    // settings say. Nothing of the engine or the settings changes. False
    // when the text cannot be paged.
    bool DrawSetupSample(PreviewBox& box, const QString& text, const ProjectorLook& look,
                         const QImage& backgroundPicture);

    // The setups window's live preview: the current screen on the projector
    // in an edited look, without a transition, and its text in the mini view;
    // Frame and FrameColor are the mini view's frame. The saved settings are
    // never touched, so nothing has to be put back. False (nothing drawn)
    // when the look names a background picture file that exists but cannot
    // be read.
    bool Refresh(const ProjectorLook& look, bool Frame, qint32 FrameColor);

    // Sets the projector window up afresh on the monitor (the number as the
    // settings hold it).
    Placement InitializeDisplayBox(qint16 monitor);
    // Makes the icon in the scene the pointer over the window.
    void SetPointer();

    // What the settings object reads for the automatic font size.
    int ProjectorMonitorWidth() const override;
    int PrimaryScreenWidth() const override;

    // The background picture of the projector look, held in the scene, and
    // the font test. The picture loaded last, its file unchanged and the
    // scene's picture still that one, is kept as it is, with the pages
    // composed on it.
    bool LoadPicture(const QString& path) override;
    void ClearPicture() override;
    bool TestFontValidity(const QString& fontName) override;

private:
    // Takes fresh display settings when the outermost call of the engine
    // begins, and holds back the change signal until it ends, then sends it
    // once if the value changed.
    class Publishing;
    void Publish();

    // The kind of text, the text and its song.
    void TakeText(const ProjectionRequest& request);
    bool PageAndShow(bool ShowInfo);
    bool TransitionsRunStepwise() const;
    // Pages in the verse look's limits when verses, else in the song look's.
    std::optional<PieceList> SplitIntoPieces(const QString& text, bool verses) const;
    void UpdateMiniView();
    // Composes ahead the text made ready, then the console's pages.
    // False when a page of the text made ready waits for its picture.
    bool Forecast();
    // What the sketch of a page depends on besides the look and the box.
    MiniViewSketch::Context SketchContext(bool verses, int piece, bool songInfo) const;
    // The width of the screen pages are composed for: the projector window's,
    // else its monitor's.
    int ComposedWidth() const;
    void PreparePictureBox(PreviewBox& box, const ScreenLook& look);
    // The look a preview box is drawn in: the verse look for the mini view
    // while a passage shows, the projector look otherwise.
    ScreenLook SketchLook(const PreviewBox& box) const;
    // Draws a text (the current screen when empty) into a prepared box in
    // the look, paged as verses or as a song's text, with the song
    // information choice given. False when the text cannot be paged.
    bool DrawPreviewText(PreviewBox& box, const QString& DisplayText, const ScreenLook& look,
                         bool verses, bool songInfo);
    // The song information lines of the song in the look, their captions
    // rebuilt when ReloadInfo, as the projector screen shows them; nothing
    // when none go on the projector (a frozen projector, whose mini view
    // alone gets them, or sizes past the 16-bit range).
    std::optional<SongInfoBlock> SongInfoForScreen(bool ReloadInfo, const ProjectorLook& look);
    // The point sizes of the projected lines in the look; nothing past the
    // 16-bit range.
    std::optional<SongInfoSizes> ProjectedSongInfoSizes(const ProjectorLook& look) const;
    void ApplySongLookToLabels(const ProjectorLook& look);
    // What one page is composed from besides the look and the engine's
    // state.
    struct PageCall {
        QString Text;
        qint16 Piece = 1;
        bool ShowInfo = false;
        bool SkipText = false;
        // Drawn in the verse look.
        bool Verses = false;
        SongInfoFields Song;
        // Composed on the window behind the old screen (a fly-out entrance).
        bool OnWindow = false;
    };
    // The request a page is composed from, as DisplayPiece composes it: a
    // function of the call, the look and the engine's state, changing
    // nothing, so that a page named ahead gets the same request as the step
    // that asks for it.
    ScreenRequest RequestFor(const PageCall& call, const ProjectorLook& look) const;
    // Whether a page goes up composed on the window (a fly-out entrance
    // that runs step by step).
    bool ComposesOnWindow(const Transition& transition) const;
    // A ramp straight on the projector picture, spanning the monitor, toward
    // the scene's NewBackColor.
    void ProjectorGradient(const QString& GradientType, qint32 GradientColor);
    // What the engine's state says about a transition run now.
    ProjectorTransitions::Gate Gate() const;
    // The drawing of Clear, ClearWords and Unfreeze.
    void DrawClear(bool SkipTransition);
    void DrawClearWords();
    void PutBackAfterFreeze();

    MonitorSource& m_monitorSource;
    ProjectorConsole* m_console = nullptr;
    VerseLookSource* m_verseLook = nullptr;
    ProjectorSerialControl* m_serialControl = nullptr;
    ProjectorWindowInput* m_windowInput = nullptr;
    LaunchedWindows* m_launchedWindows = nullptr;
    ProjectorScene m_scene;
    ProjectorMessage m_message;
    ProjectorTransitions m_transitions;
    std::unique_ptr<frmProjector> m_window;
    // The window InitializeDisplayBox replaced: it may be the one whose key
    // handler is running, so it goes only at the next replacement.
    std::unique_ptr<frmProjector> m_retiredWindow;
    std::unique_ptr<clsDeskTop> m_deskTop;
    std::unique_ptr<clsMonitors> m_monitors;

    ProjectorShowing m_showing;
    // The value last sent, and how deep the calls of the engine are nested.
    ProjectorShowing m_published;
    int m_publishingDepth = 0;
    std::unique_ptr<ProjectorShowingPublisher> m_publisher;
    // The text now paged and the song it belongs to, as the request gave
    // them.
    QString m_newText;
    SongInfoFields m_song;
    // The console's pages likely next and the text made ready ahead, as
    // last named: each names the whole forecast anew.
    std::vector<PageForecast> m_consoleForecast;
    std::vector<PageForecast> m_textAhead;

    bool m_setupsWindowOpen = false;
    bool m_previewing = false;
    bool m_previewingBverse = false;
    bool m_clearAfterPreview = false;
    std::shared_ptr<clsMonitor> m_projectorMonitor;
    TitleFrameWord m_titleAuthorFrameStyle;
    qint16 m_initialTitleFontSize = 0;
    qint16 m_initialAuthorFontSize = 0;
    qint16 m_initialCopyrightFontSize = 0;
    qint16 m_projectorMonitorNumber = 0;
    bool m_initializedSuccessfuly = false;
    bool m_topDown = false;
    bool m_topDownHeldOff = false;
    PieceList m_screens;
    ScaledBackgroundCache m_backgroundCache;
    ComposeResult m_lastComposition;
    Transition m_transition;
    DisplaySettings m_display;
    QString m_showingImageFileName;
    DisplaySource m_displaySource;
    std::function<void()> m_setUpListener;
    // Its worker stops before anything else but the companions go.
    std::unique_ptr<PageCache> m_pages;
    // The file LoadPicture read last, and the picture made ready ahead.
    BackgroundPictures m_pictures;
    // The picture LoadPicture(path) would put in the slot, when it is at
    // hand (a null image for none); nothing while it is being decoded, or
    // when it cannot be decoded ahead.
    // Decoding: it is being decoded, and is at hand a little later.
    std::optional<QImage> PictureFor(const QString& path, bool& decoding);
    // Declared last, and emptied first: what is kept beside the engine goes
    // before the engine.
    std::vector<std::unique_ptr<EngineCompanion>> m_companions;
};
