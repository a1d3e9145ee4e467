#include "editor/frmAddEdit.h"

#include "core/ActivationHook.h"
#include "core/Dialogs.h"
#include "core/EnterKey.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MacroPlayState.h"
#include "core/OperatorNotesLink.h"
#include "core/frmAbout.h"
#include "core/frmNotice.h"
#include "editor/BoxText.h"
#include "editor/frmAutoBackup.h"
#include "editor/frmPlayOrder.h"
#include "editor/frmSelectCategory.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsMonitor.h"
#include "projector/clsProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "songs/clsCategories.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QWhatsThis>

namespace {
void SetBoxText(QPlainTextEdit* box, const QString& text) {
    if (FromBox(box->toPlainText()) != text)
        box->setPlainText(ForBox(text));
}
void SetBoxText(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}
} // namespace

frmAddEdit::frmAddEdit() {
    setupUi(this);
    SetFormBackdrop(this, FormBackdrop::Picture);
    CallOnActivation(
        this, [this] { Form_Activate(); }, [this] { return FirstActivate; });
    // The category box shows any stored text, listed or not, and takes no typing.
    cboCategories->lineEdit()->setReadOnly(true);
    cboCategories->setInsertPolicy(QComboBox::NoInsert);

    for (int k = 1; k <= 12; ++k) {
        QMenu* select = mnuDefine->addMenu(QString());
        select->setObjectName(QStringLiteral("mnuDefine%1Select").arg(k));
        QAction* main = select->addAction(QString());
        main->setObjectName(QStringLiteral("mnuDefine%1Main").arg(k));
        connect(main, &QAction::triggered, this, [this, k] { Editor.DefineCategory(6 * (k - 1)); });
        select->addSeparator();
        for (int i = 1; i <= 5; ++i) {
            QAction* sub = select->addAction(QString());
            sub->setObjectName(QStringLiteral("mnuDefine%1(%2)").arg(k).arg(i));
            sub->setEnabled(false);
            connect(sub, &QAction::triggered, this,
                    [this, k, i] { Editor.DefineCategory(6 * (k - 1) + i); });
        }
        DefineMenus.append(select);
    }

    // Every edit of a box goes to the rules; a refill by code does not.
    for (QLineEdit* box :
         {txtSongName, txtAuthor, txtDate, txtPublisher, txtKey, txtSongNumber, txtCCLIIDNumber})
        connect(box, &QLineEdit::textChanged, this, &frmAddEdit::BoxEdited);
    for (QPlainTextEdit* box : {txtStanzas, txtRefrains, txtBridges}) {
        connect(box, &QPlainTextEdit::textChanged, this, &frmAddEdit::BoxEdited);
        box->installEventFilter(this);
        // Clicks and drops reach the box's viewport.
        box->viewport()->installEventFilter(this);
    }
    for (QLineEdit* box :
         {txtAuthor, txtDate, txtPublisher, txtKey, txtSongNumber, txtCCLIIDNumber})
        box->installEventFilter(this);
    tmrLineTooLong = new QTimer(this);
    tmrLineTooLong->setObjectName(QStringLiteral("tmrLineTooLong"));
    tmrLineTooLong->setInterval(350);
    connect(tmrLineTooLong, &QTimer::timeout, this, &frmAddEdit::SetLyricBoxColors);
    connect(cboCategories, &QComboBox::currentTextChanged, this, &frmAddEdit::BoxEdited);
    txtSongName->installEventFilter(this);
    txtViewEntire->installEventFilter(this);
    txtViewEntire->viewport()->installEventFilter(this);
    for (QPushButton* button : centralWidget()->findChildren<QPushButton*>())
        button->installEventFilter(this);

    connect(&Editor, &SongEditor::BoxesShown, this, &frmAddEdit::ShowBoxes);
    connect(&Editor, &SongEditor::PartLabelsChanged, this, &frmAddEdit::ShowPartLabels);
    connect(&Editor, &SongEditor::CaptionChanged, this, &frmAddEdit::ShowCaption);
    connect(&Editor, &SongEditor::CategoryEntriesChanged, this, &frmAddEdit::ShowCategoryEntries);
    connect(&Editor, &SongEditor::EditorEnabledChanged, this, [this](bool enabled) {
        centralWidget()->setEnabled(enabled);
        menuBar()->setEnabled(enabled);
        if (QWidget* startup = FindForm(QStringLiteral("frmStartup")))
            if (auto* button = startup->findChild<QPushButton*>(QStringLiteral("cmdAddEdit")))
                button->setEnabled(enabled);
    });
    connect(&Editor, &SongEditor::SingleModeChanged, this, &frmAddEdit::SetSingleMode);
    connect(&Editor, &SongEditor::WorkingCopyChanged, this, &frmAddEdit::SetWorkingCopyControls);
    connect(&Editor, &SongEditor::SongNameFocusWanted, this, [this] {
        if (isEnabled())
            txtSongName->setFocus();
    });
    Editor.SetDialogParent(this);
    Editor.DefaultSongFileOffer = [this](const QString& fileName) {
        frmNotice* notice = frmNotice::Load(this);
        notice->setWindowTitle(QStringLiteral("Set default song file"));
        notice->lblMessage->setText(
            QStringLiteral("Would you like to make this song file the default song file? The "
                           "default song file is opened automatically by default upon entering "
                           "the Add/edit, Queue list, and Rozadid time windows. Click yes to "
                           "make ") +
            fileName + QStringLiteral(" the default song file."));
        notice->exec();
        const SongEditor::NoticeAnswer answer{notice->Answer == QLatin1String("Yes"),
                                              notice->chkKeepShowing->isChecked()};
        notice->Unload();
        return answer;
    };

    connect(cmdDone, &QPushButton::clicked, this, &frmAddEdit::cmdDone_Click);
    connect(cmdNewSong, &QPushButton::clicked, &Editor, &SongEditor::NewSong);
    connect(cmdFirstSong, &QPushButton::clicked, this,
            [this] { Editor.MoveSong(SongEditor::Move::First); });
    connect(cmdPrevSong, &QPushButton::clicked, this,
            [this] { Editor.MoveSong(SongEditor::Move::Previous); });
    connect(cmdNextSong, &QPushButton::clicked, this,
            [this] { Editor.MoveSong(SongEditor::Move::Next); });
    connect(cmdLastSong, &QPushButton::clicked, this,
            [this] { Editor.MoveSong(SongEditor::Move::Last); });
    const auto partButton = [this](QPushButton* button, SongEditor::Part part, int step,
                                   QPlainTextEdit* box) {
        connect(button, &QPushButton::clicked, this, [this, part, step, box] {
            Editor.MovePart(part, step);
            box->setFocus();
        });
    };
    partButton(cmdPreviousStanza, SongEditor::Part::Verse, -1, txtStanzas);
    partButton(cmdNextStanza, SongEditor::Part::Verse, 1, txtStanzas);
    partButton(cmdPreviousRefrain, SongEditor::Part::Chorus, -1, txtRefrains);
    partButton(cmdNextRefrain, SongEditor::Part::Chorus, 1, txtRefrains);
    partButton(cmdPreviousBridge, SongEditor::Part::Bridge, -1, txtBridges);
    partButton(cmdNextBridge, SongEditor::Part::Bridge, 1, txtBridges);
    connect(cmdViewEntire, &QPushButton::clicked, this, &frmAddEdit::cmdViewEntire_Click);
    connect(cmdSpecificSong, &QPushButton::clicked, this, &frmAddEdit::cmdSpecificSong_Click);
    connect(cboSpecCategories, &QComboBox::activated, this, &frmAddEdit::FillPicker);
    connect(lstSpecificSong, &QListWidget::itemDoubleClicked, this,
            &frmAddEdit::lstSpecificSong_DblClick);
    connect(txtZoom, &QLineEdit::textChanged, this, [this](const QString& text) {
        QStringList titles;
        QStringList numbers;
        for (int i = 0; i < lstSpecificSong->count(); ++i) {
            titles << lstSpecificSong->item(i)->text();
            numbers << (i < lstSongNumber->count() ? lstSongNumber->item(i)->text() : QString());
        }
        const int row = SelectListEntry(titles, numbers, text, lstSpecificSong->currentRow());
        if (row >= 0 && row != lstSpecificSong->currentRow())
            lstSpecificSong->setCurrentRow(row);
    });
    for (QWidget* picker : std::initializer_list<QWidget*>{lstSpecificSong, txtZoom})
        picker->installEventFilter(this);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &frmAddEdit::FocusMoved);
    connect(cmdPlayOrder, &QPushButton::clicked, this, &frmAddEdit::cmdPlayOrder_Click);
    WireMenus();

    // F5 and F6 step the part of the lyric box that last had the focus.
    const auto partKey = [this](Qt::Key key, int step) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            if (m_focusMark == txtStanzas)
                (step < 0 ? cmdPreviousStanza : cmdNextStanza)->click();
            else if (m_focusMark == txtRefrains)
                (step < 0 ? cmdPreviousRefrain : cmdNextRefrain)->click();
            else if (m_focusMark == txtBridges)
                (step < 0 ? cmdPreviousBridge : cmdNextBridge)->click();
        });
    };
    partKey(Qt::Key_F5, -1);
    partKey(Qt::Key_F6, 1);
    // Esc presses Done, the window's cancel button; an open full-screen view
    // or picker closes first.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (txtViewEntire->isVisible()) {
            txtViewEntire->hide();
        } else if (PickerShown()) {
            HidePicker();
            txtSongName->setFocus();
        } else if (cmdDone->isEnabled())
            cmdDone->click();
    });

    m_categoriesListener = clsCategories::Instance().AddListener(
        [this](const clsCategories& categories) { return ShowCategories(categories); });

    // Load.
    ResizeEnable = false;
    ScaleFormToScreen(this);
    InitialWidth = InnerWidthTwips(this);
    InitialHeight = InnerHeightTwips(this);
    txtViewEntire->setGeometry(centralWidget()->rect());
    SetWorkingCopyControls();
    FollowSettings(this, SettingsGroup::General,
                   [this](bool again) { ApplyGeneral(again ? &Layout : nullptr); });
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
    const auto notBuilt = [this](QAction* action, const char* what) {
        connect(action, &QAction::triggered, this,
                [this, what] { ShowNotBuilt(QString::fromLatin1(what)); });
    };
    on(mnuNew, [this] { Editor.NewSongFile(); });
    on(mnuOpen, [this] { Editor.Open(); });
    on(mnuSave, [this] { Editor.Save(); });
    on(mnuSaveAs, [this] { Editor.SaveAs(); });
    on(mnuSelectDefaultSongFile, [this] { Editor.SelectDefaultSongFile(); });
    on(mnuClearDefaultSongFile, [this] { Editor.ClearDefaultSongFile(); });
    on(mnuNewSong, [this] { cmdNewSong->click(); });
    on(menuDone, [this] { cmdDone->click(); });
    on(DeleteCurrentSong, [this] { Editor.DeleteCurrentSong(); });
    on(mnuEditPlayOrder, [this] { cmdPlayOrder->click(); });
    on(mnuViewFullScreen, [this] { cmdViewEntire->click(); });
    on(mnuOperatorNotes, [this] { mnuOperatorNotes_Click(); });
    on(mnuViewStats, [this] { Editor.ShowStats(); });
    on(mnuVisualPrefs, [this] { mnuVisualPrefs_Click(); });
    on(HelpContents, [this] { ShowHelpContents(this); });
    on(mnuAddEditHelp, [this] { ShowHelpTopic(this, QStringLiteral("AddEdit.html")); });
    on(mnuWhatsThis, [] { QWhatsThis::enterWhatsThisMode(); });
    on(mnuWebsite, [] { OpenWebSite(); });
    on(About, [this] { frmAbout::ShowAbout(this); });
    notBuilt(mnuCCLIImport, "CCLI lyric service import");
    notBuilt(mnuSongSelectImport, "Song Select import");
    notBuilt(mnuIntegrityImport, "Integrity import");
    notBuilt(mnuQuickPrint, "song printout");
    notBuilt(mnuSearch, "song search");
    // The three imports share one default category.
    on(mnuDefaultCategory, [this] {
        frmSelectCategory::Choose(Editor.CategoryEntries(), QStringLiteral("Normal"), this);
    });
    for (QAction* entry : {mnuDefaultImportCategory, mnuSelectDefSS30PasteCat})
        on(entry, [this] {
            frmSelectCategory::Choose(Editor.CategoryEntries(), QStringLiteral("Import"), this);
        });
    on(mnuOptionsAutoBackup, [this] { frmAutoBackup::ShowFor(this); });
    notBuilt(MnuCheckSpellingNow, "spelling check");
    notBuilt(mnuSpellRemoveWord, "custom dictionary editing");
    connect(mnuProjResAutoDetect, &QAction::triggered, this,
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
    toggle(mnuOptionsRemoveSpaces, &MiscSettings::AutoDeleteSpaces);
    toggle(mnuAutoDeleteBlankLines, &MiscSettings::AutoDeleteBlankLines);
    toggle(mnuConfirmDelete, &MiscSettings::DeleteConfirmation);
    toggle(mnuSpellCheck, &MiscSettings::EnableAutoSpellCheck);
    connect(mnuAutoDeleteCCLIImport, &QAction::triggered, this, [this](bool ticked) {
        if (ticked && Services::prompter().MsgBox(
                          QStringLiteral("Are you sure? With this option selected, your CCLI "
                                         "lyric Service text files will be permanently deleted "
                                         "as they are imported and cannot be recovered. Select "
                                         "yes to go ahead and enable this option."),
                          vbYesNo, QStringLiteral("Confirm autodelete")) != vbYes) {
            mnuAutoDeleteCCLIImport->setChecked(false);
            return;
        }
        clsOptions& options = clsOptions::Instance();
        options.Misc.AutoDeleteCCLI = ticked;
        options.SaveMisc();
    });
    const QList<QAction*> widths = {mnuProj640X480, mnuProj800X600, mnuProj1024X768,
                                    mnuProj1280X960, mnuProj1600X1200};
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
        return;
    }
    // Back to the fixed widths: the detected width stays chosen.
    options.SaveMisc();
    options.NotifyChanged(SettingsGroup::Misc);
}

