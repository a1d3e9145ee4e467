#pragma once

#include "core/LinkedConsole.h"

// The console's links as the windows below it hold them for the whole run.
// The program makes one, hands it to the windows as it builds them and
// attaches the console when it builds that; the console's going detaches it.
// Each call goes to the console while one is attached and otherwise does
// what the program does without a console.
class ConsoleRelays : public LinkedConsole {
public:
    ConsoleRelays() = default;
    ConsoleRelays(const ConsoleRelays&) = delete;
    ConsoleRelays& operator=(const ConsoleRelays&) = delete;

    void Attach(LinkedConsole& console) { m_console = &console; }
    // Only the console attached is let go: one attached since stays.
    void Detach(const LinkedConsole& console);
    bool Attached() const { return m_console != nullptr; }

    // Without a console nothing plays (so there is nothing to stop) and
    // nothing is launched.
    void StopPlayback() override;
    void PlaySound(const QString& path) override;
    void LaunchOtherProjDisplay(const QString& path, QWidget* owner) override;
    void LaunchPPTProjDisplay(const QString& path, QWidget* owner) override;
    void SlideResAutoDetect() override;

    // Without a console no macro is being recorded (the verse panel's, the
    // verse window's and the media windows' events alike) and the dialogs
    // choose nothing.
    void MacroRecord(const QString& event, const QString& fileName) override;
    qint32 DoColor(const QString& Title, qint32 InitColor) override;
    void mnuBibleTransition_Click() override;

    // Without a console no macro plays.
    bool IsMacroPlaying() const override;

    // Without a console the two flags of the pause handshake are kept here
    // and nothing is reloaded.
    bool MacroPause() const override;
    void SetMacroPause(bool pause) override;
    bool MacroPaused() const override;
    void ResumeMacro() override;
    void ResetFromSingleEdit(qint64 recordId) override;

    // Without a console the verse window projects with none to follow it:
    // nothing to clear, label or light up, no song transition and no tick.
    void ClearCurrentSong() override;
    void SetDisplayedText(const QString& text) override;
    QString CurrentSongTransition() const override;
    void NewTextShown(bool LastPiece) override;
    void ResetTextBoxColors() override;
    bool RS232FreezeTicked() const override;

    // Without a console there is no slideshow mode, no key is taken and no
    // window is there to be focused or told.
    bool SlideshowMode() const override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    bool ConsoleVisible() const override;
    void FocusConsole() override;
    void MiniViewClean() override;

private:
    LinkedConsole* m_console = nullptr;
    bool m_macroPause = false;
    bool m_macroPaused = false;
};
