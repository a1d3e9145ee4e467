#include "editor/frmAddEdit.h"

#include "core/ActivationHook.h"
#include "core/BoxText.h"
#include "core/Dialogs.h"
#include "core/EnterKey.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/OperatorNotesLink.h"
#include "core/SharedMenuEntries.h"
#include "core/SongSearchWindow.h"
#include "core/WholeEntries.h"
#include "core/WindowPlace.h"
#include "core/frmAbout.h"
#include "core/frmNotice.h"
#include "editor/IntegrityDatabaseFile.h"
#include "editor/IntegritySong.h"
#include "editor/ListEscape.h"
#include "editor/frmAutoBackup.h"
#include "editor/frmCheckSpelling.h"
#include "editor/frmIntegImport.h"
#include "editor/frmPlayOrder.h"
#include "editor/frmSelectCategory.h"
#include "platform/JetSource.h"
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsMonitor.h"
#include "projector/clsProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QWhatsThis>

namespace {
void SetBoxText(QPlainTextEdit* box, const QString& text) {
    const QString shown = SongBoxes::ShownPart(text);
    if (FromBox(box->toPlainText()) != shown)
        box->setPlainText(ForBox(shown));
}
void SetBoxText(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}
} // namespace

frmAddEdit::frmAddEdit(ConsoleLink& console, const MacroPlayState& playing,
                       FormatWindowLink& format, OperatorNotesLink& notes)
    : m_editor(console, playing, notes), m_printAndCopy(m_editor, format) {
    ui.setupUi(this);
    m_gauges = std::make_unique<LineWidthGauges>(
        std::vector<LineWidthGauges::Gauge>{{ui.txtStanzas, ui.ProgressBarStanzas},
                                            {ui.txtRefrains, ui.ProgressBarRefrains},
                                            {ui.txtBridges, ui.ProgressBarBridges}},
        ui.lblTextSize);
    SetWhatsThisTexts(this);
    SetFormBackdrop(this, FormBackdrop::Picture);
    CallOnActivation(
        this, [this] { Form_Activate(); }, [this] { return FirstActivate; });
    // The category box shows any stored text, listed or not, and takes no typing.
    ui.cboCategories->lineEdit()->setReadOnly(true);
    ui.cboCategories->setInsertPolicy(QComboBox::NoInsert);

    for (int k = 1; k <= 12; ++k) {
        QMenu* select = ui.mnuDefine->addMenu(QString());
        select->setObjectName(QStringLiteral("mnuDefine%1Select").arg(k));
        QAction* main = select->addAction(QString());
        main->setObjectName(QStringLiteral("mnuDefine%1Main").arg(k));
        connect(main, &QAction::triggered, this,
                [this, k] { m_editor.DefineCategory(6 * (k - 1)); });
        select->addSeparator();
        for (int i = 1; i <= 5; ++i) {
            QAction* sub = select->addAction(QString());
            sub->setObjectName(QStringLiteral("mnuDefine%1(%2)").arg(k).arg(i));
            sub->setEnabled(false);
            connect(sub, &QAction::triggered, this,
                    [this, k, i] { m_editor.DefineCategory(6 * (k - 1) + i); });
        }
        DefineMenus.append(select);
    }

    // Every edit of a box goes to the rules; a refill by code does not.
    for (QLineEdit* box : {static_cast<QLineEdit*>(ui.txtSongName), ui.txtAuthor, ui.txtDate,
                           ui.txtPublisher, ui.txtKey, ui.txtSongNumber, ui.txtCCLIIDNumber})
        connect(box, &QLineEdit::textChanged, this, &frmAddEdit::BoxEdited);
    for (QPlainTextEdit* box : {ui.txtStanzas, ui.txtRefrains, ui.txtBridges}) {
        connect(box, &QPlainTextEdit::textChanged, this, &frmAddEdit::BoxEdited);
        box->installEventFilter(this);
        // Clicks and drops reach the box's viewport.
        box->viewport()->installEventFilter(this);
    }
    for (QLineEdit* box : {ui.txtAuthor, ui.txtDate, ui.txtPublisher, ui.txtKey, ui.txtSongNumber,
                           ui.txtCCLIIDNumber})
        box->installEventFilter(this);
    tmrLineTooLong = new QTimer(this);
    tmrLineTooLong->setObjectName(QStringLiteral("tmrLineTooLong"));
    tmrLineTooLong->setInterval(350);
    connect(tmrLineTooLong, &QTimer::timeout, this, &frmAddEdit::SetLyricBoxColors);
    connect(ui.cboCategories, &QComboBox::currentTextChanged, this, &frmAddEdit::BoxEdited);
    ui.txtSongName->installEventFilter(this);
    connect(ui.txtSongName, &SpellLineBox::PasteCut, &m_editor, &SongEditor::TellTitlePasteCut);
    ui.txtViewEntire->installEventFilter(this);
    ui.txtViewEntire->viewport()->installEventFilter(this);
    for (QPushButton* button : centralWidget()->findChildren<QPushButton*>())
        button->installEventFilter(this);

    connect(&m_editor, &SongEditor::BoxesShown, this, &frmAddEdit::ShowBoxes);
    connect(&m_editor, &SongEditor::PartLabelsChanged, this, &frmAddEdit::ShowPartLabels);
    connect(&m_editor, &SongEditor::CaptionChanged, this, &frmAddEdit::ShowCaption);
    connect(&m_editor, &SongEditor::CategoryEntriesChanged, this, &frmAddEdit::ShowCategoryEntries);
    connect(&m_editor, &SongEditor::EditorEnabledChanged, this, [this](bool enabled) {
        centralWidget()->setEnabled(enabled);
        menuBar()->setEnabled(enabled);
    });
    connect(&m_editor, &SongEditor::SingleModeChanged, this, &frmAddEdit::SetSingleMode);
    connect(&m_editor, &SongEditor::WorkingCopyChanged, this, &frmAddEdit::SetWorkingCopyControls);
    connect(&m_editor, &SongEditor::SongNameFocusWanted, this, [this] {
        if (isEnabled())
            ui.txtSongName->setFocus();
    });
    m_editor.SetDialogParent(this);
    m_editor.SetSpellCheckDialog(this);
    connect(&m_editor, &SongEditor::CheckSpellingNowAvailableChanged, this,
            &frmAddEdit::SetWorkingCopyControls);
    connect(&m_editor, &SongEditor::SpellCheckedBoxChanged, this, &frmAddEdit::ShowSpellCheckedBox);
    m_imports.SetDialogOwner(this);
    m_printAndCopy.SetDialogOwner(this);
    m_editor.DefaultSongFileOffer = [this](const QString& fileName) {
        frmNotice* notice = frmNotice::Load(this);
        notice->setWindowTitle(QStringLiteral("Set default song file"));
        notice->SetMessage(
            QStringLiteral("Would you like to make this song file the default song file? The "
                           "default song file is opened automatically by default upon entering "
                           "the Add/edit, Queue list, and Rozadid time windows. Click yes to "
                           "make ") +
            fileName + QStringLiteral(" the default song file."));
        notice->exec();
        const SongEditor::NoticeAnswer answer{notice->Answer() == QLatin1String("Yes"),
                                              notice->KeepShowing()};
        notice->Unload();
        return answer;
    };

    connect(ui.cmdDone, &QPushButton::clicked, this, &frmAddEdit::cmdDone_Click);
    connect(ui.cmdNewSong, &QPushButton::clicked, &m_editor, &SongEditor::NewSong);
    connect(ui.cmdFirstSong, &QPushButton::clicked, this,
            [this] { m_editor.MoveSong(SongEditor::Move::First); });
    connect(ui.cmdPrevSong, &QPushButton::clicked, this,
            [this] { m_editor.MoveSong(SongEditor::Move::Previous); });
    connect(ui.cmdNextSong, &QPushButton::clicked, this,
            [this] { m_editor.MoveSong(SongEditor::Move::Next); });
    connect(ui.cmdLastSong, &QPushButton::clicked, this,
            [this] { m_editor.MoveSong(SongEditor::Move::Last); });
    const auto partButton = [this](QPushButton* button, SongEditor::Part part, int step,
                                   QPlainTextEdit* box) {
        connect(button, &QPushButton::clicked, this, [this, part, step, box] {
            m_editor.MovePart(part, step);
            box->setFocus();
        });
    };
    partButton(ui.cmdPreviousStanza, SongEditor::Part::Verse, -1, ui.txtStanzas);
    partButton(ui.cmdNextStanza, SongEditor::Part::Verse, 1, ui.txtStanzas);
    partButton(ui.cmdPreviousRefrain, SongEditor::Part::Chorus, -1, ui.txtRefrains);
    partButton(ui.cmdNextRefrain, SongEditor::Part::Chorus, 1, ui.txtRefrains);
    partButton(ui.cmdPreviousBridge, SongEditor::Part::Bridge, -1, ui.txtBridges);
    partButton(ui.cmdNextBridge, SongEditor::Part::Bridge, 1, ui.txtBridges);
    connect(ui.cmdViewEntire, &QPushButton::clicked, this, &frmAddEdit::cmdViewEntire_Click);
    connect(ui.cmdSpecificSong, &QPushButton::clicked, this, &frmAddEdit::cmdSpecificSong_Click);
    connect(ui.cboSpecCategories, &QComboBox::activated, this, &frmAddEdit::FillPicker);
    connect(ui.lstSpecificSong, &QListWidget::itemDoubleClicked, this,
            &frmAddEdit::lstSpecificSong_DblClick);
    connect(ui.txtZoom, &QLineEdit::textChanged, this, [this](const QString& text) {
        QStringList titles;
        QStringList numbers;
        for (int i = 0; i < ui.lstSpecificSong->count(); ++i) {
            titles << ui.lstSpecificSong->item(i)->text();
            numbers << (i < ui.lstSongNumber->count() ? ui.lstSongNumber->item(i)->text()
                                                      : QString());
        }
        const int row = SelectListEntry(titles, numbers, text, ui.lstSpecificSong->currentRow());
        if (row >= 0 && row != ui.lstSpecificSong->currentRow())
            ui.lstSpecificSong->setCurrentRow(row);
    });
    for (QWidget* picker : std::initializer_list<QWidget*>{ui.lstSpecificSong, ui.txtZoom})
        picker->installEventFilter(this);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &frmAddEdit::FocusMoved);
    connect(ui.cmdPlayOrder, &QPushButton::clicked, this, &frmAddEdit::cmdPlayOrder_Click);
    WireMenus();

    // F5 and F6 step the part of the lyric box that last had the focus.
    const auto partKey = [this](Qt::Key key, int step) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            if (m_focusMark == ui.txtStanzas)
                (step < 0 ? ui.cmdPreviousStanza : ui.cmdNextStanza)->click();
            else if (m_focusMark == ui.txtRefrains)
                (step < 0 ? ui.cmdPreviousRefrain : ui.cmdNextRefrain)->click();
            else if (m_focusMark == ui.txtBridges)
                (step < 0 ? ui.cmdPreviousBridge : ui.cmdNextBridge)->click();
        });
    };
    partKey(Qt::Key_F5, -1);
    partKey(Qt::Key_F6, 1);
    // Esc presses Done, the window's cancel button; an open list, full-screen
    // view or picker closes first.
    for (QComboBox* list : {ui.cboCategories, ui.cboSpecCategories})
        ListEscape::Guard(list);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // An open drop-down list (the category box's) only closes.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        if (ui.txtViewEntire->isVisible()) {
            ui.txtViewEntire->hide();
        } else if (PickerShown()) {
            HidePicker();
            ui.txtSongName->setFocus();
        } else if (ui.cmdDone->isEnabled())
            ui.cmdDone->click();
    });

    m_categoriesListener = clsCategories::Instance().AddListener(
        [this](const clsCategories& categories) { return ShowCategories(categories); });

    // Load.
    ResizeEnable = false;
    ScaleFormToScreen(this);
    InitialWidth = InnerWidthTwips(this);
    InitialHeight = InnerHeightTwips(this);
    ui.txtViewEntire->setGeometry(centralWidget()->rect());
    SetWorkingCopyControls();
    FollowSettings(this, SettingsGroup::General,
                   [this](bool again) { ApplyGeneral(again ? &m_layout : nullptr); });
    FollowSettings(this, SettingsGroup::Misc, [this](bool) { ApplyMisc(); });
}

