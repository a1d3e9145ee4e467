/*
 * Drives the projector screen: a text is split into pages, the current page is composed into the
 * buffer or straight onto the window's picture, and transitions bring it up while the console's
 * mini view follows. Update runs through TakeText and PageAndShow to UpdateMiniView and, unless
 * frozen, DisplayPiece. What is on show lives in m_showing and is sent to observers when the
 * outermost Publishing guard ends. InitializeDisplayBox ties window, scene and monitor together,
 * and Forecast has coming pages composed ahead with the same requests and keys that DisplayPiece
 * uses later.
 */
#include "projector/clsProjector.h"

#include "platform/Pacer.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/FittedPicture.h"
#include "projector/Gradient.h"
#include "projector/ImageSurface.h"
#include "projector/MonitorSource.h"
#include "projector/NullProjectorConsole.h"
#include "projector/PageCache.h"
#include "projector/Pagination.h"
#include "projector/PictureBox.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorKeys.h"
#include "projector/ProjectorSerialControl.h"
#include "projector/ProjectorShowingPublisher.h"
#include "projector/ProjectorWindowInput.h"
#include "projector/ProjectorWindowLayout.h"
#include "projector/ScreenSurface.h"
#include "projector/SketchKey.h"
#include "projector/SongInfoDrawing.h"
#include "projector/SongInfoLabels.h"
#include "projector/SongInfoOnScreen.h"
#include "projector/StillScreens.h"
#include "projector/VerseLookSource.h"
#include "projector/clsDeskTop.h"
#include "projector/clsMonitors.h"
#include "projector/frmProjector.h"
#include "settings/ProjectorLook.h"
#include "settings/ProjectorPicture.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The width the projector's labels are designed for.
constexpr double DesignWidth = ProjectorScene::DesignWidth;

// The static object is built on first use and outlives the call, so the reference that Console()
// hands out stays valid.
ProjectorConsole& AbsentConsole() {
    static NullProjectorConsole none;
    return none;
}

// 2.5 gives 2 and 3.5 gives 4. The cast does not check the range, so the rounded value must fit 16
// bits.
qint16 NearestHalfEven(double v) {
    return qint16(std::nearbyint(v)); // the default rounding mode sends halves to even
}

// The information lines' point sizes at the projector's design width.
SongInfoLabels::DesignSizes DesignSizesOf(const clsProjector& engine) {
    return {engine.InitialTitleFontSize(), engine.InitialAuthorFontSize(),
            engine.InitialCopyrightFontSize()};
}

QSize SizeOfMonitor(const clsMonitor& monitor) {
    return QSize(monitor.Width(), monitor.Height());
}

} // namespace

// Scope guard for engine calls. Nested guards share one depth counter: the outermost takes fresh
// display settings on entry and publishes on exit. A call made of several steps thus works with
// one set of settings, and observers get its end state rather than the states in between.
class clsProjector::Publishing {
public:
    explicit Publishing(clsProjector& engine) : m_engine(engine) {
        // The increment is the left operand, so the depth rises even where no display source is
        // set. It has risen before the source is called, so an engine call made from there nests
        // and does not read the settings again.
        if (m_engine.m_publishingDepth++ == 0 && m_engine.m_displaySource)
            m_engine.m_display = m_engine.m_displaySource(m_engine.Console());
    }
    ~Publishing() {
        // The depth is back at 0 before Publish runs, so an engine call made by an observer counts
        // as an outermost one and publishes its own changes.
        if (--m_engine.m_publishingDepth == 0)
            m_engine.Publish();
    }
    // A copied guard would lower the depth twice for one rise.
    Publishing(const Publishing&) = delete;
    Publishing& operator=(const Publishing&) = delete;

private:
    clsProjector& m_engine;
};

void clsProjector::Publish() {
    // A call that leaves the showing equal to the one last sent notifies nobody, even if flags
    // changed and changed back on the way.
    if (m_showing == m_published)
        return;
    // A copy: an observer that calls the engine again must not change the
    // value the later observers are handed.
    const ProjectorShowing now = m_showing;
    // Noted before the signal goes out: a nested call from an observer then compares with this
    // value and does not send it a second time.
    m_published = now;
    emit m_publisher->Changed(now);
}

// The message reports its visibility through the first callback and asks through the second
// whether a transition is running. Both capture this, so the engine must stay at its address while
// the message lives.
clsProjector::clsProjector(DisplaySource source, MonitorSource* monitorSource)
    : m_monitorSource(monitorSource ? *monitorSource : MonitorSource::Desktop()),
      m_message(
          m_scene,
          [this](bool shown) {
              // Outside an engine call this guard publishes the change at once; inside one it
              // merely nests.
              Publishing publishing(*this);
              m_showing.MessageLabelVisible = shown;
          },
          [this] { return m_transitions.DoingTransition(); }),
      m_transitions(m_scene, m_message), m_publisher(std::make_unique<ProjectorShowingPublisher>()),
      m_displaySource(std::move(source)), m_pages(std::make_unique<PageCache>()) {
    // Read directly rather than through a guard, which would also publish at its end.
    if (m_displaySource)
        m_display = m_displaySource(Console());
    m_projectorMonitorNumber = m_display.Look.ProjectorDisplay;
    m_topDown = m_display.Look.TopDown;
}

clsProjector::~clsProjector() {
    // What is kept beside the engine may still call on it as it goes.
    while (!m_companions.empty()) {
        // The companion kept last goes first. It leaves the list before it is destroyed, so a call
        // it makes back into the engine finds a list without it, and the loop goes on until
        // nothing is left.
        std::unique_ptr<EngineCompanion> last = std::move(m_companions.back());
        m_companions.pop_back();
        last.reset();
    }
}

// Takes ownership; the companion then lives until the engine's destructor lets it go.
void clsProjector::Keep(std::unique_ptr<EngineCompanion> companion) {
    m_companions.push_back(std::move(companion));
}

void clsProjector::SetConsole(ProjectorConsole* console) {
    if (m_console)
        m_scene.RemoveObserver(m_console);
    m_console = console;
    if (m_console)
        m_scene.AddObserver(m_console);
}

// Null brings back the built-in VerseLook values. The source is asked again at each use, so a
// change in it needs no notice here.
void clsProjector::SetVerseLookSource(VerseLookSource* source) {
    m_verseLook = source;
}

// Null is allowed: FlashFreeze then goes through its waits without pressing anything.
void clsProjector::SetSerialControl(ProjectorSerialControl* control) {
    m_serialControl = control;
}