void frmAddEdit::EditSingleSong(qint64 recordId) {
    Editor.SingleMode = true;
    Editor.SingleSongRecord = recordId;
    FirstActivate = true;
    show();
    activateWindow();
}

void frmAddEdit::AutoDetectProjectorRes() {
    clsOptions& options = clsOptions::Instance();
    const int width =
        LineWidthCheck::DetectedWidth(clsProjector::Instance().ProjectorMonitor()->Width());
    options.Set(&MiscSettings::ProjectorWidth, width);
    options.SaveMisc();
    // The menu shows the detected width with its entries waiting; the tick
    // of "Auto detect" is the window's, whatever the setting says.
    ApplyMisc();
    mnuProjResAutoDetect->setChecked(true);
    for (QAction* entry :
         {mnuProj640X480, mnuProj800X600, mnuProj1024X768, mnuProj1280X960, mnuProj1600X1200})
        entry->setEnabled(false);
}

void frmAddEdit::SetLineWidthGauges() {
    const int limit = clsOptions::Instance().Misc.ProjectorWidth;
    for (QProgressBar* gauge : {ProgressBarStanzas, ProgressBarRefrains, ProgressBarBridges}) {
        gauge->setMinimum(0);
        gauge->setMaximum(std::max(1, limit));
    }
}

