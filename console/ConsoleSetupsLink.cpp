/*
 * Gives the projector setups window access to the console through the registered SetupsConsole.
 * Questions about the song are answered from the current SongPosition at each call, and the
 * controls are switched directly on the console's form. The window, form and position are held by
 * reference and must outlive this object.
 */
#include "console/ConsoleSetupsLink.h"

#include "console/SongPosition.h"
#include "ui_frmDisplayManager.h"

#include <QMenu>

ConsoleSetupsLink::ConsoleSetupsLink(QWidget& window, Ui::frmDisplayManager& ui,
                                     const SongPosition& song)
    : m_window(window), m_ui(ui), m_song(song) {
    Register(this);
}

ConsoleSetupsLink::~ConsoleSetupsLink() {
    // Withdraws only if this link is still the registered one, so a console registered later keeps
    // its place.
    if (&Current() == this)
        Register(nullptr);
}

bool ConsoleSetupsLink::SongSelected() const {
    return m_song.Song().SongSelected;
}

QString ConsoleSetupsLink::SongSetupFile() const {
    // A bare name stands for a file of the data folder; a song that uses the
    // default setup has none of its own.
    return m_song.Song().Fields.OwnSetupFile(false);
}

QString ConsoleSetupsLink::SongUseDefaultSetup() const {
    return m_song.Song().Fields.UseDefaultSetup;
}

void ConsoleSetupsLink::SetLiveControlsEnabled(bool enabled) {
    // Enabling switches all of these on, whatever their state was before. The five step and freeze
    // buttons are left to ButtonEnabled and SetButtonEnabled, so their states can be read and put
    // back one by one.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui.txtStanza_0, m_ui.txtStanza_1, m_ui.txtStanza_2, m_ui.txtRefrain_0,
             m_ui.txtRefrain_1, m_ui.txtRefrain_2, m_ui.lstSongList, m_ui.lstQueList, m_ui.cmdDone})
        w->setEnabled(enabled);
    for (QMenu* menu : {m_ui.mnuControl, m_ui.mnuOptions, m_ui.mnuEdit, m_ui.mnuFile, m_ui.mnuView,
                        m_ui.mnuTracking})
        menu->menuAction()->setEnabled(enabled);
}

namespace {
QPushButton* ConsoleSetupsButton(Ui::frmDisplayManager& ui, SetupsConsole::LiveButton button) {
    switch (button) {
    case SetupsConsole::LiveButton::Freeze:
        return ui.cmdFreeze;
    case SetupsConsole::LiveButton::PrevSub:
        return ui.cmdPrevSub;
    case SetupsConsole::LiveButton::PrevFull:
        return ui.cmdPrevFull;
    case SetupsConsole::LiveButton::NextSub:
        return ui.cmdNextSub;
    case SetupsConsole::LiveButton::NextFull:
        return ui.cmdNextFull;
    }
    // A value outside the cases gets the Freeze button, since the callers use the pointer
    // unchecked.
    return ui.cmdFreeze;
}
} // namespace

bool ConsoleSetupsLink::ButtonEnabled(SetupsConsole::LiveButton button) const {
    return ConsoleSetupsButton(m_ui, button)->isEnabled();
}

void ConsoleSetupsLink::SetButtonEnabled(SetupsConsole::LiveButton button, bool enabled) {
    ConsoleSetupsButton(m_ui, button)->setEnabled(enabled);
}

void ConsoleSetupsLink::FocusConsole() {
    m_window.activateWindow();
}
