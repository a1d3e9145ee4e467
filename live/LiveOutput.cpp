/*
 * Turns the windows' requests into calls on the projector engine and reports the outcome as one
 * LiveState value. Requests that put something up first take off a window lying over the
 * projector, then hand the engine its work. Those made of several steps open a LiveRequestScope,
 * so that nested calls end in a single Publish, which compares the state with the last one sent.
 * Changes the engine makes by itself come in through its own publisher, connected in the
 * constructor, and go the same way. A second thread is used just to paint a canvas ahead for
 * PutPicture.
 */
#include "live/LiveOutput.h"

#include "core/FileIcon.h"
#include "live/LiveCover.h"
#include "live/LiveStatePublisher.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorScene.h"
#include "projector/ProjectorShowingPublisher.h"

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace {
// Adds up the engine's counters of things put up, so that one comparison tells whether anything
// new went up. With 4 screens, 2 pictures and 1 logo the sum is 7, and one more picture makes it
// 8. A clear raises none of the three by itself here, so Clear and ClearWords take the cover off
// directly.
quint64 PutUp(const ProjectorShowing& showing) {
    return showing.ScreensPutUp + showing.PicturesPutUp + showing.LogoPutBacks;
}

// Holds back the change signal until the outermost request ends.
class LiveRequestScope {
public:
    LiveRequestScope(int& depth, std::function<void()> atEnd)
        : m_depth(depth), m_atEnd(std::move(atEnd)) {
        ++m_depth;
    }
    ~LiveRequestScope() {
        // Runs after the request's return value is worked out, and on every way out of the method.
        // In Preview the depth goes to 1, in Show to 2, in UseTransition to 3; the inner scopes
        // count back down in silence and the signal goes out when Preview's own scope reaches 0.
        if (--m_depth == 0)
            m_atEnd();
    }
    // A copy would count the depth down twice for one count up, and the signal would go out too
    // early or not at all.
    LiveRequestScope(const LiveRequestScope&) = delete;
    LiveRequestScope& operator=(const LiveRequestScope&) = delete;

private:
    int& m_depth;
    std::function<void()> m_atEnd;
};
} // namespace

LiveOutput::LiveOutput(clsProjector& engine)
    : m_engine(engine), m_publisher(std::make_unique<LiveStatePublisher>()) {
    m_state.Showing = engine.Showing();
    m_state.TransitionCurrent = engine.CurrentTransition();
    // What the engine shows already counts as sent, and what it has put up so far as seen: the
    // first signal waits for a real change, and earlier screens take no cover off.
    m_published = m_state;
    m_putUp = PutUp(m_state.Showing);
    // The engine's own changes (a key on the projector window, an unfreeze)
    // are live changes too; what they put up takes a window over the
    // projector off as the steps through this owner do.
    m_engineLink = QObject::connect(&engine.Publisher(), &ProjectorShowingPublisher::Changed,
                                    m_publisher.get(), [this](const ProjectorShowing& now) {
                                        m_state.Showing = now;
                                        const quint64 putUp = PutUp(now);
                                        // The new sum is stored even while frozen. What went up
                                        // behind a frozen picture is therefore not taken for
                                        // something new at the next change, and the cover stays
                                        // until the sum moves again with the projector unfrozen.
                                        if (std::exchange(m_putUp, putUp) != putUp && !now.Frozen)
                                            TakeCoverOff();
                                        // Inside a request the state is just noted here; the scope
                                        // at its end sends it together with the rest.
                                        if (m_depth == 0)
                                            Publish();
                                    });
}

LiveOutput::~LiveOutput() {
    // The slot captures this object and uses its members, so the link is cut before any of them is
    // destroyed.
    QObject::disconnect(m_engineLink);
}

LiveOutput& LiveOutput::Of(clsProjector& engine) {
    if (auto* live = engine.Kept<LiveOutput>())
        return *live;
    auto made = std::make_unique<LiveOutput>(engine);
    // The reference is taken before ownership moves to the engine. It stays good afterwards,
    // because the object itself does not move, just the pointer to it.
    LiveOutput& live = *made;
    engine.Keep(std::move(made));
    return live;
}

void LiveOutput::Cover(LiveCover& cover) {
    if (m_cover == &cover)
        return;
    // The old window goes off in full first. Outside a request, listeners thus get Covered false
    // and then true when one window replaces another.
    if (m_cover)
        TakeCoverOff();
    m_cover = &cover;
    m_state.Covered = true;
    if (m_depth == 0)
        Publish();
}

void LiveOutput::Uncover(const LiveCover& cover) {
    // A window that was already taken off or replaced may still report that it went; its late call
    // must not remove the mark of the one now lying there.
    if (m_cover != &cover)
        return;
    m_cover = nullptr;
    m_state.Covered = false;
    if (m_depth == 0)
        Publish();
}