QProgressBar* frmAddEdit::GaugeOf(const QPlainTextEdit* box) const {
    if (box == txtStanzas)
        return ProgressBarStanzas;
    if (box == txtRefrains)
        return ProgressBarRefrains;
    return ProgressBarBridges;
}

void frmAddEdit::CheckLineWidth(QPlainTextEdit* box) {
    const int limit = clsOptions::Instance().Misc.ProjectorWidth;
    const QString text = box->toPlainText();
    const int caret = box->textCursor().position();
    int width = 0;
    const bool tooLong = LineWidth.TooLong(text, caret, limit, &width);
    lblTextSize->setText(LineWidthCheck::CaretLine(text, caret));
    QProgressBar* gauge = GaugeOf(box);
    gauge->setValue(std::min(width, gauge->maximum()));
    if (!tooLong)
        return;
    QPalette p = box->palette();
    p.setColor(QPalette::Text, QColor(255, 0, 0));
    box->setPalette(p);
    if (!tmrLineTooLong->isActive())
        tmrLineTooLong->start();
}

bool frmAddEdit::DropText(QWidget* box, const QString& dropped) {
    if (dropped.isEmpty())
        return false;
    // The dropped text goes in at the caret, before any selection, whatever
    // point the mouse was released over; the selection's text follows it.
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        const int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        QString text = line->text();
        text.insert(at, dropped);
        line->setText(text);
        line->setCursorPosition(at + int(dropped.size()));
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

void frmAddEdit::ShowNotBuilt(const QString& what) {
    Services::prompter().MsgBox(
        QStringLiteral("The %1 is not built yet in this version of Canticorama.").arg(what),
        vbInformation, QStringLiteral("Not available yet"));
}

// ---------------------------------------------------------------- boxes

void frmAddEdit::ShowBoxes() {
    const SongBoxes& boxes = Editor.Boxes();
    m_filling = true;
    SetBoxText(txtSongName, boxes.SongName);
    SetBoxText(txtAuthor, boxes.Author);
    SetBoxText(txtDate, boxes.Date);
    SetBoxText(txtPublisher, boxes.Publisher);
    SetBoxText(txtKey, boxes.Key);
    SetBoxText(txtSongNumber, boxes.SongNumber);
    SetBoxText(txtCCLIIDNumber, boxes.CCLIIDNumber);
    SetBoxText(txtStanzas, boxes.Stanza);
    SetBoxText(txtRefrains, boxes.Refrain);
    SetBoxText(txtBridges, boxes.Bridge);
    if (cboCategories->currentText() != boxes.Category) {
        const int index = cboCategories->findText(boxes.Category, Qt::MatchExactly);
        cboCategories->setCurrentIndex(index);
        cboCategories->setEditText(boxes.Category);
    }
    m_filling = false;
}

void frmAddEdit::BoxEdited() {
    if (m_filling)
        return;
    SongBoxes boxes;
    boxes.SongName = txtSongName->text();
    boxes.Author = txtAuthor->text();
    boxes.Date = txtDate->text();
    boxes.Publisher = txtPublisher->text();
    boxes.Key = txtKey->text();
    boxes.SongNumber = txtSongNumber->text();
    boxes.CCLIIDNumber = txtCCLIIDNumber->text();
    boxes.Stanza = FromBox(txtStanzas->toPlainText());
    boxes.Refrain = FromBox(txtRefrains->toPlainText());
    boxes.Bridge = FromBox(txtBridges->toPlainText());
    boxes.Category = cboCategories->currentText();
    if (boxes.SongName != Editor.Boxes().SongName)
        OperatorNotesLink::Instance().SetCaption(QStringLiteral("Operator notes for: ") +
                                                 boxes.SongName);
    Editor.SetBoxes(boxes);
}

void frmAddEdit::ShowCategoryEntries() {
    m_filling = true;
    cboCategories->clear();
    cboCategories->addItems(Editor.CategoryEntries());
    // The picker's filter starts over on all songs.
    cboSpecCategories->clear();
    cboSpecCategories->addItem(QStringLiteral("All songs"));
    cboSpecCategories->addItems(Editor.CategoryEntries());
    cboSpecCategories->setCurrentIndex(0);
    m_filling = false;
    // Lists that are not shown are filled when the picker opens.
    if (PickerShown())
        FillPicker();
    // The song's own text comes back, listed or not, empty too.
    ShowBoxes();
    if (cboCategories->currentText() != Editor.Boxes().Category) {
        m_filling = true;
        cboCategories->setCurrentIndex(-1);
        cboCategories->setEditText(Editor.Boxes().Category);
        m_filling = false;
    }
}

void frmAddEdit::ShowPartLabels() {
    lblBridge->setText(QStringLiteral("Bridge %1").arg(Editor.CurrentBridge));
    lblRefrain->setText(QStringLiteral("Chorus %1").arg(Editor.CurrentChorus));
    lblStanza->setText(QStringLiteral("Verse %1").arg(Editor.CurrentVerse));
}

void frmAddEdit::ShowCaption() {
    setWindowTitle(Editor.Caption());
}

void frmAddEdit::SetLyricBoxColors() {
    const GeneralSettings& general = clsOptions::Instance().General;
    for (QPlainTextEdit* box : {txtBridges, txtStanzas, txtRefrains}) {
        QPalette p = box->palette();
        p.setColor(QPalette::Text, general.UseWindowsDefaults
                                       ? QApplication::palette().color(QPalette::Text)
                                       : ColorFromValue(general.TextBoxTextColor));
        box->setPalette(p);
    }
}

// ---------------------------------------------------------------- enabling

void frmAddEdit::SetWorkingCopyControls() {
    const bool open = Editor.HasWorkingCopy();
    const bool single = Editor.SingleMode;
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtSongName, txtAuthor, txtDate, txtPublisher, txtKey, txtSongNumber, txtCCLIIDNumber,
             cboCategories, txtStanzas, txtRefrains, txtBridges, cmdPreviousStanza, cmdNextStanza,
             cmdPreviousRefrain, cmdNextRefrain, cmdPreviousBridge, cmdNextBridge, cmdPlayOrder,
             cmdViewEntire})
        control->setEnabled(open);
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmdNextSong, cmdPrevSong, cmdLastSong, cmdFirstSong,
                                         cmdNewSong, cmdSpecificSong, cboSpecCategories})
        control->setEnabled(open && !single);
    for (QAction* action : {mnuSave, mnuSaveAs, mnuNewSong, mnuCCLIImport, mnuSongSelectImport,
                            mnuIntegrityImport, mnuQuickPrint, DeleteCurrentSong, mnuEditPlayOrder,
                            mnuSearch, mnuViewFullScreen, mnuOperatorNotes, mnuViewStats})
        action->setEnabled(open);
    mnuSearch->setEnabled(open && !single);
    for (QMenu* menu : {mnuFile, mnuEdit, mnuCategories, mnuOptions, mnuView})
        menu->menuAction()->setEnabled(!single);
}

