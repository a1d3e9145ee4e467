#include "console/ConsoleEngineLink.h"

#include "console/ConsoleHandlers.h"
#include "console/ConsoleModes.h"
#include "console/ConsolePictures.h"
#include "console/ConsoleView.h"
#include "console/CurrentSongSteps.h"
#include "console/EngineSource.h"
#include "console/MacroPlayer.h"
#include "console/MacroRecorder.h"
#include "console/MacroTape.h"
#include "console/PagesAhead.h"
#include "console/PartShowing.h"
#include "console/ProjectorCommands.h"
#include "console/ProjectorLaunching.h"
#include "console/ShowingMarks.h"
#include "console/SlideshowControl.h"
#include "console/SlideshowModeSteps.h"
#include "console/SongLoading.h"
#include "console/SongPosition.h"
#include "console/SoundCommands.h"
#include "console/TransitionPickers.h"
#include "core/Dialogs.h"
#include "live/LiveOutput.h"
#include "projector/ConsoleHotKeys.h"
#include "projector/ProjectorShowingPublisher.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

#include <QWidget>

ConsoleEngineLink::ConsoleEngineLink(const Reach& console)
    : m_console(console), m_options(&clsOptions::Instance()) {
    Attach(clsProjector::Instance());
    m_options->SetSlideshowMode(this);
}

ConsoleEngineLink::~ConsoleEngineLink() {
    if (m_gone)
        m_gone();
    // The program's shut-down may have released the settings and the engine
    // before the console goes: nothing is made again just to let go of it.
    if (m_options)
        m_options->SetSlideshowMode(nullptr);
    // Safe also when the engine went first: its publisher ended the
    // connection then.
    QObject::disconnect(m_following);
    if (clsProjector* engine = clsProjector::ExistingInstance();
        engine && &engine->Console() == this)
        LiveOutput::Of(*engine).LinkConsole(nullptr);
}

void ConsoleEngineLink::Attach(clsProjector& engine) {
    QObject::disconnect(m_following);
    LiveOutput::Of(engine).LinkConsole(this);
    m_before = engine.Showing();
    // A console made after screens went up takes the line's colours at once.
    if (m_before.MessageFore.isValid())
        m_console.View.SetMessageColors(m_before.MessageFore, m_before.MessageBack);
    m_following = QObject::connect(&engine.Publisher(), &ProjectorShowingPublisher::Changed,
                                   [this](const ProjectorShowing& now) { FollowShowing(now); });
}

// A screen that went up is a screen of the song loaded (unless it was a
// clear) and covers the setup preview in the mini view; song information
// lines on the projector, newly drawn or newly there, were shown for it.
void ConsoleEngineLink::FollowShowing(const ProjectorShowing& now) {
    const bool screenWentUp = now.ScreensPutUp != m_before.ScreensPutUp;
    if (screenWentUp) {
        if (!now.Cleared)
            m_console.Position.MarkSongChanged(false);
        m_console.Marks.SetPictureBoxDirty(false);
    }
    if (now.SongInfoOnProjector && (screenWentUp || !m_before.SongInfoOnProjector))
        m_console.Position.MarkSongInfoShown(true);
    if (now.MessageFore != m_before.MessageFore || now.MessageBack != m_before.MessageBack)
        m_console.View.SetMessageColors(now.MessageFore, now.MessageBack);
    if (now.MessageLabelVisible != m_before.MessageLabelVisible)
        SetMessageLabelVisible(now.MessageLabelVisible);
    // The freeze button blinks while the projector is frozen and shows its
    // caption whole again once it is not, whoever let go.
    if (m_before.Frozen && !now.Frozen)
        m_console.View.SetCaption(ConsoleView::Button::Freeze, QStringLiteral("I I"));
    const bool logoAgain = now.LogoPutBacks != m_before.LogoPutBacks;
    // Kept before the logo goes up: showing it publishes again.
    m_before = now;
    if (logoAgain)
        ShowLogo();
}

bool ConsoleEngineLink::RS232FreezeTicked() const {
    return m_console.Modes.RS232Freeze();
}
bool ConsoleEngineLink::DisableTransitionsTicked() const {
    return m_console.Modes.DisableTransitions();
}
bool ConsoleEngineLink::SlideshowModeTicked() const {
    return m_console.Modes.SlideshowMode();
}
bool ConsoleEngineLink::PlayMacroTicked() const {
    return m_console.Modes.PlayMacro();
}
bool ConsoleEngineLink::PlayInPrimaryTicked() const {
    return m_console.Modes.PlayInPrimary();
}
bool ConsoleEngineLink::ProjectorWindowToggledOn() const {
    return m_console.Commands.WindowOn();
}