// The retired window is served too, as it still exists until the next InitializeDisplayBox. A
// window made later picks the input up in Window().
void clsProjector::SetWindowInput(ProjectorWindowInput* input) {
    m_windowInput = input;
    for (frmProjector* window : {m_window.get(), m_retiredWindow.get()})
        if (window)
            window->SetInput(input);
}

SongInfoFields clsProjector::Song() const {
    return m_song;
}

// A single one of these conditions is enough to rule the stepwise effects out. DisplayPiece
// composes a fly-out on the window only when this returns true, and ComposesOnWindow must ask the
// same question.
bool clsProjector::TransitionsRunStepwise() const {
    return !(m_display.RS232Freeze || m_setupsWindowOpen || m_display.TransitionsDisabled ||
             !m_display.TransitionsEnabled);
}

VerseLook clsProjector::CurrentVerseLook() const {
    return m_verseLook ? m_verseLook->CurrentVerseLook() : VerseLook();
}

ProjectorConsole& clsProjector::Console() const {
    return m_console ? *m_console : AbsentConsole();
}

// Makes the window on first use, and again after InitializeDisplayBox has moved the old one out.
// The present showing is handed over directly, because the signal comes only with the next change
// and the new window would know nothing until then.
frmProjector& clsProjector::Window() {
    if (!m_window) {
        m_window = std::make_unique<frmProjector>(m_scene);
        m_window->SetInput(m_windowInput);
        // Passed as a function, so the window gets the value as it is when it asks, not as it was
        // when the window was made.
        m_window->SetLaunchedWindows([this] { return m_launchedWindows; });
        m_scene.AddObserver(m_window.get());
        m_window->ShowingChanged(m_showing);
        QObject::connect(m_publisher.get(), &ProjectorShowingPublisher::Changed, m_window.get(),
                         &frmProjector::ShowingChanged);
    }
    return *m_window;
}

// Made once and then kept, so the count that InitializeDisplayBox tests is the one read at the
// first call.
clsDeskTop& clsProjector::DeskTop() {
    if (!m_deskTop)
        m_deskTop = std::make_unique<clsDeskTop>(m_monitorSource);
    return *m_deskTop;
}

// Never returns null: before a monitor is chosen, a record of zeros is made and kept, which gives
// a frame width of 0. The const methods test m_projectorMonitor themselves, since they cannot
// create the record.
std::shared_ptr<clsMonitor> clsProjector::ProjectorMonitor() {
    if (!m_projectorMonitor)
        m_projectorMonitor = std::make_shared<clsMonitor>();
    return m_projectorMonitor;
}

// Records which kind of still picture now stands on the projector. The counter rises on each call,
// so two pictures of the same kind in a row can be told apart by it.
void clsProjector::PictureShown(Picture picture) {
    Publishing publishing(*this);
    switch (picture) {
    case Picture::Image:
        m_showing.ShowOnly(&ProjectorShowing::ShowingImage);
        break;
    case Picture::Cross:
        m_showing.ShowOnly(&ProjectorShowing::ShowingCross);
        break;
    case Picture::Slide:
        m_showing.ShowOnly(&ProjectorShowing::ShowingSlide);
        break;
    }
    m_showing.SongInfoOnProjector = false;
    ++m_showing.PicturesPutUp;
}

// The slide is also kept in the scene, where PutBackAfterFreeze finds it when the projector is
// unfrozen. QImage shares its pixels between copies, so keeping it does not double the memory.
void clsProjector::ShowSlide(const QImage& slide) {
    StillScreens::PutSlide(m_scene, slide, MiniView());
    PictureShown(Picture::Slide);
    m_scene.Slide().Image() = slide;
}

// Null when no input is set, and also when the input does not implement ProjectorKeys as well.
ProjectorKeys* clsProjector::Keys() const {
    return dynamic_cast<ProjectorKeys*>(m_windowInput);
}

// Changes the kind of text alone; pages already split stay as they are, and nothing is drawn.
void clsProjector::PageAsPassage() {
    Publishing publishing(*this);
    m_showing.ShowOnly(&ProjectorShowing::ShowingBibleVerse);
}

// The frame is 5 wide at the design width and grows with the monitor: twice the width gives 10,
// half the width gives 2, because 2.5 goes to the even side.
qint16 clsProjector::FrameWidth() {
    return NearestHalfEven(ProjectorMonitor()->Width() / DesignWidth * 5.0);
}

// Passages are limited by the lines per page of the verse look, songs by the preferred maximum and
// minimum. An empty result means the text could not be split, and callers must test for it before
// they use the pages.
std::optional<PieceList> clsProjector::SplitIntoPieces(const QString& text, bool verses) const {
    PagingLimits limits;
    if (verses) {
        limits = VersePagingLimits(CurrentVerseLook().LinesPerPage);
    } else {
        limits =
            SongPagingLimits(m_display.Look.PreferredMaxLines, m_display.Look.PreferredMinLines);
    }
    // The leading :: is needed: inside the class the plain name would find this method, which
    // takes other arguments.
    return ::SplitIntoPieces(text, limits.MaxLines, limits.MinLines);
}

// Called on its own, the guard refreshes the settings first, so the box is asked for in the size
// set now.
PreviewBox* clsProjector::MiniView() {
    Publishing publishing(*this);
    return m_scene.MiniViewOfSize(m_display.MiniViewSize);
}

void clsProjector::UpdateMiniView() {
    // The console's mini view follows every page change, also while the
    // projector is frozen.
    if (PreviewBox* mini = MiniView()) {
        // The look is taken once for preparing the box and drawing into it.
        const ScreenLook look = SketchLook(*mini);
        // Built from the same ingredients as the sketch key in Forecast, so a sketch drawn ahead
        // is found here. Something new that the sketch depends on has to enter both keys, or a
        // stale sketch could be taken.
        const SketchKey key =
            SketchKey::Of(*mini, look, m_scene.Background().Image(), CurrentText(),
                          SketchContext(m_showing.ShowingBibleVerse, m_showing.CurrentPiece,
                                        m_showing.ShowingSongInfo));
        if (std::optional<PreviewBox> sketched = m_pages->TakeSketch(key)) {
            *mini = std::move(*sketched);
        } else {
            PreparePictureBox(*mini, look);
            DrawPreviewText(*mini, QString(), look, m_showing.ShowingBibleVerse,
                            m_showing.ShowingSongInfo);
        }
    }
    // Sent whether the sketch was taken or drawn just now.
    m_scene.MiniViewChanged();
}