void frmAddEdit::SetSingleMode(bool single) {
    if (single) {
        HidePicker();
        lstSpecificSong->clear();
        lstRecordIDs->clear();
        lstSongNumber->clear();
    }
    SetWorkingCopyControls();
}

// ---------------------------------------------------------------- window

void frmAddEdit::Form_Activate() {
    ResizeEnable = true;
    if (FirstActivate) {
        FirstActivate = false;
        txtViewEntire->hide();
        cmdDone->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Editor.Enter();
        mnuOperatorNotes->setChecked(false);
        ApplyMisc();
        SetWorkingCopyControls();
        ShowCaption();
        QApplication::restoreOverrideCursor();
        if (clsOptions::Instance().Misc.ProjectorResAutoDetect)
            AutoDetectProjectorRes();
        LineWidth.SetFont(clsOptions::Instance().Look);
        lblTextSize->setFont(LineWidth.Font());
        SetLineWidthGauges();
        txtSongName->setFocus();
        if (Editor.SingleMode && Editor.CurrentRecordId() != Editor.SingleSongRecord) {
            // The console's song is not in its song file: hand back at once.
            cmdDone->setEnabled(true);
            cmdDone_Click();
            return;
        }
    }
    cmdDone->setEnabled(true);
}

void frmAddEdit::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (ResizeEnable)
        ResizeControls(this, InitialHeight, InitialWidth, Layout);
    SetLineWidthGauges();
    txtViewEntire->setGeometry(centralWidget()->rect());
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
    for (QPlainTextEdit* box : {txtStanzas, txtRefrains, txtBridges})
        if (watched == box || watched == box->viewport())
            lyric = box;
    if (lyric &&
        (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease)) {
        // The key or the click has moved the caret by now.
        CheckLineWidth(lyric);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* dropBox = lyric;
    if (!dropBox && qobject_cast<QLineEdit*>(widget) && widget != txtZoom)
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
        for (QPlainTextEdit* box : {txtStanzas, txtRefrains, txtBridges})
            if (watched == box)
                m_focusMark = box;
    }
    if (watched == txtSongName && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("*"))
        return true;
    if ((watched == txtViewEntire || watched == txtViewEntire->viewport()) &&
        (event->type() == QEvent::MouseButtonPress ||
         (event->type() == QEvent::KeyPress &&
          !static_cast<QKeyEvent*>(event)->text().trimmed().isEmpty()))) {
        txtViewEntire->hide();
        return true;
    }
    if ((watched == lstSpecificSong || watched == txtZoom) && event->type() == QEvent::KeyPress) {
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
    txtViewEntire->hide();
    const bool single = Editor.SingleMode;
    if (!Editor.Done())
        return;
    MiscSettings& misc = clsOptions::Instance().Misc;
    const int state = FormWindowState(this);
    if (state == 0) {
        const FormGeometry g = SavedFormGeometry(this);
        misc.AEHEight = g.height;
        misc.AEWidth = g.width;
        misc.AETop = g.top;
        misc.AELeft = g.left;
    }
    if (state != 1)
        misc.AEWindowState = qint16(state);
    clsOptions::Instance().SaveMisc();
    hide();
    if (!single)
        emit Closed();
}