// The window's owner hides it in the program itself: the process drawing
// into it may be stopped, and the congregation would go on seeing it while
// the mini view showed what went up.
void LiveOutput::TakeCoverOff() {
    // The pointer is emptied before TakeOff is called. Should the window's owner answer with
    // Uncover, that call finds no match and returns, and nothing is taken off or published twice.
    LiveCover* cover = std::exchange(m_cover, nullptr);
    if (!cover)
        return;
    m_state.Covered = false;
    cover->TakeOff();
    if (m_depth == 0)
        Publish();
}

void LiveOutput::NewOnProjector() {
    if (!m_engine.Showing().Frozen)
        TakeCoverOff();
}

bool LiveOutput::Show(const ProjectionRequest& request, const Transition& transition) {
    const LiveRequestScope scope(m_depth, [this] { Publish(); });
    NewOnProjector();
    // The transition has to reach the engine before Update, which puts the first screen up with
    // it.
    UseTransition(transition);
    return m_engine.Update(request);
}

void LiveOutput::UseTransition(const Transition& transition) {
    const LiveRequestScope scope(m_depth, [this] { Publish(); });
    // The one place the transition in effect changes.
    m_state.TransitionCurrent = transition;
    m_engine.SetTransition(transition);
}

bool LiveOutput::Preview(const ProjectionRequest& request, const Transition& transition) {
    const LiveRequestScope scope(m_depth, [this] { Publish(); });
    // A copy, not a reference: Show overwrites the state's transition, and the old one must
    // survive to be put back. As both changes happen within one scope, listeners never get the
    // preview's transition.
    const Transition kept = m_state.TransitionCurrent;
    const bool shown = Show(request, transition);
    UseTransition(kept);
    return shown;
}

clsProjector::Placement LiveOutput::PlaceOn(qint16 monitor, Captions captions) {
    const LiveRequestScope scope(m_depth, [this] { Publish(); });
    ProjectorScene& scene = m_engine.Scene();
    // Read before the set-up, which puts the captions back to their design; afterwards the song's
    // lines would be lost.
    const QString title = scene.Title().Caption();
    const QString author = scene.Author().Caption();
    const QString copyright = scene.Copyright().Caption();
    const clsProjector::Placement placement = m_engine.InitializeDisplayBox(monitor);
    if (captions == Captions::Kept) {
        scene.Title().SetCaption(title);
        scene.Author().SetCaption(author);
        scene.Copyright().SetCaption(copyright);
    }
    return placement;
}

void LiveOutput::SetShowingImageFileName(const QString& path) {
    m_engine.SetShowingImageFileName(path);
}

void LiveOutput::SetBackColor(qint32 colour) {
    m_engine.Scene().SetNewBackColor(colour);
}

void LiveOutput::SetGround(const QColor& ground) {
    m_engine.Scene().SetGroundColor(ground);
}

bool LiveOutput::PutPicture(const std::function<bool(QImage&)>& Draw, const QColor& ground) {
    NewOnProjector();
    ProjectorScene& scene = m_engine.Scene();
    // Painted apart and put in place whole, so a picture that fails leaves
    // the projector as it was without a copy of its screen; on the canvas
    // made ahead when there is one.
    QImage picture;
    // Waits if the thread is still painting, and leaves the future empty, so a canvas serves one
    // picture and HoldsCanvas is false from here on.
    if (m_canvasAhead.valid())
        picture = m_canvasAhead.get();
    // Covers both no canvas at all (a null image) and one made before the projector changed size
    // or format. A fresh QImage holds undefined pixels while one made ahead is black, so Draw must
    // paint the whole area.
    if (picture.size() != scene.Picture().size() || picture.format() != scene.Picture().format())
        picture = QImage(scene.Picture().size(), scene.Picture().format());
    if (!Draw(picture))
        return false;
    scene.Picture() = std::move(picture);
    scene.SetGroundColor(ground);
    scene.Changed();
    return true;
}

void LiveOutput::PrepareCanvas(bool wanted) {
    using namespace std::chrono_literals;
    // The zero wait just asks whether the thread is done. Dropping the future of a running
    // std::async task would block the caller until it finished.
    if (!wanted) {
        // One still being made is let go at a later call, not waited for.
        if (m_canvasAhead.valid() && m_canvasAhead.wait_for(0s) == std::future_status::ready)
            m_canvasAhead = {};
        return;
    }
    const QImage& screen = m_engine.Scene().Picture();
    // One canvas at a time. A held one is kept even if the screen has changed size since, as
    // PutPicture checks the size before using it.
    if (m_canvasAhead.valid() || screen.isNull())
        return;
    // Size and format are captured by value, so the thread never touches the scene, which the
    // caller may go on changing.
    m_canvasAhead =
        std::async(std::launch::async, [size = screen.size(), format = screen.format()] {
            QImage canvas(size, format);
            canvas.fill(Qt::black);
            return canvas;
        });
}

