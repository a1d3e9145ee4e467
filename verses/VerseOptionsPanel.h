#pragma once

#include "verses/VersePanelView.h"

#include <QString>

class VersePanelConsole;
class clsBVerse;

// The steps of the verse window's display options panel. Every change goes
// into the verse document's options at once; opening the panel keeps a
// snapshot ("Bvtemp.dat") that Cancel brings back, "Save as default" writes
// "Bverse.dat", and the File menu loads and saves named ".bvd" files. The
// panel's controls are the window's; it calls these handlers.
class VerseOptionsPanel {
public:
    // The console gives the colour dialog, the macro recorder and the
    // transition picker.
    VerseOptionsPanel(VersePanelView& view, clsBVerse& verse, VersePanelConsole& console);

    // Changed through the panel since it was opened, since Load defaults,
    // since Save as default or since a settings file was saved; loading a
    // settings file sets it too.
    bool OptionsChanged = false;
    // True while ShowDisplayOptions fills the controls: the handlers of the
    // panel's boxes, buttons and line count then change nothing.
    bool FillingOptions = false;
    // The shadow and outline halves of the options' Shading, as the last
    // fill split it or a button set it.
    QString ShadeWord;
    QString OutlineWord;
    // The panel (and the window's File menu) shows.
    bool Shown = false;

    static QString SnapshotFilename();

    void ShowDisplayOptions();
    // Init hides the panel without a question and without the snapshot.
    void HidePanel();
    void LoadDisplaySettingsFile(const QString& path);

    void cmdOptions_Click();
    void cmdDOCancel_Click();
    void cmdDODone_Click();
    void cmdDOSave_Click();
    void cmdLoadDefaults_Click();
    void cmdTransition_Click();

    // The option buttons, each with its word.
    void optShade_Click(const QString& word);
    void optOutline_Click(const QString& word);
    void optVertical_Click(const QString& word);
    void optHorizontal_Click(const QString& word);
    void optGradient_Click(const QString& word);

    // The check boxes, each with its new state.
    void chkUseBackground_Click(bool ticked);
    void chkUseFrame_Click(bool ticked);
    void chkFirstLineSpace_Click(bool ticked);
    void chkFirstLineCentered_Click(bool ticked);

    void lblColor_Click(VersePanelView::ColorRow row);
    void lblFont_Click();
    void cmdBackground_Click();
    void txtLines_Change(const QString& text);

    void mnuLoadOptions_Click();
    void mnuSaveOptions_Click();

    // The numeric value of a text as the line count takes it: leading blanks
    // skipped, read up to the first character that cannot go on a number,
    // 0 without one; rounded half to even.
    static qint32 LeadingNumber(const QString& text);

private:
    bool ConfirmDiscard(const QString& question);
    // Reads or writes the options file at path, then points the document
    // back at "Bverse.dat".
    void LoadFrom(const QString& path);
    void SaveTo(const QString& path);

    VersePanelView& m_view;
    clsBVerse& m_verse;
    VersePanelConsole& m_console;
};