void frmAddEdit::cmdPlayOrder_Click() {
    // The window reads the song as it stands on screen.
    if (!Editor.WriteBoxes())
        return;
    {
        frmPlayOrder window(Editor, this);
        window.exec();
    }
    Editor.DataEntered = true;
    activateWindow();
}

// ---------------------------------------------------------------- the picker

bool frmAddEdit::PickerShown() const {
    return !lstSpecificSong->isHidden();
}

void frmAddEdit::cmdSpecificSong_Click() {
    if (!Editor.WriteBoxes())
        return;
    FillPicker();
    for (QWidget* control :
         std::initializer_list<QWidget*>{cboSpecCategories, txtZoom, lstSpecificSong}) {
        control->show();
        control->raise();
    }
    lstSpecificSong->setFocus();
}

void frmAddEdit::FillPicker() {
    const SongPickerRows rows = Editor.PickerRows(cboSpecCategories->currentText());
    lstSpecificSong->clear();
    lstRecordIDs->clear();
    lstSongNumber->clear();
    txtZoom->clear();
    lstSpecificSong->addItems(rows.Titles);
    lstRecordIDs->addItems(rows.RecordIds);
    lstSongNumber->addItems(rows.SongNumbers);
    if (PickerShown())
        lstSpecificSong->setFocus();
}