bool LiveOutput::HoldsCanvas() const {
    return m_canvasAhead.valid();
}

bool LiveOutput::DrawMiniView(const std::function<bool(PreviewBox&)>& Draw) {
    PreviewBox* mini = m_engine.MiniView();
    // No mini view is no failure: there is nothing to draw, and the caller carries on.
    if (!mini)
        return true;
    if (!Draw(*mini))
        return false;
    m_engine.Scene().MiniViewChanged();
    return true;
}

bool LiveOutput::UsePointerIcon(const QString& file, int index) {
    const bool drawn = DrawFileIcon(file, index, m_engine.Scene().Icon().Image());
    m_engine.SetPointer();
    return drawn;
}

void LiveOutput::ClearPointerIcon() {
    m_engine.Scene().Icon().Clear();
    m_engine.SetPointer();
}

const QImage& LiveOutput::Picture() const {
    return m_engine.Scene().Picture();
}

QColor LiveOutput::Ground() const {
    return m_engine.Scene().GroundColor();
}

int LiveOutput::ProjectedWidth() const {
    return m_engine.Scene().Width();
}

bool LiveOutput::MessageFits(const QString& message) const {
    // Measured on a label of its own, so the line on show keeps its text.
    ProjectorScene& scene = m_engine.Scene();
    ProjectorLabel& measure = scene.MessageWidth();
    measure.SetCaption(message);
    return measure.Width() <= scene.Message().Width();
}

void LiveOutput::Publish() {
    m_state.Showing = m_engine.Showing();
    if (m_state == m_published)
        return;
    // A listener may make a new request from its slot, which changes m_state and publishes again.
    // The local copy keeps the value steady for the remaining listeners, and m_published is set
    // before the signal so that the nested call compares with what is being sent.
    const LiveState now = m_state;
    m_published = now;
    emit m_publisher->Changed(now);
}

// ---------------------------------------------------------------------------
// The engine's own steps, asked for by the windows.

void LiveOutput::LinkConsole(ProjectorConsole* console) {
    m_engine.SetConsole(console);
}

void LiveOutput::LinkSerialControl(ProjectorSerialControl* control) {
    m_engine.SetSerialControl(control);
}

void LiveOutput::Freeze() {
    m_engine.Freeze();
}

void LiveOutput::Freeze(bool withSongInfo) {
    m_engine.Freeze(withSongInfo);
}

void LiveOutput::Unfreeze() {
    m_engine.Unfreeze();
}

void LiveOutput::Unfreeze(bool withSongInfo) {
    m_engine.Unfreeze(withSongInfo);
}

void LiveOutput::Clear(bool skipTransition) {
    // Not NewOnProjector, which would leave the window in place on a frozen projector.
    TakeCoverOff();
    m_engine.Clear(skipTransition);
}

void LiveOutput::ClearWords() {
    TakeCoverOff();
    m_engine.ClearWords();
}

// Show without the transition step: the one in effect stays as it is.
bool LiveOutput::Page(const ProjectionRequest& request) {
    const LiveRequestScope scope(m_depth, [this] { Publish(); });
    NewOnProjector();
    return m_engine.Update(request);
}

void LiveOutput::ShowSongInfo(bool reloadInfo) {
    m_engine.ShowSongInfo(reloadInfo, clsProjector::SongInfoTarget::Buffer);
}

void LiveOutput::DisplayCurrentScreen(bool showInfo) {
    NewOnProjector();
    m_engine.DisplayPiece(showInfo, false);
}

void LiveOutput::NextPiece(bool showSongInfo) {
    NewOnProjector();
    m_engine.NextPiece(showSongInfo);
}

void LiveOutput::PreviousPiece(bool showSongInfo) {
    NewOnProjector();
    m_engine.PreviousPiece(showSongInfo);
}

void LiveOutput::SongLoaded(bool passageEnds) {
    m_engine.SongLoaded(passageEnds);
}

void LiveOutput::SongClosed() {
    m_engine.SongClosed();
}

void LiveOutput::PageAsPassage() {
    m_engine.PageAsPassage();
}

void LiveOutput::ForecastPages(const std::vector<clsProjector::PageForecast>& pages) {
    m_engine.ForecastPages(pages);
}

bool LiveOutput::ForecastTextAhead(std::vector<clsProjector::PageForecast> pages) {
    return m_engine.ForecastTextAhead(std::move(pages));
}