namespace {
ConsoleView::Button ViewButton(ProjectorConsole::Button button) {
    using B = ProjectorConsole::Button;
    using V = ConsoleView::Button;
    switch (button) {
    case B::NextSub:
        return V::NextSub;
    case B::PrevSub:
        return V::PrevSub;
    case B::NextFull:
        return V::NextFull;
    case B::PrevFull:
        return V::PrevFull;
    case B::NextQue:
        return V::NextQue;
    case B::PrevQue:
        return V::PrevQue;
    case B::Clear:
        return V::Clear;
    case B::ClearWords:
        return V::ClearWords;
    }
    return V::Done;
}
} // namespace

bool ConsoleEngineLink::ButtonEnabled(Button button) const {
    return m_console.View.Enabled(ViewButton(button));
}

// The handlers themselves, as the console's own keys run them.
void ConsoleEngineLink::PressButton(Button button) {
    ConsoleHandlers& c = m_console.Handlers;
    switch (button) {
    case Button::NextSub:
        c.cmdNextSub_Click();
        break;
    case Button::PrevSub:
        c.cmdPrevSub_Click();
        break;
    case Button::NextFull:
        c.cmdNextFull_Click();
        break;
    case Button::PrevFull:
        c.cmdPrevFull_Click();
        break;
    case Button::NextQue:
        c.cmdNextQue_Click();
        break;
    case Button::PrevQue:
        c.cmdPrevQue_Click();
        break;
    case Button::Clear:
        c.cmdClear_Click();
        break;
    case Button::ClearWords:
        c.cmdClearWords_Click();
        break;
    }
}

int ConsoleEngineLink::QueueItemCount() const {
    return m_console.View.QueueCount();
}
int ConsoleEngineLink::QueueSelectedIndex() const {
    return m_console.Showing.Queue().Selected();
}
void ConsoleEngineLink::OpenSelectedQueueItem() {
    m_console.Handlers.lstQueList_DBLClick();
}
// Runs the console's "Show logo" entry, which tells the operator while the
// logo display is still to come.
void ConsoleEngineLink::ShowLogo() {
    m_console.View.ShowLogo();
}
void ConsoleEngineLink::PassKey(int key, Qt::KeyboardModifiers modifiers) {
    const ConsoleHotKeys::Key k = ConsoleHotKeys::FromQt(key, modifiers);
    int code = k.KeyCode;
    m_console.Handlers.Form_KeyDown(code, k.Shift);
}
void ConsoleEngineLink::SetSlideshowModeTicked(bool ticked) {
    m_console.Modes.Set(ConsoleView::Mode::Slideshow, ticked);
    // The projector window's way out of the mode ends its top-down hold.
    if (!ticked)
        LiveOutput::Of(m_console.Engine.Engine()).EndTopDownHold(m_console.Slideshow.SavedTopDown);
}
void ConsoleEngineLink::StopNextSubTimer() {
    m_console.View.StopTimer(ConsoleView::Timer::NextSub);
}
void ConsoleEngineLink::ShowConsole() {
    m_console.View.ShowConsole();
}
void ConsoleEngineLink::SetNextSubBackColor(const QColor& color) {
    m_console.View.SetNextPageColor(color);
}
void ConsoleEngineLink::SampleShown() {
    ConsoleView& view = m_console.View;
    view.RestoreNextPageLook();
    view.ResetTextBoxColors();
    view.SetEnabled(ConsoleView::Button::NextSub, false);
    view.StopTimer(ConsoleView::Timer::NextSub);
}

bool ConsoleEngineLink::SongInfoShown() const {
    return m_console.Position.Song().SongInfoShown;
}
void ConsoleEngineLink::SetSongInfoShown(bool shown) {
    m_console.Position.MarkSongInfoShown(shown);
}
void ConsoleEngineLink::SetMessageLabelVisible(bool visible) {
    m_console.View.SetMessageVisible(visible);
}

QSize ConsoleEngineLink::MiniViewSize() const {
    return m_console.View.MiniViewSize();
}