void frmAddEdit::HidePicker() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{lstSpecificSong, txtZoom, cboSpecCategories})
        control->hide();
}

void frmAddEdit::FocusMoved(QWidget* from, QWidget* to) {
    // Another window taking the focus (a message box, another program)
    // leaves the picker as it is.
    if (!to || !PickerShown() || to->window() != this)
        return;
    if (from != lstSpecificSong && from != txtZoom)
        return;
    if (to == lstSpecificSong || to == txtZoom || to == cboSpecCategories ||
        cboSpecCategories->isAncestorOf(to))
        return;
    HidePicker();
}

void frmAddEdit::lstSpecificSong_DblClick() {
    const int row = lstSpecificSong->currentRow();
    if (row < 0 || !lstSpecificSong->item(row)->isSelected() || row >= lstRecordIDs->count())
        return;
    lstRecordIDs->setCurrentRow(row);
    const QString id = lstRecordIDs->item(row)->text();
    HidePicker();
    Editor.ChooseSong(id);
    txtSongName->setFocus();
    txtZoom->clear();
}

void frmAddEdit::HandOverSong(const QString& title, const QString& recordId) {
    lstSpecificSong->clear();
    lstRecordIDs->clear();
    lstSpecificSong->addItem(title);
    lstRecordIDs->addItem(recordId);
    lstSpecificSong->setCurrentRow(0);
    lstSpecificSong_DblClick();
}