frmAddEdit::~frmAddEdit() {
    // The focus leaves the controls while the widget part goes down.
    disconnect(m_focusWatch);
    clsCategories::Instance().RemoveListener(m_categoriesListener);
}

void frmAddEdit::WireMenus() {
    const auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(ui.mnuNew, [this] { m_editor.NewSongFile(); });
    on(ui.mnuOpen, [this] { m_editor.Open(); });
    on(ui.mnuSave, [this] { m_editor.Save(); });
    on(ui.mnuSaveAs, [this] { m_editor.SaveAs(); });
    on(ui.mnuSelectDefaultSongFile, [this] { m_editor.SelectDefaultSongFile(); });
    on(ui.mnuClearDefaultSongFile, [this] { m_editor.ClearDefaultSongFile(); });
    on(ui.mnuNewSong, [this] { ui.cmdNewSong->click(); });
    on(ui.menuDone, [this] { ui.cmdDone->click(); });
    on(ui.DeleteCurrentSong, [this] { m_editor.DeleteCurrentSong(); });
    on(ui.mnuEditPlayOrder, [this] { ui.cmdPlayOrder->click(); });
    on(ui.mnuViewFullScreen, [this] { ui.cmdViewEntire->click(); });
    on(ui.mnuOperatorNotes, [this] { mnuOperatorNotes_Click(); });
    on(ui.mnuViewStats, [this] { m_editor.ShowStats(); });
    // The moves between songs have no letter left among the window's
    // controls: their menu entries give them keys. A disabled button (the
    // single-song mode) ignores its click.
    on(ui.mnuFirstSong, [this] { ui.cmdFirstSong->click(); });
    on(ui.mnuPreviousSong, [this] { ui.cmdPrevSong->click(); });
    on(ui.mnuNextSong, [this] { ui.cmdNextSong->click(); });
    on(ui.mnuLastSong, [this] { ui.cmdLastSong->click(); });
    on(ui.mnuVisualPrefs, [this] { mnuVisualPrefs_Click(); });
    on(ui.HelpContents, [this] { ShowHelpContents(this); });
    on(ui.mnuAddEditHelp, [this] { ShowHelpTopic(this, QStringLiteral("AddEdit.html")); });
    on(ui.mnuWhatsThis, [] { QWhatsThis::enterWhatsThisMode(); });
    on(ui.mnuWebsite, [] { OpenWebSite(); });
    on(ui.About, [this] { frmAbout::ShowAbout(this); });
    on(ui.mnuCCLIImport, [this] { mnuCCLIImport_Click(); });
    on(ui.mnuSongSelect30Paste, [this] { mnuSongSelect30Paste_Click(); });
    on(ui.mnuSongSelect30Help,
       [] { ShowHelpTopic(nullptr, QStringLiteral("Song Select Paste.html")); });
    on(ui.mnuIntegImport, [this] { mnuIntegImport_Click(); });
    on(ui.mnuCopyQuick, [this] { mnuCopyQuick_Click(); });
    on(ui.mnuPrintSong, [this] { mnuPrintSong_Click(); });
    on(ui.mnuFormattedCopy, [this] { mnuFormattedCopy_Click(); });
    on(ui.mnuPrintFormatted, [this] { mnuPrintFormatted_Click(); });
    on(ui.SongCopy, [this] { SongCopy_Click(); });
    on(ui.CutSong, [this] { CutSong_Click(); });
    on(ui.PasteSong, [this] { PasteSong_Click(); });
    on(ui.mnuSearch, [this] { mnuSearch_Click(); });
    // The three imports share one default category.
    on(ui.mnuDefaultCategory, [this] {
        frmSelectCategory::Choose(m_editor.CategoryEntries(), QStringLiteral("Normal"), this);
    });
    for (QAction* entry : {ui.mnuDefaultImportCategory, ui.mnuSelectDefSS30PasteCat})
        on(entry, [this] {
            frmSelectCategory::Choose(m_editor.CategoryEntries(), QStringLiteral("Import"), this);
        });
    on(ui.mnuOptionsAutoBackup, [this] { frmAutoBackup::ShowFor(this); });
    on(ui.MnuCheckSpellingNow, [this] { MnuCheckSpellingNow_Click(); });
    on(ui.mnuSpellRemoveWord, [this] { mnuSpellRemoveWord_Click(); });
    connect(ui.mnuProjResAutoDetect, &QAction::triggered, this,
            &frmAddEdit::mnuProjResAutoDetect_Click);

    // The option ticks are settings, saved at once.
    const auto toggle = [this](QAction* action, bool MiscSettings::*setting) {
        connect(action, &QAction::triggered, this, [setting](bool ticked) {
            clsOptions& options = clsOptions::Instance();
            options.Misc.*setting = ticked;
            options.SaveMisc();
            options.NotifyChanged(SettingsGroup::Misc);
        });
    };
    toggle(ui.mnuOptionsRemoveSpaces, &MiscSettings::AutoDeleteSpaces);
    toggle(ui.mnuAutoDeleteBlankLines, &MiscSettings::AutoDeleteBlankLines);
    toggle(ui.mnuConfirmDelete, &MiscSettings::DeleteConfirmation);
    toggle(ui.mnuSpellCheck, &MiscSettings::EnableAutoSpellCheck);
    connect(ui.mnuAutoDeleteCCLIImport, &QAction::triggered, this, [this](bool ticked) {
        if (ticked && Services::prompter().MsgBox(
                          QStringLiteral("Are you sure? With this option selected, your CCLI "
                                         "lyric Service text files will be permanently deleted "
                                         "as they are imported and cannot be recovered. Select "
                                         "yes to go ahead and enable this option."),
                          vbYesNo, QStringLiteral("Confirm autodelete")) != vbYes) {
            ui.mnuAutoDeleteCCLIImport->setChecked(false);
            return;
        }
        clsOptions& options = clsOptions::Instance();
        options.Misc.AutoDeleteCCLI = ticked;
        options.SaveMisc();
    });
    const QList<QAction*> widths = WidthEntries();
    for (int i = 0; i < widths.size(); ++i)
        connect(widths[i], &QAction::triggered, this, [i] {
            clsOptions& options = clsOptions::Instance();
            options.Set(&MiscSettings::ProjectorWidth, LineWidthCheck::Widths()[i]);
            options.SaveMisc();
            options.NotifyChanged(SettingsGroup::Misc);
        });
}

