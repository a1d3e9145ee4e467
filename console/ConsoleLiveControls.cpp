#include "console/ConsoleLiveControls.h"

#include "ui_frmDisplayManager.h"

#include <QMenu>

ConsoleLiveControls::ConsoleLiveControls(QWidget& window, Ui::frmDisplayManager& ui)
    : m_window(window), m_ui(ui) {}

void ConsoleLiveControls::SetLiveControlsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui.txtStanza_0, m_ui.txtStanza_1, m_ui.txtStanza_2, m_ui.txtRefrain_0,
             m_ui.txtRefrain_1, m_ui.txtRefrain_2, m_ui.lstSongList, m_ui.lstQueList, m_ui.cmdDone})
        w->setEnabled(enabled);
    for (QMenu* menu : {m_ui.mnuControl, m_ui.mnuOptions, m_ui.mnuEdit, m_ui.mnuFile, m_ui.mnuView,
                        m_ui.mnuTracking})
        menu->menuAction()->setEnabled(enabled);
}

namespace {
QPushButton* LiveButtonOf(Ui::frmDisplayManager& ui, SetupsLiveControls::LiveButton button) {
    switch (button) {
    case SetupsLiveControls::LiveButton::Freeze:
        return ui.cmdFreeze;
    case SetupsLiveControls::LiveButton::PrevSub:
        return ui.cmdPrevSub;
    case SetupsLiveControls::LiveButton::PrevFull:
        return ui.cmdPrevFull;
    case SetupsLiveControls::LiveButton::NextSub:
        return ui.cmdNextSub;
    case SetupsLiveControls::LiveButton::NextFull:
        return ui.cmdNextFull;
    }
    return ui.cmdFreeze;
}
} // namespace

bool ConsoleLiveControls::ButtonEnabled(LiveButton button) const {
    return LiveButtonOf(m_ui, button)->isEnabled();
}

void ConsoleLiveControls::SetButtonEnabled(LiveButton button, bool enabled) {
    LiveButtonOf(m_ui, button)->setEnabled(enabled);
}

void ConsoleLiveControls::FocusConsole() {
    m_window.activateWindow();
}
