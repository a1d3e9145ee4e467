#pragma once

#include "core/FormScaling.h"
#include "core/LookPreview.h"
#include "core/OperatorWindow.h"
#include "ui_frmStartup.h"

#include <QMainWindow>

class FlashWindowLink;
class PresentationLink;
class ProgramWindows;
class QTimer;
class WindowPlace;

// The navigation window "Canticorama  Navigation": the program's home, from
// which the operator opens the song editor, the queue list editor, the live
// console and the usage tracking options, and reaches the tools that act on
// whole song files. Loaded hidden at start-up, shown by the splash window,
// hidden while a main window is open. Its controls and menus, with their
// names, captions and places, come from its form, frmStartup.ui.
class frmStartup : public QMainWindow, public OperatorWindow, public LookPreview {
    Q_OBJECT
public:
    // flash: the Flash window a queue list editor's preview may have left
    // open, which the window closes when it comes back; slides: the slide
    // windows, whose open show Exit ends; windows: the queue list editor
    // and the console the window asks and hands the command lines to.
    frmStartup(FlashWindowLink& flash, PresentationLink& slides, const ProgramWindows& windows);
    // Shows a choice of the visual preferences window on this window at once.
    void PreviewLook(const WindowLook& look, LookChoice changed) override;

    // The outside export program, dropped into the program folder by its user.
    static QString ExportProgram();

    // Handlers, named after the controls they serve.
    void Form_Activate();
    void cmdAddEdit_Click();
    void cmdEditQue_Click();
    void cmdRozadid_Click();
    void cmdSongUsage_Click();
    void cmdExit_Click();
    void cmdReadIntro_Click();
    void cmdSkipit_Click();
    void Exit_Click();
    void mnuVisualPrefs_Click();
    void mnuCCLINumber_Click();
    void mnuToolsAutoBackup_Click();
    void mnuCompact_Click();
    void mnuRepair_Click();
    void mnuMerge_Click();
    void mnuConvert_Click();
    void mnuExport_Click();
    void About_Click();
    // Every 1500 ms: the first command line handed over goes to the live
    // console when the operator is at it or at this window, and the list
    // is emptied; a busy program drops it.
    void tmrFileToLoad_Timer();

    // "Add/Edit songs" waits while the song editor is disabled.
    void SetAddEditEnabled(bool enabled);

    // The design layout, from which resizes rescale the controls; start-up
    // records it once the settings have given the controls their fonts.
    void RecordLayout();
    const ControlLayout& Layout() const { return m_layout; }
    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmStartup& Form() const { return ui; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::frmStartup ui;
    // The hidden list lstFileToOpen (from the form) holds the command lines
    // handed over, this instance's own first, until the timer takes them.
    QTimer* tmrFileToLoad;
    ControlLayout m_layout;

    // Gives the window its saved geometry, hides this one and shows it;
    // firstActivate: its next activation prepares it afresh.
    void OpenMainWindow(const QString& name, const WindowPlace& place, bool firstActivate = true);
    void OpenConsole(bool firstActivate);
    void CloseIntro(bool openHelp);
    // Puts the focus on a visible, enabled button, drawn.
    void PlaceFocus();
    // The song file for compact or repair, "" after a cancel.
    QString AskForSongFile(const QString& title);
    void SetCCLICaption(const QString& number);
    // Every editor's unsaved work asked about before the program ends, as
    // closing them asks: whether the end goes on.
    bool UnsavedWorkLetsGo();
    // A hand-over in progress (the console's messages let the timer run
    // again): the next entry waits for it.
    bool m_handingOver = false;
    // Until the first activation has run: where no window manager activates
    // the window, its first show still moves the start-up command line.
    bool m_firstActivatePending = true;
    FlashWindowLink& m_flash;
    PresentationLink& m_slides;
    const ProgramWindows& m_windows;
};