void frmAddEdit::mnuProjResAutoDetect_Click(bool ticked) {
    clsOptions& options = clsOptions::Instance();
    options.Misc.ProjectorResAutoDetect = ticked;
    if (ticked) {
        AutoDetectProjectorRes();
        options.SaveMisc();
        return;
    }
    // Back to the fixed widths: the detected width stays chosen.
    options.SaveMisc();
    options.NotifyChanged(SettingsGroup::Misc);
}

void frmAddEdit::EditSingleSong(qint64 recordId) {
    m_editor.SingleMode = true;
    m_editor.SingleSongRecord = recordId;
    FirstActivate = true;
    MiscSettings& misc = clsOptions::Instance().Misc;
    WindowPlace(misc.AEWindowState, misc.AEWidth, misc.AEHEight, misc.AELeft, misc.AETop)
        .Restore(this);
    // The console waits for the song: nothing of it takes input until the
    // editor hands the song back at Done.
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
}

void frmAddEdit::AutoDetectProjectorRes() {
    clsOptions& options = clsOptions::Instance();
    const int width =
        LineWidthCheck::DetectedWidth(clsProjector::Instance().ProjectorMonitor()->Width());
    // The console detects again at each of its activations: the file is
    // written only when the width found is another.
    const bool changed = options.Misc.ProjectorWidth != width;
    options.Set(&MiscSettings::ProjectorWidth, width);
    if (changed)
        options.SaveMisc();
    // The menu shows the detected width with its entries waiting; the tick
    // of "Auto detect" is the window's, whatever the setting says.
    ApplyMisc();
    ui.mnuProjResAutoDetect->setChecked(true);
    for (QAction* entry : WidthEntries())
        entry->setEnabled(false);
}