// Kind, page and info flag are parameters because Forecast asks for pages that are not on show
// yet. The first line is centred only on page 1 of a passage; page 2 gets false whatever the look
// says.
MiniViewSketch::Context clsProjector::SketchContext(bool verses, int piece, bool songInfo) const {
    MiniViewSketch::Context context;
    context.PrimaryScreenWidth = PrimaryScreenWidth();
    context.ProjectorWidth = ComposedWidth();
    context.SongInfoInMini = m_display.ShowSongInfoInMini && songInfo;
    context.CentreFirstLine = verses && piece == 1 && CurrentVerseLook().BibleFirstLineCentered;
    return context;
}

// TakeText must run first, since PageAndShow splits m_newText by the kind of text set there. False
// means the text could not be split, and nothing new was drawn.
bool clsProjector::Update(const ProjectionRequest& request) {
    Publishing publishing(*this);
    TakeText(request);
    m_showing.ShowingSongInfo = request.ShowSongInfo;
    return PageAndShow(request.ShowSongInfo);
}

void clsProjector::TakeText(const ProjectionRequest& request) {
    // A text of the kind already showing leaves the clear marks to the
    // drawing: a frozen projector still shows what was cleared.
    switch (request.TextKind) {
    // A song has no flag of its own here: it is the kind that remains when both other text flags
    // are down.
    case ProjectionRequest::Kind::Song:
        m_showing.ShowingBibleVerse = false;
        m_showing.ShowingSpontaneousText = false;
        break;
    case ProjectionRequest::Kind::BibleVerse:
        if (!m_showing.ShowingBibleVerse)
            m_showing.ShowOnly(&ProjectorShowing::ShowingBibleVerse);
        break;
    case ProjectionRequest::Kind::SpontaneousText:
        if (!m_showing.ShowingSpontaneousText)
            m_showing.ShowOnly(&ProjectorShowing::ShowingSpontaneousText);
        break;
    }
    m_newText = request.Text;
    m_song = request.Song;
}

bool clsProjector::PageAndShow(bool ShowInfo) {
    // Split before the pages are touched: without a result the old pages, the piece number and the
    // screen stay as they are.
    std::optional<PieceList> screens = SplitIntoPieces(m_newText, m_showing.ShowingBibleVerse);
    if (!screens)
        return false;
    m_screens = std::move(*screens);
    // Set before the two drawing calls, since both work on the current piece.
    m_showing.CurrentPiece = 1;
    UpdateMiniView();
    if (!m_showing.Frozen)
        DisplayPiece(ShowInfo, false);
    // Lowered after the drawing, because the exit inside DisplayPiece still reads the clear mark
    // through Gate(). On a frozen projector DisplayPiece has not run, and these lines alone bring
    // the flags to the new text.
    m_showing.Cleared = false;
    m_showing.FirstPiece = true;
    // With one page, the first is also the last.
    m_showing.LastPiece = m_screens.Count() < 2;
    m_showing.ShowingSlide = false;
    m_showing.ShowingImage = false;
    m_showing.ShowingCross = false;
    return true;
}

// On the last page only the song info flag is taken over and nothing is redrawn. With three pages,
// a call on page 2 goes to 3 and raises LastPiece; a further call returns at the test.
void clsProjector::NextPiece(bool ShowSongInfo) {
    Publishing publishing(*this);
    m_showing.ShowingSongInfo = ShowSongInfo;
    if (m_showing.CurrentPiece >= m_screens.Count())
        return;
    m_showing.Cleared = false;
    ++m_showing.CurrentPiece;
    UpdateMiniView();
    if (!m_showing.Frozen)
        DisplayPiece(ShowSongInfo, false);
    if (m_showing.CurrentPiece == m_screens.Count())
        m_showing.LastPiece = true;
    m_showing.FirstPiece = false;
}

// Pages count from 1, so at page 1 there is nothing to go back to. From page 2 of 3 the step leads
// to 1 and raises FirstPiece. LastPiece falls on each step back, as a later page then exists.
void clsProjector::PreviousPiece(bool ShowSongInfo) {
    Publishing publishing(*this);
    m_showing.ShowingSongInfo = ShowSongInfo;
    if (m_showing.CurrentPiece < 2)
        return;
    m_showing.Cleared = false;
    --m_showing.CurrentPiece;
    UpdateMiniView();
    if (!m_showing.Frozen)
        DisplayPiece(ShowSongInfo, false);
    if (m_showing.CurrentPiece == 1)
        m_showing.FirstPiece = true;
    m_showing.LastPiece = false;
}

// The guard must come before m_display is read. As the outermost one it replaces the settings, and
// the overload gets a reference into them; its own guard nests and so leaves them alone.
void clsProjector::DisplayPiece(bool ShowInfo, bool SkipText) {
    Publishing publishing(*this);
    DisplayPiece(ShowInfo, SkipText, m_display.Look, m_transition);
}

