#pragma once

#include <memory>

#include "core/FormScaling.h"
#include "core/LookPreview.h"
#include "core/OperatorNotesOpener.h"
#include "core/OperatorWindow.h"
#include "core/SearchedSongReceiver.h"
#include "core/SongEditorWindow.h"
#include "editor/LineWidthGauges.h"
#include "editor/SongEditor.h"
#include "editor/SongImports.h"
#include "editor/SongPrintAndCopy.h"
#include "editor/SpellCheckDialog.h"
#include "ui_frmAddEdit.h"

#include <QList>
#include <QMainWindow>

class ConsoleLink;
class FormatWindowLink;
class MacroPlayState;
class OperatorNotesLink;
class clsCategories;
class QTimer;

// The song editor window "Canticorama  Add/Edit songs in: ...": one song of
// the working copy at a time in its boxes, one verse, chorus and bridge in the
// three lyric boxes. Its controls and menus, with their names, captions and
// places, come from its form, frmAddEdit.ui; its rules live in SongEditor
// (Editor()), which it wires its controls to. Loaded hidden at start-up; the
// navigation window and the live console set FirstActivate before showing it,
// and its next activation loads the working copy afresh.
class frmAddEdit : public QMainWindow,
                   public OperatorWindow,
                   public LookPreview,
                   public SongEditorWindow,
                   public SpellCheckDialog,
                   public SearchedSongReceiver,
                   public OperatorNotesOpener {
    Q_OBJECT
public:
    // console: the console above the editor; playing: whether it plays a
    // macro; format: the format window its formatted print and copy open;
    // notes: the operator notes window.
    frmAddEdit(ConsoleLink& console, const MacroPlayState& playing, FormatWindowLink& format,
               OperatorNotesLink& notes);
    ~frmAddEdit() override;
    // Shows a choice of the visual preferences window on this window at once.
    void PreviewLook(const WindowLook& look, LookChoice changed) override;

    // The rules of the window, which its controls are wired to.
    SongEditor& Editor() { return m_editor; }
    // The design layout, from which resizes rescale the controls; start-up
    // records it once the settings have given the controls their fonts.
    void RecordLayout();
    const ControlLayout& Layout() const { return m_layout; }
    // Measures lines in the projected text font.
    const LineWidthCheck& LineWidth() const { return m_gauges->Check(); }
    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmAddEdit& Form() const { return ui; }

    // Handlers, named after the controls they serve.
    void Form_Activate();
    void cmdDone_Click();
    void cmdViewEntire_Click();
    void cmdPlayOrder_Click();
    // The Integrity import window, opened or shown again.
    void mnuIntegImport_Click();
    // Adds the Integrity song of id as a new song and shows it, the default
    // import category chosen; false when the song could not be read (nothing
    // is then added) or stored.
    bool IntegrityImport(const QString& id);
    // The song picker: opening it, and choosing its selected entry (also the
    // hand-over of another window, through HandOverSong).
    void cmdSpecificSong_Click();
    void lstSpecificSong_DblClick();
    // Chooses one song by its title and record ID, as the picker's only entry.
    void HandOverSong(const QString& title, const QString& recordId);
    // The song chosen in the search window, through HandOverSong.
    void TakeSearchedSong(const QString& title, const QString& recordId) override;
    // The search window on the saved song file (the working copy while the
    // song file has no name), after the song on screen is stored.
    void mnuSearch_Click();
    bool PickerShown() const;
    void mnuOperatorNotes_Click();
    // The notes are stored with the song: typing in them changes it.
    bool WriteOperatorNotes(const QString&) override {
        m_editor.DataEntered = true;
        return true;
    }
    void OperatorNotesClosed() override;
    void mnuCCLIImport_Click();
    void mnuSongSelect30Paste_Click();
    void mnuVisualPrefs_Click();
    // The current song put out: quick and formatted copies and printouts,
    // and the special copy, cut and paste of a whole song.
    void mnuCopyQuick_Click();
    void mnuPrintSong_Click();
    void mnuFormattedCopy_Click();
    void mnuPrintFormatted_Click();
    void SongCopy_Click();
    void CutSong_Click();
    void PasteSong_Click();
    SongPrintAndCopy& PrintAndCopy() { return m_printAndCopy; }
    void MnuCheckSpellingNow_Click();
    // The questions of "Check spelling now" go to the spelling window,
    // frmCheckSpelling.
    Answer Ask(const Question& question) override;
    void Finish() override;
    void ShowPartLabels();
    void SetLyricBoxColors();
    // Takes the projector width of the line-width check from the projector's
    // monitor and chooses the "Auto detect" entry; the queue list editor and
    // the live console call it when they are activated while the setting
    // ProjectorResAutoDetect is on.
    void AutoDetectProjectorRes() override;
    // Shows the editor on the one song the live console hands it.
    void EditSingleSong(qint64 recordId) override;
    // The lyric box that last had the focus (the focus mark), or nullptr.
    QPlainTextEdit* FocusedLyricBox() const { return m_focusMark; }

signals:
    // Done has hidden the window outside single-song mode: the navigation
    // window comes back.
    void Closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::frmAddEdit ui;
    SongEditor m_editor;
    SongImports m_imports{m_editor};
    SongPrintAndCopy m_printAndCopy;
    // mnuDefine1Select .. mnuDefine12Select, each with its main entry and five
    // sub-category entries, found by name ("mnuDefine3Main", "mnuDefine3(2)").
    QList<QMenu*> DefineMenus;
    // Each tick puts the lyric boxes' normal text colour back after a line
    // was too wide; started by the first such line, never stopped.
    QTimer* tmrLineTooLong;
    std::unique_ptr<LineWidthGauges> m_gauges;
    ControlLayout m_layout;

    void ShowBoxes();
    void BoxEdited();
    void ShowCategoryEntries();
    void ShowCaption();
    void SetSingleMode(bool single);
    void SetWorkingCopyControls();
    void WireMenus();
    // Fills the picker's lists for the filter chosen.
    void FillPicker();
    void HidePicker();
    // Hides the picker when the focus leaves it for another control.
    void FocusMoved(QWidget* from, QWidget* to);
    // The gauges under the lyric boxes run up to the projector width.
    void SetLineWidthGauges();
    // The line at the caret of box against the projector width.
    void CheckLineWidth(QPlainTextEdit* box);
    void mnuProjResAutoDetect_Click(bool ticked);
    void mnuSpellRemoveWord_Click();
    // The box the spelling check is on shows its text in red; the others
    // their own colours.
    void ShowSpellCheckedBox();
    QWidget* m_spellRed = nullptr;
    QPalette m_spellRedPalette;
    // Puts the dropped text at the box's caret; false when the drop carries
    // no text.
    bool DropText(QWidget* box, const QString& text);
    // The visual preferences and the text box font; with fontSizes, the
    // recorded layout takes the text box font size too.
    void ApplyGeneral(ControlLayout* fontSizes);
    // The menu ticks and the spell checking the settings hold.
    void ApplyMisc();
    // The "Projector width" entries, in the order of LineWidthCheck::Widths().
    QList<QAction*> WidthEntries() const;
    // Captions the category menus from the loaded categories.
    bool ShowCategories(const clsCategories& categories);
    int m_categoriesListener = 0;
    QMetaObject::Connection m_focusWatch;
    bool m_filling = false;
    QPlainTextEdit* m_focusMark = nullptr;
};