void LiveOutput::DecodePictureAhead(const QString& path) {
    m_engine.DecodePictureAhead(path);
}

void LiveOutput::FlashFreeze() {
    m_engine.FlashFreeze();
}

bool LiveOutput::ShowStill(const Transition& transition, const std::function<bool(QImage&)>& Draw,
                           const TransitionPart& mirroredExit) {
    NewOnProjector();
    return m_engine.ShowStill(transition, Draw, mirroredExit);
}

void LiveOutput::PictureShown(clsProjector::Picture picture) {
    NewOnProjector();
    m_engine.PictureShown(picture);
}

void LiveOutput::ShowSlide(const QImage& slide) {
    NewOnProjector();
    m_engine.ShowSlide(slide);
}

void LiveOutput::StartMessage(const QString& text, int durationSeconds) {
    m_engine.Message().Start(text, durationSeconds);
}

void LiveOutput::EndMessage() {
    m_engine.Message().End();
}

bool LiveOutput::SketchSong(PreviewBox& box, const QString& text, bool songInfo) {
    return m_engine.DrawSongSketch(box, text, songInfo);
}

void LiveOutput::RefreshPointer() {
    m_engine.SetPointer();
}

void LiveOutput::PrepareMiniView() {
    if (PreviewBox* mini = m_engine.MiniView())
        m_engine.SetPictureBoxProperties(*mini, false);
}

void LiveOutput::SetMiniViewFore(const QColor& fore) {
    if (PreviewBox* mini = m_engine.MiniView())
        mini->SetForeColor(fore);
}

void LiveOutput::RedrawMiniView(const std::optional<QColor>& fore) {
    PreviewBox* mini = m_engine.MiniView();
    if (!mini)
        return;
    // The look is set first and the colour after it, so a given colour is the one in force when
    // the screen is drawn below.
    m_engine.SetPictureBoxProperties(*mini, false);
    if (fore)
        mini->SetForeColor(*fore);
    m_engine.UpdatePictureBox(*mini, QString());
}

void LiveOutput::SetupsWindowOpen(bool open) {
    m_engine.SetSetupsWindowOpen(open);
}

void LiveOutput::UseTitleAuthorFrame(const TitleFrameWord& style) {
    m_engine.SetTitleAuthorFrameStyle(style);
}

bool LiveOutput::PreviewLook(const ProjectorLook& look, bool frame, qint32 frameColor) {
    const LiveRequestScope scope(m_depth, [this] { Publish(); });
    // The engine draws the edited look's lines over the mini view as it
    // stands. Lines drawn there before at another scale (a quick preview
    // moves the projector to the operator's monitor and back) or in another
    // alignment would show through: the mini view starts from its
    // background, so it shows what the projector shows.
    const bool drawsText = !m_engine.Showing().Cleared;
    if (drawsText)
        PrepareMiniView();
    // PrepareMiniView has already wiped the old lines, so when Refresh shows nothing the current
    // screen is drawn back in. On a cleared projector neither step runs.
    const bool shown = m_engine.Refresh(look, frame, frameColor);
    if (!shown && drawsText)
        RedrawMiniView();
    return shown;
}

bool LiveOutput::LoadBackgroundPicture(const QString& path) {
    return m_engine.LoadPicture(path);
}

void LiveOutput::ClearBackgroundPicture() {
    m_engine.ClearPicture();
}

void LiveOutput::PreviewOnPrimary(bool clearAfter) {
    // Set before the preview begins, so the mark is in place from its start.
    m_engine.SetClearAfterPreview(clearAfter);
    m_engine.SetPreviewing(true);
}

void LiveOutput::PreviewPassageOnPrimary() {
    m_engine.SetPreviewing(true);
    m_engine.SetPreviewingBverse(true);
}

void LiveOutput::NoPreview() {
    m_engine.SetPreviewing(false);
}

void LiveOutput::HoldTopDownOff() {
    const LiveRequestScope scope(m_depth, [this] { Publish(); });
    // This mark is kept here and is no part of the engine's Showing, so it is the scope's Publish
    // that makes it known.
    m_state.TopDownHeldOff = true;
    m_engine.SetTopDownHeldOff(true);
    m_engine.SetTopDown(false);
}

void LiveOutput::EndTopDownHold(bool lookTopDown) {
    const LiveRequestScope scope(m_depth, [this] { Publish(); });
    m_state.TopDownHeldOff = false;
    // The hold is lifted before the look's value is handed over, the reverse of HoldTopDownOff,
    // which sets the hold and then turns top-down off.
    m_engine.SetTopDownHeldOff(false);
    m_engine.SetTopDown(lookTopDown);
}