// Puts the current page on the projector: exit of the old screen, new showing flags and colours,
// composition or a page from the cache, then the entrance. Look and transition are parameters so
// that Refresh can preview an edited look; the remaining settings still come from m_display.
void clsProjector::DisplayPiece(bool ShowInfo, bool SkipText, const ProjectorLook& look,
                                const Transition& transition) {
    Publishing publishing(*this);
    // The exit runs before the state below is reset, so an exit right after
    // a clear is skipped.
    const TransitionPart entrance = transition.Entrance();
    // A fly-out needs no separate exit, because the old screen's departure is the effect itself.
    // Where effects cannot run stepwise, flyOut stays true but onWindow stays false, and the page
    // is composed in the buffer.
    const bool flyOut = entrance.Type() == TransitionEffect::FlyOut;
    bool onWindow = false;
    if (!flyOut) {
        DoExitTransition(transition.Exit(), transition.ColorWord());
    } else if (TransitionsRunStepwise()) {
        // The old screen is laid over the window; the new one is composed on
        // the window behind it, and the fly-out moves the old one away.
        onWindow = true;
        m_scene.CoverWithItsPicture();
    }

    // What the screen shows is now a text: the flags are set one by one, not
    // through ShowOnly, so the kind of text stays as its request set it.
    m_showing.ShowingSongInfo = ShowInfo;
    m_showing.SongInfoOnProjector = false;
    ++m_showing.ScreensPutUp;
    m_showing.Cleared = false;
    m_showing.ShowingCross = false;
    m_showing.ShowingSlide = false;
    m_showing.ShowingImage = false;
    m_showing.WordsCleared = false;
    // Follows the look displayed last. Refresh copies this style into its edited look before it
    // comes here, so a preview keeps it.
    m_titleAuthorFrameStyle = look.ProjectorTitleAuthorFrame;

    const bool bible = m_showing.ShowingBibleVerse;
    ProjectorLabel& message = m_scene.Message();
    if (bible) {
        const VerseLook verse = CurrentVerseLook();
        message.SetBackColor(ColorFromNumber(verse.BackgroundColor));
        message.SetForeColor(ColorFromNumber(verse.TextColor));
    } else {
        // Only a song dresses the information labels; a passage leaves them as they stand.
        // RequestFor makes the same choice on its copies, and the two must agree for the label
        // heights to match.
        ApplySongLookToLabels(look);
        message.SetBackColor(ColorFromNumber(look.SongNameBackColor));
        message.SetForeColor(ColorFromNumber(look.SongNameForeColor));
    }
    // Read back from the label, so the published colours are the ones it really holds.
    m_showing.MessageFore = message.ForeColor();
    m_showing.MessageBack = message.BackColor();

    // Forecast fills the same bundle for a page ahead. As both go through RequestFor, a page
    // prepared there can be recognised here by its key.
    PageCall call;
    call.Text = CurrentText();
    call.Piece = m_showing.CurrentPiece;
    call.ShowInfo = ShowInfo;
    call.SkipText = SkipText;
    call.Verses = bible;
    call.Song = m_song;
    call.OnWindow = onWindow;
    const ScreenRequest request = RequestFor(call, look);
    m_scene.SetNewBackColor(request.Look.BackColor);
    // Taken from the saved settings even when an edited look is being previewed, and kept down
    // while m_topDownHeldOff is set.
    m_topDown = m_display.Look.TopDown && !m_topDownHeldOff;
    // The captions, the mini view's lines and the showing flags; the lines
    // drawn are the request's, built from the same song and settings.
    if (ShowInfo)
        SongInfoForScreen(true, look);

    // The buffer must have its size before the key is made, because target.size() goes into it and
    // Forecast uses the scene's size. For a fly-out the buffer is left alone: it carries the old
    // screen that is about to move away.
    if (!onWindow)
        m_scene.SizeBufferToPicture();
    QImage& target = onWindow ? m_scene.Picture() : m_scene.Buffer().Image();
    const PageKey key = PageKey::Of(request, target.size());
    std::optional<PageCache::Page> page;
    // Only a key that composes whole uses the cache, both for taking and for keeping; other pages
    // are composed afresh on each call.
    if (key.ComposesWhole())
        page = m_pages->Take(key);
    if (page) {
        target = page->Image;
        // The composition result is kept with the image, so code that reads m_lastComposition gets
        // the right one for a cached page too.
        m_lastComposition = page->Result;
    } else {
        {
            // The inner block ends the surface's life before the finished image is copied into the
            // cache.
            ImageSurface surface(target, &m_backgroundCache);
            m_lastComposition = ScreenComposer::Compose(surface, request);
        }
        if (key.ComposesWhole())
            m_pages->Keep(key, {target, m_lastComposition});
    }
    m_showing.DisplayText = CurrentText();

    DoEntranceTransition(entrance, flyOut, transition.Exit());
}

// Describes a page completely without changing the scene, so Forecast can use it while another
// page is on show. The three labels are copies, and dressing them affects only the heights read
// from them below.
ScreenRequest clsProjector::RequestFor(const PageCall& call, const ProjectorLook& look) const {
    ScreenRequest request;
    // The label heights are those of the labels as DisplayPiece leaves
    // them before it composes: dressed in the song look for a song's page,
    // as they stand for a passage's.
    ProjectorLabel title = m_scene.Title();
    ProjectorLabel author = m_scene.Author();
    ProjectorLabel copyright = m_scene.Copyright();
    if (call.Verses) {
        request.Look = VerseScreenLook(look, CurrentVerseLook());
    } else {
        request.Look = SongScreenLook(look);
        SongInfoLabels::Dress(title, author, copyright, look, DesignSizesOf(*this));
    }
    // ProjectorMonitor() is not const, so the pointer is tested here and a size of 0 stands for no
    // monitor. For the same reason the frame width is worked out below instead of calling
    // FrameWidth(); the two formulas must stay alike.
    const int monitorWidth = m_projectorMonitor ? m_projectorMonitor->Width() : 0;
    const int monitorHeight = m_projectorMonitor ? m_projectorMonitor->Height() : 0;
    request.Text = call.Text;
    request.CurrentPiece = call.Piece;
    request.ShowInfo = call.ShowInfo;
    request.SkipText = call.SkipText;
    request.FrameWidth = NearestHalfEven(monitorWidth / DesignWidth * 5.0);
    request.TitleLabelHeight = title.Height();
    request.AuthorLabelHeight = author.Height();
    request.CopyrightLabelHeight = copyright.Height();
    // Room is given up only when publisher and date are both empty and the licence is zero. A song
    // with just a date still keeps it.
    request.CopyrightTakesRoom =
        !(call.Song.Publisher.isEmpty() && call.Song.Date.isEmpty() && m_display.LicenceIsZero());
    // A pointer into the scene, not a copy: the request must be used before the background
    // changes. Forecast puts its own picture here instead.
    request.BackgroundPicture = &m_scene.Background().Image();
    request.GradientOnWindow = call.OnWindow;
    request.MonitorWidth = monitorWidth;
    request.MonitorHeight = monitorHeight;
    // The lines SongInfoForScreen puts on the projector: none on a frozen
    // one, whose mini view alone gets them.
    if (call.ShowInfo && !m_showing.Frozen)
        if (const std::optional<SongInfoSizes> sizes = ProjectedSongInfoSizes(look))
            request.SongInfo = SongInfoBlock{SongInfoLook::FromLook(look),
                                             m_display.CaptionsOf(call.Song), *sizes};
    return request;
}

// Must match the way DisplayPiece sets onWindow. A different answer would make Forecast prepare
// another page than the one that goes up.
bool clsProjector::ComposesOnWindow(const Transition& transition) const {
    return transition.Entrance().Type() == TransitionEffect::FlyOut && TransitionsRunStepwise();
}

// Replaces the console's list and leaves the texts ahead alone; Forecast joins the two.
void clsProjector::ForecastPages(const std::vector<PageForecast>& pages) {
    m_consoleForecast = pages;
    Forecast();
}

// False tells the caller that a picture was still being decoded, so a later call can complete the
// forecast.
bool clsProjector::ForecastTextAhead(std::vector<PageForecast> pages) {
    // A picture decoded ahead that no page goes up on is no longer next.
    if (std::none_of(pages.begin(), pages.end(), [this](const PageForecast& page) {
            return page.PictureFile && m_pictures.Holds(*page.PictureFile);
        }))
        m_pictures.LetGo();
    // With nothing ahead before or now, the last forecast can stand. An empty list after a filled
    // one does go on, so that the old pages are dropped.
    if (pages.empty() && m_textAhead.empty())
        return true;
    m_textAhead = std::move(pages);
    return Forecast();
}