QList<QAction*> frmAddEdit::WidthEntries() const {
    return {ui.mnuProj640X480,   ui.mnuProj800X600,   ui.mnuProj1024X768,
            ui.mnuProj1280X960,  ui.mnuProj1366X768,  ui.mnuProj1600X1200,
            ui.mnuProj1920X1080, ui.mnuProj2560X1440, ui.mnuProj3840X2160};
}

void frmAddEdit::SetLineWidthGauges() {
    m_gauges->SetLimit(clsOptions::Instance().Misc.ProjectorWidth);
}

void frmAddEdit::CheckLineWidth(QPlainTextEdit* box) {
    if (m_gauges->Measure(box, clsOptions::Instance().Misc.ProjectorWidth) &&
        !tmrLineTooLong->isActive())
        tmrLineTooLong->start();
}

bool frmAddEdit::DropText(QWidget* box, const QString& dropped) {
    if (dropped.isEmpty())
        return false;
    // The dropped text goes in at the caret, before any selection, whatever
    // point the mouse was released over; the selection's text follows it.
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        const int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        line->setCursorPosition(at);
        // The title's box says when the text does not fit.
        if (auto* title = qobject_cast<SpellLineBox*>(line))
            title->PasteText(dropped);
        else
            line->insert(dropped);
    } else if (auto* lyric = qobject_cast<QPlainTextEdit*>(box)) {
        const int at = lyric->textCursor().selectionStart();
        QString text = lyric->toPlainText();
        const QString piece = ForBox(dropped);
        text.insert(at, piece);
        lyric->setPlainText(text);
        QTextCursor cursor = lyric->textCursor();
        cursor.setPosition(at + int(piece.size()));
        lyric->setTextCursor(cursor);
    }
    return true;
}

