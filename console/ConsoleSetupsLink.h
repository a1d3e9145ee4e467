#pragma once

#include "core/SetupsConsole.h"

class SongPosition;
class QWidget;
namespace Ui {
class frmDisplayManager;
}

// What the projector setups window takes of the live console while it is
// open: the current song's own setup, and the console's live controls,
// taken away and given back. Registered as the console for its life.
class ConsoleSetupsLink : public SetupsConsole {
public:
    ConsoleSetupsLink(QWidget& window, Ui::frmDisplayManager& ui, const SongPosition& song);
    ~ConsoleSetupsLink() override;
    ConsoleSetupsLink(const ConsoleSetupsLink&) = delete;
    ConsoleSetupsLink& operator=(const ConsoleSetupsLink&) = delete;

    bool SongSelected() const override;
    QString SongSetupFile() const override;
    QString SongUseDefaultSetup() const override;
    void SetLiveControlsEnabled(bool enabled) override;
    bool ButtonEnabled(LiveButton button) const override;
    void SetButtonEnabled(LiveButton button, bool enabled) override;
    void FocusConsole() override;

private:
    QWidget& m_window;
    Ui::frmDisplayManager& m_ui;
    const SongPosition& m_song;
};