// The image and the flag are discarded; the call is made for what m_pictures keeps, which
// LoadPicture can take later. An empty path or the picture already loaded asks nothing of it.
void clsProjector::DecodePictureAhead(const QString& path) {
    bool decoding = false;
    PictureFor(path, decoding);
}

int clsProjector::PicturesAhead() const {
    return m_pictures.Count();
}

// Turns the pages expected next into jobs for the page cache, texts ahead first and the console's
// after them. Each job must carry the key that DisplayPiece will ask with, so size, look, kind of
// text and place of composition are worked out as they are there.
bool clsProjector::Forecast() {
    Publishing publishing(*this);
    std::vector<PageForecast> pages = m_textAhead;
    pages.insert(pages.end(), m_consoleForecast.begin(), m_consoleForecast.end());
    // A frozen projector or a scene without a size composes nothing now. This counts as complete,
    // so the caller has no reason to ask again, and the jobs handed over earlier stay.
    if (m_showing.Frozen || m_scene.Width() <= 0 || m_scene.Height() <= 0)
        return true;
    bool complete = true;
    const ProjectorLook& look = m_display.Look;
    const bool onWindow = ComposesOnWindow(m_transition);
    const QSize size(m_scene.Width(), m_scene.Height());
    // The mini view's sketch of each page is drawn with it, on the box as it
    // stands now: no step changes it before the next one draws its sketch.
    const PreviewBox* mini = m_scene.MiniView();
    std::vector<PageCache::Job> jobs;
    for (const PageForecast& forecast : pages) {
        PageCall call;
        call.ShowInfo = forecast.ShowInfo;
        call.OnWindow =
            forecast.StepTransition ? ComposesOnWindow(*forecast.StepTransition) : onWindow;
        QString text = forecast.Text;
        // An empty text stands for the one being shown: its kind and song are taken over, and just
        // the page number comes from the forecast.
        if (text.isEmpty()) {
            text = m_newText;
            call.Verses = m_showing.ShowingBibleVerse;
            call.Song = m_song;
        } else {
            call.Verses = forecast.TextKind == ProjectionRequest::Kind::BibleVerse;
            call.Song = forecast.Song;
        }
        const std::optional<PieceList> screens = SplitIntoPieces(text, call.Verses);
        // Pages count from 1. A number out of range is skipped, not moved into range: page 4 of a
        // text with three pages gives no job, and the result stays complete.
        if (!screens || forecast.Page < 1 || forecast.Page > screens->Count())
            continue;
        call.Text = screens->Item(forecast.Page);
        call.Piece = qint16(forecast.Page);
        // On the picture the step will have loaded, where it names one.
        std::optional<QImage> picture = m_scene.Background().Image();
        if (forecast.PictureFile) {
            bool decoding = false;
            picture = PictureFor(*forecast.PictureFile, decoding);
            // One picture still being decoded makes the result incomplete, but the remaining pages
            // are still prepared.
            complete = complete && !decoding;
        }
        // Without its picture the page would be composed on the wrong ground, so it gets no job in
        // this round.
        if (!picture)
            continue;
        ScreenRequest request = RequestFor(call, look);
        // Points into a local value that ends with this round of the loop, which is why the job
        // keeps a picture of its own below.
        request.BackgroundPicture = &*picture;
        PageCache::Job job;
        job.Key = PageKey::Of(request, size);
        // DisplayPiece does not look for such a page in the cache, so composing it ahead would be
        // wasted.
        if (!job.Key.ComposesWhole())
            continue;
        job.Picture = *picture;
        job.Scaled = m_backgroundCache;
        if (mini) {
            // The same choice as in SketchLook, but by the kind of the coming page instead of the
            // one on show. Otherwise the sketch would carry the wrong look whenever the kind
            // changes with the step.
            const ScreenLook sketchLook =
                mini->BoxRole() == PreviewBox::Role::MiniView && call.Verses
                    ? VerseScreenLook(look, CurrentVerseLook())
                    : SongScreenLook(look);
            job.Sketch = PageCache::SketchJob{
                SketchKey::Of(*mini, sketchLook, job.Picture, call.Text,
                              SketchContext(call.Verses, call.Piece, call.ShowInfo)),
                *mini};
        }
        jobs.push_back(std::move(job));
    }
    m_pages->Forecast(std::move(jobs));
    // The next step's exit, as the transition in effect takes the page away.
    m_transitions.ReadyForExit(m_transition.Exit(), Gate());
    return complete;
}

void clsProjector::ApplySongLookToLabels(const ProjectorLook& look) {
    SongInfoLabels::ApplyLook(m_scene, look, DesignSizesOf(*this));
}

void clsProjector::ShowSongInfo(bool ReloadInfo, SongInfoTarget Recip) {
    Publishing publishing(*this);
    QImage& image = Recip == SongInfoTarget::Buffer ? m_scene.Buffer().Image() : m_scene.Picture();
    ImageSurface surface(image);
    if (const std::optional<SongInfoBlock> info = SongInfoForScreen(ReloadInfo, m_display.Look))
        DrawSongInfoLines(surface, info->Look, info->Lines, FrameWidth(), info->Sizes);
    // Lines drawn into the buffer are not on the screen yet, so the scene is told of a change only
    // for the window's picture.
    if (Recip == SongInfoTarget::Window)
        m_scene.Changed();
}

std::optional<SongInfoBlock> clsProjector::SongInfoForScreen(bool ReloadInfo,
                                                             const ProjectorLook& look) {
    // The mini view is handed over as a function, so the box is asked for only if Prepare calls
    // it.
    const SongInfoOnScreen::Stage stage{m_scene, m_showing, m_display,
                                        [this] { return MiniView(); }, PrimaryScreenWidth()};
    return SongInfoOnScreen::Prepare(stage, m_song, ReloadInfo, look, ProjectedSongInfoSizes(look));
}

std::optional<SongInfoSizes> clsProjector::ProjectedSongInfoSizes(const ProjectorLook& look) const {
    return SongInfoLabels::Projected(look, DesignSizesOf(*this));
}

void clsProjector::DrawFrame(qint32 FrameColor, qint16 FrameWidth, ScreenSurface& Recipient) {
    ::DrawFrame(Recipient, FrameColor, FrameWidth);
}