void frmAddEdit::mousePressEvent(QMouseEvent* event) {
    // A click on the window's background closes the picker.
    HidePicker();
    QMainWindow::mousePressEvent(event);
}

void frmAddEdit::cmdViewEntire_Click() {
    txtViewEntire->setPlainText(ForBox(Editor.FullScreenText()));
    txtViewEntire->setGeometry(centralWidget()->rect());
    txtViewEntire->show();
    txtViewEntire->raise();
    txtViewEntire->setFocus();
}

void frmAddEdit::mnuOperatorNotes_Click() {
    OperatorNotesLink& notes = OperatorNotesLink::Instance();
    if (MacroPlayState::MacroPlaying()) {
        mnuOperatorNotes->setChecked(notes.IsShown());
        Services::prompter().MsgBox(
            QStringLiteral("Can't view operator notes window while a macro is playing."),
            vbInformation, QStringLiteral("Macro is playing"));
        return;
    }
    if (!OperatorNotesLink::Installed()) {
        mnuOperatorNotes->setChecked(false);
        ShowNotBuilt(QStringLiteral("operator notes window"));
        return;
    }
    if (notes.IsShown()) {
        mnuOperatorNotes->setChecked(false);
        notes.Hide();
        return;
    }
    mnuOperatorNotes->setChecked(true);
    notes.Show();
    activateWindow();
}