void ConsoleEngineLink::MiniViewChanged() {
    m_console.View.RefreshMiniView();
}

bool ConsoleEngineLink::MacroPause() const {
    return m_console.Tape.PauseRequested();
}
void ConsoleEngineLink::SetMacroPause(bool pause) {
    m_console.Tape.RequestPause(pause);
}
bool ConsoleEngineLink::MacroPaused() const {
    return m_console.Tape.Paused();
}
// A paused playback goes on from where it stood.
void ConsoleEngineLink::ResumeMacro() {
    if (m_console.Tape.Paused())
        m_console.Player.mnuPlayMacro_Click();
    else
        m_console.Tape.RequestPause(false);
}
void ConsoleEngineLink::ResetFromSingleEdit(qint64 recordId) {
    m_console.Loading.ResetFromSingleEdit(recordId);
}

bool ConsoleEngineLink::SlideshowSavedTopDown() const {
    return m_console.Slideshow.SavedTopDown;
}

void ConsoleEngineLink::PlaySound(const QString& path) {
    m_console.Sounds.PlaySound(path);
}
void ConsoleEngineLink::StopPlayback() {
    m_console.Sounds.mnuStopPlayback_Click();
}

void ConsoleEngineLink::LaunchOtherProjDisplay(const QString& path, QWidget* owner) {
    m_console.Launching.LaunchOtherProjDisplay(path, owner);
}

void ConsoleEngineLink::LaunchPPTProjDisplay(const QString& path, QWidget* owner) {
    m_console.Launching.LaunchPPTProjDisplay(path, owner);
}

void ConsoleEngineLink::SlideResAutoDetect() {
    m_console.SlideshowMode.SlideResAutoDetect();
}

qint32 ConsoleEngineLink::DoColor(const QString& Title, qint32 InitColor) {
    return m_console.Pictures.DoColor(Title, InitColor);
}

void ConsoleEngineLink::MacroRecord(const QString& event, const QString& fileName) {
    m_console.Recorder.MacroRecord(event, fileName);
}

void ConsoleEngineLink::mnuBibleTransition_Click() {
    m_console.Pickers.mnuBibleTransition_Click();
}

void ConsoleEngineLink::ClearCurrentSong() {
    m_console.SongSteps.ClearCurrentSong();
}

void ConsoleEngineLink::SetDisplayedText(const QString& text) {
    m_console.Position.SetDisplayedText(text);
}

QString ConsoleEngineLink::CurrentSongTransition() const {
    return m_console.Position.Song().CurrentSongTransition.Text();
}

void ConsoleEngineLink::NewTextShown(bool LastPiece) {
    ConsoleView& view = m_console.View;
    view.SetEnabled(ConsoleView::Button::PrevSub, false);
    if (LastPiece) {
        view.SetEnabled(ConsoleView::Button::NextSub, false);
        view.RestoreNextPageLook();
    } else {
        view.SetEnabled(ConsoleView::Button::NextSub, true);
        view.StartTimer(ConsoleView::Timer::NextSub);
    }
    view.SetEnabled(ConsoleView::Button::ClearWords, true);
    // A passage or a spontaneous text pages on with ">": its next page is
    // composed ahead as a song's is.
    m_console.Pages.ForecastPages();
}

void ConsoleEngineLink::ResetTextBoxColors() {
    m_console.View.ResetTextBoxColors();
}

void ConsoleEngineLink::Form_KeyDown(int& KeyCode, int Shift) {
    m_console.Handlers.Form_KeyDown(KeyCode, Shift);
}

bool ConsoleEngineLink::ConsoleVisible() const {
    const QWidget* window = m_console.View.DialogOwner();
    return window && window->isVisible();
}

void ConsoleEngineLink::FocusConsole() {
    QWidget* window = m_console.View.DialogOwner();
    if (!window || !window->isVisible())
        return;
    window->activateWindow();
    // The control that had the keyboard when a window of the console's (the
    // video panel) took it gets it back: the window itself takes no key, so
    // Enter on the queue list would reach nothing until a click.
    QWidget* last = window->focusWidget();
    if (last && last != window && last->isVisible() && last->isEnabled())
        last->setFocus();
    else
        window->setFocus();
}

void ConsoleEngineLink::MiniViewClean() {
    m_console.Marks.SetPictureBoxDirty(false);
}