void clsProjector::PictureBoxGradient(PictureBox& PassedPictureBox, const QString& GradientType,
                                      qint32 GradientColor, qint32 PassedBackColor) {
    PaintBoxGradient(PassedPictureBox.Image(), GradientType, GradientColor, PassedBackColor);
}

void clsProjector::PictureBoxGradient(QImage& PassedPicture, const QString& GradientType,
                                      qint32 GradientColor, qint32 PassedBackColor) {
    PaintBoxGradient(PassedPicture, GradientType, GradientColor, PassedBackColor);
}

void clsProjector::ProjectorGradient(const QString& GradientType, qint32 GradientColor) {
    StillScreens::GradientOnWindow(m_scene, GradientType, GradientColor,
                                   SizeOfMonitor(*ProjectorMonitor()));
}

// The gate is built after the guard, so a direct call from outside goes by fresh settings.
void clsProjector::DoExitTransition(const TransitionPart& PassedTransition,
                                    const QString& PassedColor) {
    Publishing publishing(*this);
    m_transitions.Exit(PassedTransition, PassedColor, Gate());
}

void clsProjector::DoEntranceTransition(const TransitionPart& PassedTransition, bool FlyOut,
                                        const TransitionPart& PassedExitTransition) {
    Publishing publishing(*this);
    m_transitions.Entrance(PassedTransition, FlyOut, PassedExitTransition, Gate());
}

// The flags are copied as they stand. DisplayPiece depends on that: its exit gets its gate before
// Cleared and WordsCleared are lowered.
ProjectorTransitions::Gate clsProjector::Gate() const {
    ProjectorTransitions::Gate gate;
    gate.Enabled = m_display.TransitionsEnabled;
    gate.Held = m_setupsWindowOpen || m_display.RS232Freeze;
    gate.Cleared = m_showing.Cleared;
    gate.WordsCleared = m_showing.WordsCleared;
    gate.Current = m_transition;
    return gate;
}

// Sets the projector up anew for the given monitor. The steps build on each other: reset scene,
// new window, choice of monitor, scaled labels, window and scene size, then the buffer. The return
// value tells whether the chosen monitor was found; m_initializedSuccessfuly tells separately
// whether the desktop had at least two.
clsProjector::Placement clsProjector::InitializeDisplayBox(qint16 number) {
    Publishing publishing(*this);
    m_projectorMonitorNumber = number;
    m_initializedSuccessfuly = true;
    // The monitor and its size may change: pages composed for the old ones
    // would never be asked for again.
    m_pages->Clear();
    // A fresh window over a scene in its design state.
    if (m_window) {
        m_window->hide();
        m_scene.RemoveObserver(m_window.get());
    }
    // The window just hidden lives on until the next call, while the one retired before it is
    // destroyed by this assignment. m_window is null afterwards, which makes Window() below build
    // a new one.
    m_retiredWindow = std::move(m_window);
    // Has to come before ScaleLabels: labels still scaled from an earlier call would otherwise be
    // scaled a second time.
    m_scene.ResetToDesign();
    m_message.Reset();
    m_previewing = false;
    m_previewingBverse = false;
    m_clearAfterPreview = false;
    frmProjector& window = Window();

    if (m_display.Look.ProjectorBackgroundImageFileName != QStringLiteral("None") &&
        m_display.Look.UseBackgroundImage)
        m_scene.Background().LoadPicture(m_display.Look.ProjectorBackgroundImageFileName);
    else
        m_scene.Background().ClearPicture();

    // Fewer than two monitors marks the set-up as unsuccessful but does not end it, so the scene
    // still gets its sizes.
    if (DeskTop().NumberMonitors() < 2)
        m_initializedSuccessfuly = false;

    if (!m_monitors)
        m_monitors = std::make_unique<clsMonitors>(m_monitorSource);
    // Probes again, so that a later call finds monitors connected since the list was made.
    m_monitors->Refresh();

    // A monitor that is gone, or a number below 1, puts the window on
    // monitor 1 for this run; the setting keeps the user's choice for when
    // the projector is back.
    Placement placement = Placement::OnChosenMonitor;
    if (!m_monitors->Monitor(m_projectorMonitorNumber)) {
        placement = Placement::OnFirstMonitor;
        m_projectorMonitorNumber = 1;
    }
    // If the list does not even hold monitor 1, the record used before serves on, or the one of
    // zeros from ProjectorMonitor().
    if (auto monitor = m_monitors->Monitor(m_projectorMonitorNumber))
        m_projectorMonitor = monitor;
    const std::shared_ptr<clsMonitor> monitor = ProjectorMonitor();

    // DesignWidth is a double, so fractions survive: a monitor half as wide again as the design
    // gives a factor of 1.5.
    ProjectorWindowLayout::ScaleLabels(m_scene, monitor->Width() / DesignWidth);
    // Read after the scaling, so these are rounded sizes for this monitor; read earlier they would
    // be those of the design state.
    m_initialTitleFontSize = NearestHalfEven(m_scene.Title().FontSize());
    m_initialAuthorFontSize = NearestHalfEven(m_scene.Author().FontSize());
    m_initialCopyrightFontSize = NearestHalfEven(m_scene.Copyright().FontSize());

    // The whole monitor from its own corner: a panel docked at the top or
    // left must not push the picture off the bottom or right edge.
    const QRect area(monitor->Left(), monitor->Top(), std::max(1, monitor->Width()),
                     std::max(1, monitor->Height()));
    // The area is at least 1 by 1, so even a monitor record of zeros gives window and scene a
    // valid size.
    window.PlaceOver(area);
    m_scene.Fit(area.size());

    window.setFont(ProjectorWindowLayout::WindowFont(m_display.Look));
    ProjectorWindowLayout::PlaceLabels(m_scene, FrameWidth(), monitor->Height());

    // The buffer takes the scene's size, so Fit must have run before.
    m_scene.Buffer().Move(0, 0);
    m_scene.Buffer().Resize(m_scene.Width(), m_scene.Height());

    // After a fallback the number is 1, so the window stays hidden and does not cover the first
    // monitor.
    if (m_display.ProjectorWindowOn && m_projectorMonitorNumber > 1) {
        window.show();
        // Without a window manager a shown window can land at 0,0.
        window.PlaceOver(area);
    }

    // Called once window, scene and buffer have their final sizes. The guard is still open, so the
    // showing is published only after the listener returns.
    if (m_setUpListener)
        m_setUpListener();
    return placement;
}

void clsProjector::SetPointer() {
    Window().UsePointerFromIcon();
}

int clsProjector::ProjectorMonitorWidth() const {
    return m_projectorMonitor ? m_projectorMonitor->Width() : 0;
}