void frmAddEdit::mnuVisualPrefs_Click() {
    QWidget* prefs = LoadForm(QStringLiteral("frmGeneralOptions"));
    if (!prefs) {
        ShowNotBuilt(QStringLiteral("visual preferences window"));
        return;
    }
    prefs->setProperty("CallingForm", objectName());
    if (auto* dialog = qobject_cast<QDialog*>(prefs))
        dialog->exec();
    else
        prefs->show();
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
        select->setTitle(name);
        if (auto* main = select->findChild<QAction*>(QStringLiteral("mnuDefine%1Main").arg(k)))
            main->setText(name + QStringLiteral(" :"));
        for (int i = 1; i <= 5; ++i) {
            const QString entry = QStringLiteral("mnuDefine%1(%2)").arg(k).arg(i);
            if (auto* sub = select->findChild<QAction*>(entry)) {
                sub->setText(text(6 * (k - 1) + i));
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
    for (QPlainTextEdit* box : {txtBridges, txtRefrains, txtStanzas, txtViewEntire})
        SetTextBoxFont(box, options.General, size);
    SetLyricBoxColors();
}

void frmAddEdit::ApplyMisc() {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    mnuAutoDeleteBlankLines->setChecked(misc.AutoDeleteBlankLines);
    mnuOptionsRemoveSpaces->setChecked(misc.AutoDeleteSpaces);
    mnuConfirmDelete->setChecked(misc.DeleteConfirmation);
    mnuAutoDeleteCCLIImport->setChecked(misc.AutoDeleteCCLI);
    TickOne({mnuProj640X480, mnuProj800X600, mnuProj1024X768, mnuProj1280X960, mnuProj1600X1200},
            int(LineWidthCheck::Widths().indexOf(misc.ProjectorWidth)));
    // While the width follows the projector's monitor the fixed widths wait.
    mnuProjResAutoDetect->setChecked(misc.ProjectorResAutoDetect);
    for (QAction* entry :
         {mnuProj640X480, mnuProj800X600, mnuProj1024X768, mnuProj1280X960, mnuProj1600X1200})
        entry->setEnabled(!misc.ProjectorResAutoDetect);
    mnuSpellCheck->setChecked(misc.EnableAutoSpellCheck);
    for (QPlainTextEdit* box : {txtStanzas, txtRefrains, txtBridges})
        box->setProperty("AutoSpellCheck", misc.EnableAutoSpellCheck);
    SetLineWidthGauges();
}
