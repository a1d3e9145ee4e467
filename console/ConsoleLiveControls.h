#pragma once

#include "core/SetupsLiveControls.h"

class QWidget;
namespace Ui {
class frmDisplayManager;
}

// The console window's live controls as the projector setups window takes
// them away while it is open and gives them back when it closes.
class ConsoleLiveControls : public SetupsLiveControls {
public:
    ConsoleLiveControls(QWidget& window, Ui::frmDisplayManager& ui);
    ConsoleLiveControls(const ConsoleLiveControls&) = delete;
    ConsoleLiveControls& operator=(const ConsoleLiveControls&) = delete;

    void SetLiveControlsEnabled(bool enabled) override;
    bool ButtonEnabled(LiveButton button) const override;
    void SetButtonEnabled(LiveButton button, bool enabled) override;
    void FocusConsole() override;

private:
    QWidget& m_window;
    Ui::frmDisplayManager& m_ui;
};