// ---------------------------------------------------------------- boxes

void frmAddEdit::ShowBoxes() {
    const SongBoxes& boxes = m_editor.Boxes();
    m_filling = true;
    SetBoxText(ui.txtSongName, boxes.SongName);
    SetBoxText(ui.txtAuthor, boxes.Author);
    SetBoxText(ui.txtDate, boxes.Date);
    SetBoxText(ui.txtPublisher, boxes.Publisher);
    SetBoxText(ui.txtKey, boxes.Key);
    SetBoxText(ui.txtSongNumber, boxes.SongNumber);
    SetBoxText(ui.txtCCLIIDNumber, boxes.CCLIIDNumber);
    SetBoxText(ui.txtStanzas, boxes.Stanza);
    SetBoxText(ui.txtRefrains, boxes.Refrain);
    SetBoxText(ui.txtBridges, boxes.Bridge);
    if (WholeEntries::Chosen(*ui.cboCategories) != boxes.Category)
        WholeEntries::Choose(*ui.cboCategories, boxes.Category);
    m_filling = false;
}

void frmAddEdit::BoxEdited() {
    if (m_filling)
        return;
    SongBoxes boxes;
    boxes.SongName = ui.txtSongName->text();
    boxes.Author = ui.txtAuthor->text();
    boxes.Date = ui.txtDate->text();
    boxes.Publisher = ui.txtPublisher->text();
    boxes.Key = ui.txtKey->text();
    boxes.SongNumber = ui.txtSongNumber->text();
    boxes.CCLIIDNumber = ui.txtCCLIIDNumber->text();
    boxes.Stanza = FromBox(ui.txtStanzas->toPlainText());
    boxes.Refrain = FromBox(ui.txtRefrains->toPlainText());
    boxes.Bridge = FromBox(ui.txtBridges->toPlainText());
    boxes.Category = WholeEntries::Chosen(*ui.cboCategories);
    if (boxes.SongName != m_editor.Boxes().SongName)
        m_editor.Notes().SetCaption(QStringLiteral("Operator notes for: ") + boxes.SongName);
    m_editor.SetBoxes(boxes);
}

void frmAddEdit::ShowCategoryEntries() {
    m_filling = true;
    ui.cboCategories->clear();
    for (const QString& entry : m_editor.CategoryEntries())
        WholeEntries::Add(*ui.cboCategories, entry);
    // The picker's filter starts over on all songs.
    ui.cboSpecCategories->clear();
    // The filter shows a long name cut and filters by the whole one.
    for (const QString& entry :
         QStringList{QStringLiteral("All songs")} + m_editor.CategoryEntries())
        WholeEntries::Add(*ui.cboSpecCategories, entry);
    ui.cboSpecCategories->setCurrentIndex(0);
    m_filling = false;
    // Lists that are not shown are filled when the picker opens.
    if (PickerShown())
        FillPicker();
    // The song's own text comes back, listed or not, empty too.
    ShowBoxes();
    if (ui.cboCategories->currentText() != m_editor.Boxes().Category) {
        m_filling = true;
        ui.cboCategories->setCurrentIndex(-1);
        ui.cboCategories->setEditText(m_editor.Boxes().Category);
        m_filling = false;
    }
}

void frmAddEdit::ShowPartLabels() {
    ui.lblBridge->setText(QStringLiteral("Bridge %1").arg(m_editor.CurrentBridge));
    ui.lblRefrain->setText(QStringLiteral("Chorus %1").arg(m_editor.CurrentChorus));
    ui.lblStanza->setText(QStringLiteral("Verse %1").arg(m_editor.CurrentVerse));
}

void frmAddEdit::ShowCaption() {
    setWindowTitle(OneLine(m_editor.Caption()));
}

void frmAddEdit::SetLyricBoxColors() {
    const GeneralSettings& general = clsOptions::Instance().General;
    for (QPlainTextEdit* box : {ui.txtBridges, ui.txtStanzas, ui.txtRefrains}) {
        // The box being spell checked stays red until its check is over.
        if (box == m_spellRed)
            continue;
        QPalette p = box->palette();
        p.setColor(QPalette::Text, general.UseWindowsDefaults
                                       ? QApplication::palette().color(QPalette::Text)
                                       : ColorFromValue(general.TextBoxTextColor));
        box->setPalette(p);
    }
}

// ---------------------------------------------------------------- enabling

void frmAddEdit::SetWorkingCopyControls() {
    const bool open = m_editor.HasWorkingCopy();
    const bool single = m_editor.SingleMode;
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.txtSongName, ui.txtAuthor, ui.txtDate, ui.txtPublisher, ui.txtKey, ui.txtSongNumber,
             ui.txtCCLIIDNumber, ui.cboCategories, ui.txtStanzas, ui.txtRefrains, ui.txtBridges,
             ui.cmdPreviousStanza, ui.cmdNextStanza, ui.cmdPreviousRefrain, ui.cmdNextRefrain,
             ui.cmdPreviousBridge, ui.cmdNextBridge, ui.cmdPlayOrder, ui.cmdViewEntire})
        control->setEnabled(open);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.cmdNextSong, ui.cmdPrevSong, ui.cmdLastSong, ui.cmdFirstSong, ui.cmdNewSong,
             ui.cmdSpecificSong, ui.cboSpecCategories})
        control->setEnabled(open && !single);
    for (QAction* action :
         {ui.mnuSave, ui.mnuSaveAs, ui.mnuNewSong, ui.mnuCCLIImport, ui.mnuSongSelect30Paste,
          ui.mnuIntegImport, ui.DeleteCurrentSong, ui.mnuEditPlayOrder, ui.mnuSearch,
          ui.mnuViewFullScreen, ui.mnuOperatorNotes, ui.mnuViewStats, ui.mnuCopyQuick,
          ui.mnuPrintSong, ui.mnuFormattedCopy, ui.mnuPrintFormatted, ui.SongCopy, ui.CutSong})
        action->setEnabled(open);
    // A paste waits for the first special copy, which stays across song files.
    ui.PasteSong->setEnabled(open && m_printAndCopy.CanPaste());
    ui.mnuSearch->setEnabled(open && !single);
    ui.MnuCheckSpellingNow->setEnabled(open && m_editor.CheckSpellingNowAvailable());
    for (QMenu* menu : {ui.mnuFile, ui.mnuEdit, ui.mnuCategories, ui.mnuOptions, ui.mnuView})
        menu->menuAction()->setEnabled(!single);
}

