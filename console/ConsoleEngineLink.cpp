#include "console/ConsoleEngineLink.h"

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