// The monitor's width serves while the scene has no size, and 0 while there is no monitor either.
int clsProjector::ComposedWidth() const {
    return m_scene.Width() > 0 ? m_scene.Width() : ProjectorMonitorWidth();
}

int clsProjector::PrimaryScreenWidth() const {
    return m_monitorSource.PrimaryScreenSize().width();
}

// Tries the cheapest way first: the picture already loaded, then the one decoded ahead, then the
// file itself. Only the last way drops the composed pages. False means the file could not be read
// and the background is unchanged.
bool clsProjector::LoadPicture(const QString& path) {
    // A spontaneous text or a passage loads its look's picture at every
    // projection: the same file need not be decoded again, nor the pages
    // composed ahead on it dropped.
    QImage& background = m_scene.Background().Image();
    if (m_pictures.IsLoaded(path, background))
        return true;
    // The picture decoded ahead goes in whole: the same image, so the pages
    // composed ahead on it are the ones asked for.
    if (QImage ahead = m_pictures.Take(path); !ahead.isNull()) {
        background = std::move(ahead);
        m_pictures.NoteLoaded(path, background);
        return true;
    }
    // A file that is no picture leaves the holder as it was.
    PictureBox loaded;
    if (!loaded.LoadPicture(path))
        return false;
    background = loaded.Image();
    m_pictures.NoteLoaded(path, background);
    // Pages on the old picture would never be asked for again.
    m_pages->Clear();
    return true;
}

// A null image and an empty result differ: the first is a page without a picture, as for an empty
// path, the second means there is no picture to compose on now.
std::optional<QImage> clsProjector::PictureFor(const QString& path, bool& decoding) {
    decoding = false;
    if (path.isEmpty())
        return QImage();
    const QImage& background = m_scene.Background().Image();
    if (m_pictures.IsLoaded(path, background))
        return background;
    return m_pictures.For(path, decoding);
}

void clsProjector::ClearPicture() {
    // A passage without a picture clears the slot at every projection: the
    // pages composed ahead on no picture stay good.
    if (m_scene.Background().Image().isNull())
        return;
    m_scene.Background().ClearPicture();
    m_pages->Clear();
}

// Qt silently substitutes another font for a family it does not know, so the name is checked
// before the test label gets it. Only the family changes; size and style stay.
bool clsProjector::TestFontValidity(const QString& fontName) {
    if (!ProjectorPicture::FontIsInstalled(fontName))
        return false;
    ProjectorLabel& test = m_scene.FontTest();
    QFont font = test.Font();
    font.setFamily(fontName);
    test.SetFont(font);
    return true;
}

// Draws nothing. Paging goes on in the mini view, and Unfreeze brings the projector up to date.
void clsProjector::Freeze() {
    Publishing publishing(*this);
    m_showing.Frozen = true;
}

void clsProjector::Clear(bool SkipTransition) {
    Publishing publishing(*this);
    // Raised before the drawing, so the gate that DrawClear builds already carries it.
    m_showing.Cleared = true;
    DrawClear(SkipTransition);
    m_showing.ShowingCross = false;
    m_showing.ShowingSlide = false;
    m_showing.ShowingImage = false;
    m_showing.WordsCleared = false;
    m_showing.ShowingBibleVerse = false;
    m_showing.SongInfoOnProjector = false;
    ++m_showing.ScreensPutUp;
}

// Unlike Clear, this draws first and marks afterwards, so the drawing still sees the flags of the
// screen it clears. ShowingBibleVerse also stays as it was: the text remains the current one and
// can be put back in its own look.
void clsProjector::ClearWords() {
    Publishing publishing(*this);
    DrawClearWords();
    m_showing.Cleared = true;
    m_showing.WordsCleared = true;
    m_showing.ShowingImage = false;
    m_showing.ShowingSlide = false;
    m_showing.ShowingCross = false;
    m_showing.SongInfoOnProjector = false;
    ++m_showing.ScreensPutUp;
}

// The inner call nests in this guard, so both changes go out together. False leaves the song info
// flag as it is and does not lower it.
void clsProjector::Freeze(bool WithSongInfo) {
    Publishing publishing(*this);
    if (WithSongInfo)
        m_showing.ShowingSongInfo = true;
    Freeze();
}

void clsProjector::Unfreeze(bool WithSongInfo) {
    Publishing publishing(*this);
    if (WithSongInfo)
        m_showing.ShowingSongInfo = true;
    Unfreeze();
}

// Changes flags only; the pages and the screen remain until the next request.
void clsProjector::SongLoaded(bool PassageEnds) {
    Publishing publishing(*this);
    m_showing.LastPiece = true;
    if (PassageEnds)
        m_showing.ShowingBibleVerse = false;
}

void clsProjector::SongClosed() {
    Publishing publishing(*this);
    m_showing.ShowingSongInfo = false;
}

void clsProjector::Unfreeze() {
    Publishing publishing(*this);
    // Must fall before the screen is put back: RequestFor leaves out the song information lines
    // while the projector is frozen.
    m_showing.Frozen = false;
    PutBackAfterFreeze();
}

bool clsProjector::ShowStill(const Transition& transition, const std::function<bool(QImage&)>& Draw,
                             const TransitionPart& MirroredExit) {
    Publishing publishing(*this);
    // A still picture leaves the mini view to its caller.
    const StillScreens::Stage stage(m_scene, m_transitions, Gate(), nullptr,
                                    TransitionsRunStepwise(), FrameWidth(),
                                    SizeOfMonitor(*ProjectorMonitor()));
    return StillScreens::ShowStill(stage, transition, Draw, MirroredExit);
}

// Draws only; the showing flags belong to Clear, whose guard is open during the call.
void clsProjector::DrawClear(bool SkipTransition) {
    const StillScreens::Stage stage(m_scene, m_transitions, Gate(), MiniView(),
                                    TransitionsRunStepwise(), FrameWidth(),
                                    SizeOfMonitor(*ProjectorMonitor()));
    StillScreens::ClearAll(stage, SkipTransition, Transition(m_display.TransitionClearAll));
}

void clsProjector::DrawClearWords() {
    // Filled only for a passage, so that its words are cleared in the verse look; for a song it
    // stays empty.
    std::optional<VerseLook> verse;
    if (ShowingBibleVerse())
        verse = CurrentVerseLook();
    const StillScreens::Stage stage(m_scene, m_transitions, Gate(), MiniView(),
                                    TransitionsRunStepwise(), FrameWidth(),
                                    SizeOfMonitor(*ProjectorMonitor()));
    StillScreens::ClearWords(stage, Transition(m_display.TransitionClearWords), m_display.Look,
                             verse);
}