void frmAddEdit::SetSingleMode(bool single) {
    if (single) {
        HidePicker();
        ui.lstSpecificSong->clear();
        ui.lstRecordIDs->clear();
        ui.lstSongNumber->clear();
    }
    SetWorkingCopyControls();
}

// ---------------------------------------------------------------- window

void frmAddEdit::Form_Activate() {
    ResizeEnable = true;
    if (FirstActivate) {
        FirstActivate = false;
        ui.txtViewEntire->hide();
        ui.cmdDone->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_editor.Enter();
        ui.mnuOperatorNotes->setChecked(false);
        ApplyMisc();
        SetWorkingCopyControls();
        ShowCaption();
        QApplication::restoreOverrideCursor();
        if (clsOptions::Instance().Misc.ProjectorResAutoDetect)
            AutoDetectProjectorRes();
        m_gauges->Check().SetFont(clsOptions::Instance().Look);
        ui.lblTextSize->setFont(m_gauges->Check().Font());
        SetLineWidthGauges();
        ui.txtSongName->setFocus();
        if (m_editor.SingleMode && m_editor.CurrentRecordId() != m_editor.SingleSongRecord) {
            // The console's song is not in its song file: hand back at once.
            ui.cmdDone->setEnabled(true);
            cmdDone_Click();
            return;
        }
    }
    ui.cmdDone->setEnabled(true);
}

void frmAddEdit::RecordLayout() {
    m_layout = RecordControlLayout(this);
}

void frmAddEdit::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (ResizeEnable)
        ResizeControls(this, InitialHeight, InitialWidth, m_layout);
    SetLineWidthGauges();
    ui.txtViewEntire->setGeometry(centralWidget()->rect());
}

void frmAddEdit::closeEvent(QCloseEvent* event) {
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    // The close box runs Done, which may keep the window open.
    event->ignore();
    cmdDone_Click();
}

bool frmAddEdit::eventFilter(QObject* watched, QEvent* event) {
    // The lyric box that watched is, or whose viewport it is.
    QPlainTextEdit* lyric = nullptr;
    for (QPlainTextEdit* box : {ui.txtStanzas, ui.txtRefrains, ui.txtBridges})
        if (watched == box || watched == box->viewport())
            lyric = box;
    if (lyric &&
        (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease)) {
        // The key or the click has moved the caret by now.
        CheckLineWidth(lyric);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* dropBox = lyric;
    if (!dropBox && qobject_cast<QLineEdit*>(widget) && widget != ui.txtZoom)
        dropBox = widget;
    if (dropBox) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // The box's own handling would move the caret under the mouse.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (drag->mimeData()->hasText() && dropBox->isEnabled())
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (dropBox->isEnabled() && DropText(dropBox, drop->mimeData()->text()))
                drop->acceptProposedAction();
            else
                drop->ignore();
            return true;
        }
        default:
            break;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        for (QPlainTextEdit* box : {ui.txtStanzas, ui.txtRefrains, ui.txtBridges})
            if (watched == box)
                m_focusMark = box;
    }
    if (watched == ui.txtSongName && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("*"))
        return true;
    if ((watched == ui.txtViewEntire || watched == ui.txtViewEntire->viewport()) &&
        (event->type() == QEvent::MouseButtonPress ||
         (event->type() == QEvent::KeyPress &&
          !static_cast<QKeyEvent*>(event)->text().trimmed().isEmpty()))) {
        ui.txtViewEntire->hide();
        return true;
    }
    if ((watched == ui.lstSpecificSong || watched == ui.txtZoom) &&
        event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstSpecificSong_DblClick();
            return true;
        }
    }
    if (EnterClicksButton(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void frmAddEdit::cmdDone_Click() {
    ui.txtViewEntire->hide();
    const bool single = m_editor.SingleMode;
    if (!m_editor.Done())
        return;
    MiscSettings& misc = clsOptions::Instance().Misc;
    WindowPlace(misc.AEWindowState, misc.AEWidth, misc.AEHEight, misc.AELeft, misc.AETop)
        .Save(this);
    clsOptions::Instance().SaveMisc();
    // The import window opens over this window as its own child.
    if (auto* import = findChild<frmIntegImport*>(QString(), Qt::FindDirectChildrenOnly))
        import->cmdClose_Click();
    hide();
    setWindowModality(Qt::NonModal);
    if (!single)
        emit Closed();
}

void frmAddEdit::mnuIntegImport_Click() {
    frmIntegImport::ShowFor(this, [this](const QString& id) { return IntegrityImport(id); });
}

bool frmAddEdit::IntegrityImport(const QString& id) {
    // The song is read whole before New Song, so a song that cannot be read
    // adds none. The editor stays enabled: the import runs without returning
    // to the event loop, so no input reaches it meanwhile, and disabling it
    // would take the focus from the import window it owns.
    const std::unique_ptr<JetSource> source = IntegrityDatabaseFile::Open();
    if (!source)
        return false;
    const std::optional<IntegritySong> song = IntegritySong::Read(*source, id);
    return song && m_editor.ImportSong(song->Record());
}

void frmAddEdit::cmdPlayOrder_Click() {
    // The window reads the song as it stands on screen.
    if (!m_editor.WriteBoxes())
        return;
    {
        frmPlayOrder window(m_editor, this);
        window.exec();
    }
    m_editor.DataEntered = true;
    activateWindow();
}

// ---------------------------------------------------------------- the picker

bool frmAddEdit::PickerShown() const {
    return !ui.lstSpecificSong->isHidden();
}

void frmAddEdit::cmdSpecificSong_Click() {
    if (!m_editor.WriteBoxes())
        return;
    FillPicker();
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui.cboSpecCategories, ui.txtZoom, ui.lstSpecificSong}) {
        control->show();
        control->raise();
    }
    ui.lstSpecificSong->setFocus();
}

