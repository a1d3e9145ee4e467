/*
 * Lets windows hold one console reference for the whole run while the real console comes and goes.
 * Each relayed call tests m_console afresh and either passes its arguments on or falls back to a
 * neutral result. Only the pause handshake has state of its own here, used while no console is
 * attached.
 */
#include "core/ConsoleRelays.h"

void ConsoleRelays::Detach(const LinkedConsole& console) {
    // Compared by address: if console B was attached before console A detaches, A's call changes
    // nothing and B stays.
    if (m_console == &console)
        m_console = nullptr;
}

void ConsoleRelays::StopPlayback() {
    if (m_console)
        m_console->StopPlayback();
}

void ConsoleRelays::PlaySound(const QString& path) {
    if (m_console)
        m_console->PlaySound(path);
}

void ConsoleRelays::LaunchOtherProjDisplay(const QString& path, QWidget* owner) {
    if (m_console)
        m_console->LaunchOtherProjDisplay(path, owner);
}

void ConsoleRelays::LaunchPPTProjDisplay(const QString& path, QWidget* owner) {
    if (m_console)
        m_console->LaunchPPTProjDisplay(path, owner);
}

void ConsoleRelays::SlideResAutoDetect() {
    if (m_console)
        m_console->SlideResAutoDetect();
}

qint32 ConsoleRelays::DoColor(const QString& Title, qint32 InitColor) {
    // The fallback is -1 and not InitColor, so a caller has to test for it before using the result
    // as a colour.
    return m_console ? m_console->DoColor(Title, InitColor) : -1;
}

// The console records an event once, whichever of its links is asked.
void ConsoleRelays::MacroRecord(const QString& event, const QString& fileName) {
    if (m_console)
        static_cast<VerseConsole&>(*m_console).MacroRecord(event, fileName);
}

void ConsoleRelays::mnuBibleTransition_Click() {
    if (m_console)
        m_console->mnuBibleTransition_Click();
}

bool ConsoleRelays::IsMacroPlaying() const {
    // The null test comes first and ends the expression, so the console is reached only when there
    // is one.
    return m_console && m_console->IsMacroPlaying();
}

bool ConsoleRelays::MacroPause() const {
    // The console's flag and the local one are never copied into each other. A pause set before
    // Attach stays in m_macroPause, is hidden while a console is attached and shows again after
    // Detach.
    return m_console ? m_console->MacroPause() : m_macroPause;
}

void ConsoleRelays::SetMacroPause(bool pause) {
    if (m_console)
        m_console->SetMacroPause(pause);
    else
        m_macroPause = pause;
}

bool ConsoleRelays::MacroPaused() const {
    return m_console ? m_console->MacroPaused() : m_macroPaused;
}

void ConsoleRelays::ResumeMacro() {
    if (m_console)
        m_console->ResumeMacro();
    else
        m_macroPause = m_macroPaused = false;
}

void ConsoleRelays::ResetFromSingleEdit(qint64 recordId) {
    if (m_console)
        m_console->ResetFromSingleEdit(recordId);
}

void ConsoleRelays::ClearCurrentSong() {
    if (m_console)
        m_console->ClearCurrentSong();
}

void ConsoleRelays::SetDisplayedText(const QString& text) {
    if (m_console)
        m_console->SetDisplayedText(text);
}

QString ConsoleRelays::CurrentSongTransition() const {
    // A null QString, which also tests as empty, stands for no transition.
    return m_console ? m_console->CurrentSongTransition() : QString();
}

void ConsoleRelays::NewTextShown(bool LastPiece) {
    if (m_console)
        m_console->NewTextShown(LastPiece);
}

void ConsoleRelays::ResetTextBoxColors() {
    if (m_console)
        m_console->ResetTextBoxColors();
}

bool ConsoleRelays::RS232FreezeTicked() const {
    return m_console && m_console->RS232FreezeTicked();
}

bool ConsoleRelays::SlideshowMode() const {
    return m_console && m_console->SlideshowMode();
}

void ConsoleRelays::Form_KeyDown(int& KeyCode, int Shift) {
    // KeyCode is passed by reference, so the console can change it for the caller; without a
    // console it comes back as it was.
    if (m_console)
        m_console->Form_KeyDown(KeyCode, Shift);
}

bool ConsoleRelays::ConsoleVisible() const {
    return m_console && m_console->ConsoleVisible();
}

void ConsoleRelays::FocusConsole() {
    if (m_console)
        m_console->FocusConsole();
}

void ConsoleRelays::MiniViewClean() {
    if (m_console)
        m_console->MiniViewClean();
}