// Brings the projector to what the flags say, as they may have changed while it was frozen. A text
// goes up again only if it was not cleared and no cross, image or slide took its place.
void clsProjector::PutBackAfterFreeze() {
    ProjectorScene& scene = m_scene;
    if (!Cleared() && !ShowingCross() && !ShowingImage() && !ShowingSlide())
        DisplayPiece(ShowingSongInfo(), false);
    // The logo goes up again the way the console shows it, once the unfreeze
    // is published.
    if (ShowingCross())
        ++m_showing.LogoPutBacks;
    if (ShowingSlide()) {
        const PictureBox& slide = scene.Slide();
        if (slide.IsEmpty())
            return;
        StillScreens::PutSlide(scene, slide.Image(), MiniView());
    }
    if (ShowingImage()) {
        // Ground and picture are made black first, so nothing of the old screen remains around or
        // under the image.
        scene.SetGroundColor(Qt::black);
        scene.Picture().fill(Qt::black);
        scene.SetNewBackColor(0);
        PaintPictureOnObject(m_showingImageFileName, scene, true,
                             ColorFromNumber(m_display.ShowImageBackgroundColor));
    }
}

// Shows the window just long enough for the projector to take a picture of it. The window has to
// be up before the projector is unfrozen and must stay until it is frozen again.
void clsProjector::FlashFreeze() {
    ProjectorSerialControl* serial = m_serialControl;
    // Keys and clicks wait while the projector takes its picture, so the
    // operator cannot move on half way through.
    Pacer& pacer = Services::pacer();
    Window().show();
    SetPointer();
    pacer.DoEvents();
    if (serial)
        serial->PressUnfreeze();
    pacer.DoEvents();
    // The new screen stands for this time before the freeze is pressed.
    pacer.Sleep(100);
    if (serial)
        serial->PressFreeze();
    pacer.DoEvents();
    // Hidden sooner, the window could be gone before the projector has frozen its picture.
    pacer.Sleep(75);
    Window().hide();
}

// Only the mini view takes on the verse look; another box is sketched in the song look even while
// a passage is showing.
ScreenLook clsProjector::SketchLook(const PreviewBox& box) const {
    if (box.BoxRole() == PreviewBox::Role::MiniView && m_showing.ShowingBibleVerse)
        return VerseScreenLook(m_display.Look, CurrentVerseLook());
    return SongScreenLook(m_display.Look);
}

void clsProjector::SetPictureBoxProperties(PreviewBox& PassedPictureBox, bool Resize) {
    Publishing publishing(*this);
    Q_UNUSED(Resize);
    PreparePictureBox(PassedPictureBox, SketchLook(PassedPictureBox));
}

void clsProjector::PreparePictureBox(PreviewBox& box, const ScreenLook& look) {
    MiniViewSketch::Prepare(box, look, m_scene.Background().Image());
}

// Draws on the box as it stands. Unlike DrawSongSketch it does not prepare the box, so
// SetPictureBoxProperties has to come first where the ground or look must be fresh.
bool clsProjector::UpdatePictureBox(PreviewBox& PassedPictureBox, const QString& DisplayText) {
    Publishing publishing(*this);
    return DrawPreviewText(PassedPictureBox, DisplayText, SketchLook(PassedPictureBox),
                           m_showing.ShowingBibleVerse, m_showing.ShowingSongInfo);
}

// Treats the text as a song whatever is on show, so a passage on the projector does not change how
// it is split or drawn.
bool clsProjector::DrawSongSketch(PreviewBox& box, const QString& text, bool SongInfo) {
    Publishing publishing(*this);
    const ScreenLook look = SongScreenLook(m_display.Look);
    PreparePictureBox(box, look);
    return DrawPreviewText(box, text, look, false, SongInfo);
}

// Look and picture come from the caller, not from the saved settings, so choices not yet saved can
// be sampled.
bool clsProjector::DrawSetupSample(PreviewBox& box, const QString& text, const ProjectorLook& look,
                                   const QImage& backgroundPicture) {
    return MiniViewSketch::DrawSetupSample(box, text, look, backgroundPicture, PrimaryScreenWidth(),
                                           ComposedWidth());
}

// An empty text means the page on show. Another text is split by the limits of its kind, and just
// its first page is drawn; false means it could not be split, and the box is left untouched.
bool clsProjector::DrawPreviewText(PreviewBox& box, const QString& DisplayText,
                                   const ScreenLook& look, bool verses, bool songInfo) {
    QString screen = CurrentText();
    if (!DisplayText.isEmpty()) {
        const std::optional<PieceList> pieces = SplitIntoPieces(DisplayText, verses);
        if (!pieces)
            return false;
        screen = pieces->Item(1);
    }
    MiniViewSketch::Draw(box, screen, look,
                         SketchContext(verses, m_showing.CurrentPiece, songInfo));
    return true;
}

// Previews an edited look on the projector and in the mini view. It works on a copy and never
// writes it to m_display, so the next ordinary page is back in the saved look.
bool clsProjector::Refresh(const ProjectorLook& edited, bool Frame, qint32 FrameColor) {
    Publishing publishing(*this);
    ProjectorLook look = edited;
    // The title and author frame style is the engine's own, set by the
    // setups window's frame check boxes.
    look.ProjectorTitleAuthorFrame = TitleAuthorFrameStyle();

    // A named picture that is not there leaves the picture already held; one
    // that is there but unreadable ends the preview before anything changes.
    const QString picture = look.ProjectorBackgroundImageFileName;
    if (!picture.isEmpty() && QFileInfo(picture).isFile()) {
        if (!LoadPicture(picture))
            return false;
    }

    // The preview puts its screen up without a transition.
    DisplayPiece(ShowingSongInfo(), false, look, Transition());

    PreviewBox* mini = MiniView();
    if (!Cleared() && mini) {
        // Drawn before the text, so the text lies over the frame where they meet.
        if (Frame)
            MiniViewSketch::DrawFrame(*mini, FrameColor, 3);
        // The saved look, but the edited alignment and text colour.
        ScreenLook sketch = SketchLook(*mini);
        sketch.HorizCentering = look.ProjectorHorizCentering;
        mini->SetForeColor(ColorFromNumber(look.DefaultForeColor));
        DrawPreviewText(*mini, QString(), sketch, m_showing.ShowingBibleVerse,
                        m_showing.ShowingSongInfo);
        m_scene.MiniViewChanged();
    }

    // Comes last, when the window's picture is complete, because the projector keeps what it sees
    // during this short showing.
    if (m_display.RS232Freeze)
        FlashFreeze();
    return true;
}