void frmAddEdit::FillPicker() {
    const SongPickerRows rows = m_editor.PickerRows(ui.cboSpecCategories->currentData().toString());
    ui.lstSpecificSong->clear();
    ui.lstRecordIDs->clear();
    ui.lstSongNumber->clear();
    ui.txtZoom->clear();
    ui.lstSpecificSong->addItems(OneLines(rows.Titles));
    for (const QString& id : rows.RecordIds)
        WholeEntries::Add(*ui.lstRecordIDs, id);
    ui.lstSongNumber->addItems(OneLines(rows.SongNumbers));
    if (PickerShown())
        ui.lstSpecificSong->setFocus();
}

void frmAddEdit::HidePicker() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui.lstSpecificSong, ui.txtZoom, ui.cboSpecCategories})
        control->hide();
}

void frmAddEdit::FocusMoved(QWidget* from, QWidget* to) {
    // Another window taking the focus (a message box, another program)
    // leaves the picker as it is.
    if (!to || !PickerShown() || to->window() != this)
        return;
    if (from != ui.lstSpecificSong && from != ui.txtZoom)
        return;
    if (to == ui.lstSpecificSong || to == ui.txtZoom || to == ui.cboSpecCategories ||
        ui.cboSpecCategories->isAncestorOf(to))
        return;
    HidePicker();
}

void frmAddEdit::lstSpecificSong_DblClick() {
    const int row = ui.lstSpecificSong->currentRow();
    if (row < 0 || !ui.lstSpecificSong->item(row)->isSelected() || row >= ui.lstRecordIDs->count())
        return;
    ui.lstRecordIDs->setCurrentRow(row);
    const QString id = WholeEntries::Of(*ui.lstRecordIDs->item(row));
    HidePicker();
    m_editor.ChooseSong(id);
    ui.txtSongName->setFocus();
    ui.txtZoom->clear();
}

void frmAddEdit::HandOverSong(const QString& title, const QString& recordId) {
    ui.lstSpecificSong->clear();
    ui.lstRecordIDs->clear();
    ui.lstSpecificSong->addItem(OneLine(title));
    WholeEntries::Add(*ui.lstRecordIDs, recordId);
    ui.lstSpecificSong->setCurrentRow(0);
    lstSpecificSong_DblClick();
}

void frmAddEdit::TakeSearchedSong(const QString& title, const QString& recordId) {
    HandOverSong(title, recordId);
}

void frmAddEdit::mnuSearch_Click() {
    if (!m_editor.WriteBoxes())
        return;
    SongSearchWindow* search = SongSearchWindow::Load();
    if (!search)
        return;
    search->ShowFor(this, CurrentSongFileName(), this);
}

void frmAddEdit::mousePressEvent(QMouseEvent* event) {
    // A click on the window's background closes the picker.
    HidePicker();
    QMainWindow::mousePressEvent(event);
}

void frmAddEdit::cmdViewEntire_Click() {
    m_editor.FullScreenText().ShowIn(*ui.txtViewEntire);
    ui.txtViewEntire->setGeometry(centralWidget()->rect());
    ui.txtViewEntire->show();
    ui.txtViewEntire->raise();
    ui.txtViewEntire->setFocus();
}

void frmAddEdit::mnuCCLIImport_Click() {
    m_imports.ImportCCLIFiles();
}

void frmAddEdit::mnuSongSelect30Paste_Click() {
    m_imports.PasteSongSelect();
}

void frmAddEdit::mnuCopyQuick_Click() {
    m_printAndCopy.CopyQuick();
}

void frmAddEdit::mnuPrintSong_Click() {
    m_printAndCopy.PrintQuick();
    activateWindow();
}

void frmAddEdit::mnuFormattedCopy_Click() {
    m_printAndCopy.CopyFormatted();
}

void frmAddEdit::mnuPrintFormatted_Click() {
    m_printAndCopy.PrintFormatted();
}

void frmAddEdit::SongCopy_Click() {
    m_printAndCopy.SongCopy();
    ui.PasteSong->setEnabled(m_printAndCopy.CanPaste());
}

void frmAddEdit::CutSong_Click() {
    m_printAndCopy.CutSong();
    ui.PasteSong->setEnabled(m_printAndCopy.CanPaste());
}

void frmAddEdit::PasteSong_Click() {
    m_printAndCopy.PasteSong();
}

