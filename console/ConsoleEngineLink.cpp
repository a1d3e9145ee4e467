#include "console/ConsoleEngineLink.h"

#include "console/ConsoleHotKeys.h"
#include "console/frmDisplayManager.h"
#include "projector/ImageSurface.h"
#include "projector/PreviewBox.h"
#include "projector/SongInfoDrawing.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

#include <QGuiApplication>
#include <QScreen>

ConsoleEngineLink::ConsoleEngineLink(frmDisplayManager& console)
    : m_console(console), m_options(&clsOptions::Instance()) {
    clsProjector::Instance().SetConsole(this);
    MacroPlayState::Install(this);
    ConsoleLink::Install(this);
    m_options->SetSlideshowMode(this);
}

ConsoleEngineLink::~ConsoleEngineLink() {
    // The program's shut-down may have released the settings and the engine
    // before the console goes: nothing is made again just to let go of it.
    if (m_options)
        m_options->SetSlideshowMode(nullptr);
    ConsoleLink::Install(nullptr);
    MacroPlayState::Install(nullptr);
    if (clsProjector* engine = clsProjector::ExistingInstance();
        engine && &engine->Console() == this)
        engine->SetConsole(nullptr);
}

SongInfoFields ConsoleEngineLink::CurrentSong() const {
    const ::CurrentSong& f = m_console.Song.Fields;
    return {f.SongName, f.SongNumber, f.SongKey, f.Author, f.Date, f.Publisher};
}

QString ConsoleEngineLink::ShowingImageFileName() const {
    return m_console.ShowingImageFileName;
}

bool ConsoleEngineLink::RS232FreezeTicked() const {
    return m_console.mnuRS232Freeze->isChecked();
}
bool ConsoleEngineLink::DisableTransitionsTicked() const {
    return m_console.mnuDisableTransitions->isChecked();
}
bool ConsoleEngineLink::SlideshowModeTicked() const {
    return m_console.mnuControlMouseButtonsOnly->isChecked();
}
bool ConsoleEngineLink::PlayMacroTicked() const {
    return m_console.mnuPlayMacro->isChecked();
}
bool ConsoleEngineLink::PlayInPrimaryTicked() const {
    return m_console.mnuPlayInPrimary->isChecked();
}
bool ConsoleEngineLink::ProjectorWindowToggledOn() const {
    return m_console.cmdProjWindowToggle->text() == QLatin1String("On");
}

QPushButton* ConsoleEngineLink::ButtonOf(Button button) const {
    frmDisplayManager& c = m_console;
    switch (button) {
    case Button::NextSub:
        return c.cmdNextSub;
    case Button::PrevSub:
        return c.cmdPrevSub;
    case Button::NextFull:
        return c.cmdNextFull;
    case Button::PrevFull:
        return c.cmdPrevFull;
    case Button::NextQue:
        return c.cmdNextQue;
    case Button::PrevQue:
        return c.cmdPrevQue;
    case Button::Clear:
        return c.cmdClear;
    case Button::ClearWords:
        return c.cmdClearWords;
    }
    return nullptr;
}

bool ConsoleEngineLink::ButtonEnabled(Button button) const {
    const QPushButton* b = ButtonOf(button);
    return b && b->isEnabled();
}

// The handlers themselves, as the console's own keys run them: ">>" and "<<"
// may run again while they cross into the next song.
void ConsoleEngineLink::PressButton(Button button) {
    frmDisplayManager& c = m_console;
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
    return m_console.lstQueList->topLevelItemCount();
}
int ConsoleEngineLink::QueueSelectedIndex() const {
    return m_console.Queue().Selected();
}
void ConsoleEngineLink::OpenSelectedQueueItem() {
    m_console.lstQueList_DBLClick();
}
// Runs the console's "Show logo" entry, which tells the operator while the
// logo display is still to come.
void ConsoleEngineLink::ShowLogo() {
    m_console.mnuShowLogo->trigger();
}
void ConsoleEngineLink::PassKey(int key, Qt::KeyboardModifiers modifiers) {
    const ConsoleHotKeys::Key k = ConsoleHotKeys::FromQt(key, modifiers);
    int code = k.KeyCode;
    m_console.Form_KeyDown(code, k.Shift);
}
void ConsoleEngineLink::SetSlideshowModeTicked(bool ticked) {
    m_console.mnuControlMouseButtonsOnly->setChecked(ticked);
}
void ConsoleEngineLink::StopNextSubTimer() {
    m_console.tmrNextSub->stop();
}
void ConsoleEngineLink::ShowConsole() {
    m_console.show();
    m_console.raise();
    m_console.activateWindow();
}
void ConsoleEngineLink::SetNextSubBackColor(const QColor& color) {
    QPalette p = m_console.cmdNextSub->palette();
    p.setColor(QPalette::Button, color);
    m_console.cmdNextSub->setPalette(p);
}

void ConsoleEngineLink::SetSongChanged(bool changed) {
    m_console.Song.SongChanged = changed;
}
void ConsoleEngineLink::SetPictureBoxDirty(bool dirty) {
    m_console.PictureBoxDirty = dirty;
}
bool ConsoleEngineLink::SongInfoShown() const {
    return m_console.Song.SongInfoShown;
}
void ConsoleEngineLink::SetSongInfoShown(bool shown) {
    m_console.Song.SongInfoShown = shown;
}
void ConsoleEngineLink::SetMessageLabelVisible(bool visible) {
    m_console.lblMessage->setVisible(visible);
}
void ConsoleEngineLink::SetMessageLabelColors(const QColor& fore, const QColor& back) {
    QPalette p = m_console.lblMessage->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Window, back);
    m_console.lblMessage->setAutoFillBackground(true);
    m_console.lblMessage->setPalette(p);
}

void ConsoleEngineLink::ShowSongInfoInMiniView(const SongInfoLook& look,
                                               const SongInfoCaptions& lines) {
    PreviewBox* mini = m_console.Engine().MiniView();
    if (!mini || mini->Image().isNull())
        return;
    ImageSurface surface(mini->Image());
    PreviewFontSizing sizing;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        sizing.PrimaryScreenWidth = screen->geometry().width();
    DrawSongInfo(surface, look, lines, sizing);
    m_console.Picture1->update();
}

QSize ConsoleEngineLink::MiniViewSize() const {
    return m_console.Picture1->size();
}

void ConsoleEngineLink::MiniViewChanged() {
    m_console.Picture1->update();
}

bool ConsoleEngineLink::MacroPause() const {
    return m_console.MacroPause;
}
void ConsoleEngineLink::SetMacroPause(bool pause) {
    m_console.MacroPause = pause;
}
bool ConsoleEngineLink::MacroPaused() const {
    return m_console.MacroPaused;
}
void ConsoleEngineLink::ResumeMacro() {
    m_console.MacroPause = m_console.MacroPaused = false;
}
void ConsoleEngineLink::ResetFromSingleEdit(qint64 recordId) {
    m_console.ResetFromSingleEdit(recordId);
}