void frmAddEdit::mnuOperatorNotes_Click() {
    ToggleOperatorNotes(m_editor.Notes(), m_editor.MacroPlay(), this, ui.mnuOperatorNotes);
}

void frmAddEdit::OperatorNotesClosed() {
    ui.mnuOperatorNotes->setChecked(false);
}

void frmAddEdit::mnuVisualPrefs_Click() {
    OpenVisualPrefs(this, this);
}

// ---------------------------------------------------------------- settings

bool frmAddEdit::ShowCategories(const clsCategories& categories) {
    // Each category takes six texts: its name, then its five sub-categories.
    clsCategories texts = categories;
    const auto text = [&texts](int index) {
        texts.SetCategoryIndex(index);
        return texts.Category();
    };
    for (int k = 1; k <= 12; ++k) {
        QMenu* select = DefineMenus[k - 1];
        const QString name = text(6 * (k - 1));
        // A category name is shown on one line, cut.
        select->setTitle(OneLine(name));
        if (auto* main = select->findChild<QAction*>(QStringLiteral("mnuDefine%1Main").arg(k)))
            main->setText(OneLine(name) + QStringLiteral(" :"));
        for (int i = 1; i <= 5; ++i) {
            const QString entry = QStringLiteral("mnuDefine%1(%2)").arg(k).arg(i);
            if (auto* sub = select->findChild<QAction*>(entry)) {
                sub->setText(OneLine(text(6 * (k - 1) + i)));
                sub->setEnabled(name != clsCategories::NotDefined());
            }
        }
    }
    return true;
}

void frmAddEdit::ApplyGeneral(ControlLayout* fontSizes) {
    const clsOptions& options = clsOptions::Instance();
    OptionSetForm(options, this, fontSizes);
    // The part boxes grow with the window.
    const double size = WindowGrowth(this) * options.General.TextBoxFontSize;
    for (QPlainTextEdit* box : std::initializer_list<QPlainTextEdit*>{
             ui.txtBridges, ui.txtRefrains, ui.txtStanzas, ui.txtViewEntire})
        SetTextBoxFont(box, options.General, size);
    SetLyricBoxColors();
}

void frmAddEdit::mnuSpellRemoveWord_Click() {
    const std::optional<QString> word = Services::prompter().InputBox(
        QStringLiteral("Enter the word you want to remove from the spell checker's dictionary. "
                       "Note: words that must be capitalized should have an initial capital "
                       "letter (like 'Chicago'), while generic words that can be either "
                       "capitalized or not (like 'house') should be specified in lower case."),
        QStringLiteral("Remove word from spell check dictionary"));
    // Every box shares the one custom dictionary: the title box stands for all.
    if (word && !word->isEmpty())
        ui.txtSongName->RemoveWord(*word);
}

void frmAddEdit::MnuCheckSpellingNow_Click() {
    m_editor.MnuCheckSpellingNow();
    activateWindow();
}

SpellCheckDialog::Answer frmAddEdit::Ask(const Question& question) {
    return frmCheckSpelling::Load(this)->Ask(question);
}

void frmAddEdit::Finish() {
    // The spelling window opens over this window as its own child.
    if (auto* window = findChild<frmCheckSpelling*>(QString(), Qt::FindDirectChildrenOnly))
        window->Finish();
}

void frmAddEdit::ShowSpellCheckedBox() {
    if (m_spellRed) {
        m_spellRed->setPalette(m_spellRedPalette);
        m_spellRed = nullptr;
    }
    QWidget* box = nullptr;
    switch (m_editor.SpellCheckedBox()) {
    case SongEditor::SpellBox::None:
        return;
    case SongEditor::SpellBox::Title:
        box = ui.txtSongName;
        break;
    case SongEditor::SpellBox::Verse:
        box = ui.txtStanzas;
        break;
    case SongEditor::SpellBox::Chorus:
        box = ui.txtRefrains;
        break;
    case SongEditor::SpellBox::Bridge:
        box = ui.txtBridges;
        break;
    }
    m_spellRed = box;
    m_spellRedPalette = box->palette();
    QPalette red = box->palette();
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    box->setPalette(red);
    box->repaint();
}

void frmAddEdit::ApplyMisc() {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    ui.mnuAutoDeleteBlankLines->setChecked(misc.AutoDeleteBlankLines);
    ui.mnuOptionsRemoveSpaces->setChecked(misc.AutoDeleteSpaces);
    ui.mnuConfirmDelete->setChecked(misc.DeleteConfirmation);
    ui.mnuAutoDeleteCCLIImport->setChecked(misc.AutoDeleteCCLI);
    TickOne(WidthEntries(), int(LineWidthCheck::Widths().indexOf(misc.ProjectorWidth)));
    // While the width follows the projector's monitor the fixed widths wait.
    ui.mnuProjResAutoDetect->setChecked(misc.ProjectorResAutoDetect);
    for (QAction* entry : WidthEntries())
        entry->setEnabled(!misc.ProjectorResAutoDetect);
    ui.mnuSpellCheck->setChecked(misc.EnableAutoSpellCheck);
    for (QPlainTextEdit* box : {ui.txtStanzas, ui.txtRefrains, ui.txtBridges})
        box->setProperty("AutoSpellCheck", misc.EnableAutoSpellCheck);
    SetLineWidthGauges();
}

void frmAddEdit::PreviewLook(const WindowLook& look, LookChoice changed) {
    // The part boxes and the whole-song view grow with the window.
    PreviewOnCallingForm(this, look, changed, FontReach{WindowGrowth(this), true});
}
