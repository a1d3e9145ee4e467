/*
 * Shows the verse window and turns its Qt signals and events into calls on three helpers: m_steps
 * for the text and the passage, m_panel for the display options and m_projection for putting text
 * up. Their state comes back through the Show functions here, which write it into the controls.
 * m_filling is raised while lists are filled, so that handlers ignore what the code itself sets. A
 * changed text restarts tmrTextAhead, and the pause after typing has the page composed ahead. Init
 * sets up a mode and may run again on the same window; a window that closes is deleted.
 */
#include "verses/frmBVerse.h"

#include "core/BoxText.h"
#include "core/Dialogs.h"
#include "core/FormLook.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/PathsAndLines.h"
#include "core/WholeEntries.h"
#include "core/frmAbout.h"
#include "platform/LongLines.h"
#include "projector/ColorNumber.h"
#include "projector/LineWidthCheck.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "verses/BibleVersions.h"
#include "verses/NumberListView.h"
#include "verses/VerseKeypad.h"
#include "verses/VerseMeasurer.h"
#include "verses/clsBVerse.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QShortcutEvent>
#include <QWhatsThis>
#include <utility>

namespace {

// ProgressBar1 counts in twips, 1440 to the inch and so 15 to a pixel at 96 pixels per inch. Its
// maximum and its value are both multiplied by this, so they compare as pixels would.
constexpr int TwipsPerPixel = 15;

// A box lists its entries as one line each, cut, and keeps them whole.
void Fill(QComboBox* box, const PassageBoxes::Box& state) {
    // Refills only when the entries differ, in number or in one whole text, because the boxes are
    // shown again after each choice and each key typed. An unchanged box keeps its list, and just
    // its index and text are set.
    if (box->count() != state.entries.size() || [&] {
            for (int i = 0; i < box->count(); ++i)
                if (box->itemData(i).toString() != state.entries[i])
                    return true;
            return false;
        }()) {
        box->clear();
        for (const QString& entry : state.entries)
            WholeEntries::Add(*box, entry);
    }
    // The index goes first: choosing an entry writes its text into the edit line, which would
    // replace a text typed halfway.
    box->setCurrentIndex(state.index);
    box->setEditText(state.text);
}

} // namespace

frmBVerse::frmBVerse(VersePanelConsole& panelConsole, VerseConsole& console, QueueVerseItems& queue,
                     PresentationLink& slides, QWidget* parent)
    : QMainWindow(parent), m_steps(*this, clsBVerse::Instance(), BibleVersions::Folder()),
      m_panel(*this, clsBVerse::Instance(), panelConsole),
      m_projection(*this, m_steps, clsBVerse::Instance(), console, queue, slides) {
    ui.setupUi(this);
    SetWhatsThisTexts(this);
    // Taken before any mode moves the box; ShowMode works out each mode's place from this one, so
    // changing modes back and forth adds up no shifts.
    m_verseBoxPlace = ui.txtVerse->geometry();
    setObjectName(QStringLiteral("frmBVerse"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog of a fixed size: a title bar with its close box alone; each
    // mode then sets the height it fixes (ShowMode).
    SetFixedDialogFrame(this);
    setFixedSize(size());
    // How long the verse text stays red after the caret's line was found too wide
    // (MeasureCaretLine); Timer1_Timer then puts the colour back.
    Timer1.setInterval(350);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Each key typed would make the worker start a page anew; a short pause
    // leaves it one page to compose, long before Project is reached.
    tmrTextAhead.setInterval(150);
    tmrTextAhead.setSingleShot(true);
    // A page that waits for its picture is named again at the next pause.
    connect(&tmrTextAhead, &QTimer::timeout, this, [this] {
        if (!m_projection.ComposeAhead())
            tmrTextAhead.start();
    });
    connect(&m_steps, &VerseWindow::VerseTextChanged, this, [this] {
        m_projection.DecodeAhead();
        tmrTextAhead.start();
    });

    connect(ui.txtVerse, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_filling)
            m_steps.txtVerse_Change(VerseText());
    });
    // A drop on the text arrives at the viewport, the focus at the box itself, so both are
    // watched.
    ui.txtVerse->installEventFilter(this);
    ui.txtVerse->viewport()->installEventFilter(this);
    // Every other control that takes the focus closes the search results.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.chkAutoClose, ui.cmdCancel, ui.cmdClearText, ui.cmdFormat, ui.cmdLoad,
             ui.cmdProject, ui.cmdSave, ui.cmdOptions, ui.cboVersion, ui.cboFrom, ui.cboFromChapter,
             ui.cboFromVerse, ui.cmdGo, ui.txtSearch, ui.lstResults})
        w->installEventFilter(this);
    connect(ui.txtVerse, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { MeasureCaretLine(); });
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(ui.cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(ui.cmdClearText, &QPushButton::clicked, this, [this] { m_steps.cmdClearText_Click(); });
    connect(ui.cmdFormat, &QPushButton::clicked, this, [this] { m_steps.cmdFormat_Click(); });
    connect(ui.cmdLoad, &QPushButton::clicked, this, [this] { m_steps.cmdLoad_Click(); });
    connect(ui.cmdSave, &QPushButton::clicked, this, [this] { m_steps.cmdSave_Click(); });
    connect(ui.cmdProject, &QPushButton::clicked, this, [this] { cmdProject_Click(); });
    connect(ui.cmdOptions, &QPushButton::clicked, this, [this] { cmdOptions_Click(); });
    connect(ui.cmdGo, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
    connect(ui.cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(ui.txtSearch, &QLineEdit::returnPressed, this, [this] { cmdSearch_Click(); });
    // Arrow keys through the list pick each line in turn.
    connect(ui.lstResults, &QListWidget::currentRowChanged, this, [this] { lstResults_Click(); });
    // A click on the line already current changes no row, so this signal lets the same line be
    // picked again.
    connect(ui.lstResults, &QListWidget::itemClicked, this, [this] { lstResults_Click(); });
    connect(ui.cboSelectSpontText, &QComboBox::activated, this,
            [this](int index) { cboSelectSpontText_Click(index); });
    connect(ui.chkAutoClose, &QCheckBox::clicked, this, [this] { chkAutoClose_Click(); });
    connect(ui.chkNewLineEachVerse, &QCheckBox::clicked, this,
            [this] { chkNewLineEachVerse_Click(); });
    connect(ui.chkVerseNumbers, &QCheckBox::clicked, this, [this] { chkVerseNumbers_Click(); });
    connect(ui.mnuHelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui.mnuBibleVerseHelp, &QAction::triggered, this, [this] {
        ShowHelpTopic(this, m_steps.BverseMode == 4 ? QStringLiteral("Spontaneous.html")
                                                    : QStringLiteral("Bverse.html"));
    });
    connect(ui.mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.mnuHelpAbout, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
    // The chapter and verse lists find a number typed digit by digit.
    for (QComboBox* box : {ui.cboFromChapter, ui.cboFromVerse, ui.cboToChapter, ui.cboToVerse})
        box->setView(new NumberListView(box));
    Connect(ui.cboVersion, &PassageBoxes::cboVersion_Click, &PassageBoxes::cboVersion_Change);
    Connect(ui.cboFrom, &PassageBoxes::cboFrom_Click, &PassageBoxes::cboFrom_Change);
    Connect(ui.cboFromChapter, &PassageBoxes::cboFromChapter_Click,
            &PassageBoxes::cboFromChapter_Change);
    Connect(ui.cboFromVerse, &PassageBoxes::cboFromVerse_Click, &PassageBoxes::cboFromVerse_Change);
    Connect(ui.cboTo, &PassageBoxes::cboTo_Click, &PassageBoxes::cboTo_Change);
    Connect(ui.cboToChapter, &PassageBoxes::cboToChapter_Click, &PassageBoxes::cboToChapter_Change);
    Connect(ui.cboToVerse, &PassageBoxes::cboToVerse_Click, &PassageBoxes::cboToVerse_Change);

    ConnectPanel();

    FollowSettings(this, SettingsGroup::General, [this](bool) { ApplySettings(); });
    // Load calls back into ShowBoxes and ShowVerseText, so the controls and their connections must
    // be in place by now.
    m_steps.Load();
    ui.mnuFile->menuAction()->setVisible(false);
    // The mode is handed over as a function, since Init can change it after the keypad is made.
    new VerseKeypad(*this, console, [this] { return m_steps.BverseMode == 1; });
}

frmBVerse::~frmBVerse() = default;

// Ties a box to its two handlers: a choice goes to click with its index, a typed text to change.
// Both end in ShowBoxes, because the handlers change the state in m_steps.Boxes and the controls
// show it only once they are filled from it.
void frmBVerse::Connect(QComboBox* box, void (PassageBoxes::*click)(int),
                        void (PassageBoxes::*change)(const QString&)) {
    // activated comes for every choice, also of the entry already chosen.
    connect(box, &QComboBox::activated, this, [this, click](int index) {
        if (m_filling)
            return;
        (m_steps.Boxes.*click)(index);
        ShowBoxes();
    });
    connect(box->lineEdit(), &QLineEdit::textEdited, this,
            [this, box, change](const QString& text) {
                if (m_filling)
                    return;
                (m_steps.Boxes.*change)(text);
                ShowBoxes();
                // The entry typed toward shows whole with its untyped rest
                // selected, so the next key goes on with the name; a key
                // that led nowhere leaves it all selected, to be typed over.
                // What was typed toward it is the end of the text typed (a
                // second book typed after the first's whole name).
                QLineEdit* edit = box->lineEdit();
                const QString shown = edit->text();
                // Looks for the longest end of the typed text that begins what the box now shows.
                // With "Joh" typed and "John" shown it stays 3, and setSelection(4, -1) selects
                // the "n" with the caret before it. With "GenesisEx" typed and "Exodus" shown it
                // shrinks from 9 to 2, and "odus" is selected. With nothing in common it ends at
                // 0.
                qsizetype toward = text.size();
                while (toward > 0 && !shown.startsWith(text.right(toward), Qt::CaseInsensitive))
                    --toward;
                if (toward > 0)
                    edit->setSelection(int(shown.size()), int(toward - shown.size()));
                else
                    edit->selectAll();
            });
}

// The ticks are set by setChecked, which raises no clicked signal, so the handlers that store a
// tick do not write the settings back.
void frmBVerse::ApplySettings() {
    const clsOptions& o = clsOptions::Instance();
    OptionSetForm(o, this);
    const bool spelling = o.Misc.EnableAutoSpellCheck;
    ui.txtVerse->SetAutoSpellCheck(spelling);
    ui.txtSearch->SetAutoSpellCheck(spelling);
    ui.chkAutoClose->setChecked(o.Misc.CloseBverseWindow);
    ui.chkNewLineEachVerse->setChecked(o.Misc.NewLineEachVerse);
    ui.chkVerseNumbers->setChecked(o.Misc.IncludeVerseNumbers);
}

void frmBVerse::Init(int mode) {
    const int width = clsOptions::Instance().Misc.ProjectorWidth;
    // The bar's full length is the projector's width less 100 pixels, with 800 standing in for a
    // width of 0 or less: 1024 gives 924 * 15 = 13860, and 0 gives 700 * 15 = 10500. qMax keeps
    // the maximum above 0 for a width of 100 or less, as a bar without a range has nothing to
    // show.
    ui.ProgressBar1->setMaximum(qMax(1, (width > 0 ? width : 800) - 100) * TwipsPerPixel);
    ui.ProgressBar1->setValue(1);
    // Hidden ahead of m_steps.Init, whose ShowMode then has the last word on which of the window's
    // controls show in this mode.
    m_panel.HidePanel();
    m_steps.Init(mode);
    if (mode == 4)
        m_projection.LoadSpontTextList();
    m_panel.ShowDisplayOptions();
}

// A read-only box shows a text cut, so what it holds is a part and the whole text stands in
// m_whole. Reading the box then would put the cut text in place of the whole one.
QString frmBVerse::VerseText() const {
    if (ui.txtVerse->isReadOnly())
        return m_whole;
    return FromBox(ui.txtVerse->toPlainText());
}

void frmBVerse::SetVerseText(const QString& text) {
    m_steps.SetVerseText(text);
}

void frmBVerse::ShowVerseText(const ShownText& shown, const QString& whole) {
    // m_whole and the read-only state are set before ShowIn, because the box's textChanged then
    // runs VerseText(), which picks its source by both.
    m_whole = shown.Cut() ? whole : QString();
    ui.txtVerse->setReadOnly(shown.Cut());
    shown.ShowIn(*ui.txtVerse);
}

void frmBVerse::FocusVerseText() {
    ui.txtVerse->setFocus();
}

void frmBVerse::ShowResults(const QStringList& lines) {
    // Clearing and adding can move the current row, and currentRowChanged would take that for a
    // pick; the flag makes lstResults_Click return.
    m_filling = true;
    ui.lstResults->clear();
    for (const QString& line : lines)
        WholeEntries::Add(*ui.lstResults, line);
    m_filling = false;
    ui.lstResults->show();
    ui.lstResults->raise();
    // The focus comes last: a hidden list cannot take it, and once the list has it, losing it
    // hides the list again (eventFilter).
    ui.lstResults->setFocus();
}

void frmBVerse::HideResults() {
    ui.lstResults->hide();
}

// Clears m_filling at its end instead of restoring it, so it must not be called from inside
// another fill.
void frmBVerse::ShowBoxes() {
    m_filling = true;
    const PassageBoxes& b = m_steps.Boxes;
    Fill(ui.cboVersion, b.Version);
    Fill(ui.cboFrom, b.From);
    Fill(ui.cboFromChapter, b.FromChapter);
    Fill(ui.cboFromVerse, b.FromVerse);
    Fill(ui.cboTo, b.To);
    Fill(ui.cboToChapter, b.ToChapter);
    Fill(ui.cboToVerse, b.ToVerse);
    m_filling = false;
}

void frmBVerse::ShowMode() {
    const int mode = m_steps.BverseMode;
    const bool verse = VerseWindow::IsVerseMode(mode);
    setWindowTitle(verse ? QStringLiteral("Bible verse") : QStringLiteral("Spontaneous text"));
    ui.mnuBibleVerseHelp->setText(verse ? QStringLiteral("&Bible verse help...")
                                        : QStringLiteral("Spontaneous song text help..."));
    ui.cmdProject->setText(mode == 2 || mode == 5 ? QStringLiteral("&Done")
                                                  : QStringLiteral("&Project"));
    ui.cmdClose->setText(mode == 2 || mode == 5 ? QStringLiteral("Ca&ncel")
                                                : QStringLiteral("Clos&e"));
    ui.cmdCancel->setVisible(!verse);
    ui.Label1->setText(
        verse ? QStringLiteral("Drag and drop Bible verse text into the box below,\nor select "
                               "passage at bottom and click 'Select'.")
              : QStringLiteral("Enter spontaneous song text into the box below,\nor select a "
                               "previous text."));
    for (QWidget* w : {static_cast<QWidget*>(ui.cmdOptions), static_cast<QWidget*>(ui.cmdLoad),
                       static_cast<QWidget*>(ui.cmdSave)})
        w->setVisible(verse);
    // Spontaneous text: the history list above the box, which moves down
    // under it.
    ui.cboSelectSpontText->setVisible(!verse);
    QRect box = m_verseBoxPlace;
    if (!verse) {
        const QRect list = ui.cboSelectSpontText->geometry();
        // The box starts 5/4 of the list's height below the list's top and gives up 3/2 of that
        // height. For a list at 40 that is 24 high and a box 300 high, the box starts at 70 and is
        // 264 high. setTop moves the top edge and keeps the bottom, so the height is set after it.
        box.setTop(list.top() + list.height() * 5 / 4);
        box.setHeight(m_verseBoxPlace.height() - list.height() * 3 / 2);
    }
    ui.txtVerse->setGeometry(box);
    // Spontaneous text ends under the buttons: the passage, the search and
    // the second Close go, also where a window manager keeps the window
    // taller than asked.
    for (QWidget* w : PassageControls())
        w->setVisible(verse);
    // The results list is not among PassageControls, as a search shows it and not the mode, so it
    // is hidden separately.
    if (!verse)
        HideResults();
    const int bottom = verse ? ui.cmdClose->geometry().bottom() : ui.cmdCancel->geometry().bottom();
    // The window is as tall as its mode: the new height becomes its only
    // one at once, before the resize, which the last mode's least height
    // would otherwise hold up.
    const int height = bottom + 8 + menuBar()->sizeHint().height();
    ui.centralwidget->setMinimumHeight(bottom + 8);
    setFixedHeight(height);
    resize(width(), height);
}

// The controls shown in the verse modes and hidden in spontaneous text; one placed below the text
// box but left out of this list would stay in view there.
QList<QWidget*> frmBVerse::PassageControls() const {
    return {ui.Line1,      ui.lblVersion,      ui.cboVersion,     ui.chkNewLineEachVerse,
            ui.lblFrom,    ui.cboFrom,         ui.cboFromChapter, ui.cboFromVerse,
            ui.cmdGo,      ui.lblTo,           ui.cboTo,          ui.cboToChapter,
            ui.cboToVerse, ui.chkVerseNumbers, ui.Line1_1,        ui.lblSearch,
            ui.txtSearch,  ui.cmdSearch,       ui.cmdClose};
}

// The flag tells closeEvent that the decision to close has been made, so the close passes without
// a question.
void frmBVerse::Unload() {
    m_unloading = true;
    close();
}

void frmBVerse::cmdCancel_Click() {
    m_steps.cmdCancel_Click();
}

void frmBVerse::cmdProject_Click() {
    // What goes up now is let go once it is up.
    tmrTextAhead.stop();
    m_projection.cmdProject_Click();
}

void frmBVerse::cmdPreview_Click() {
    m_projection.cmdPreview_Click(m_panel.OptionsChanged);
}

// index counts the prompt as 0. Setting the list back to 0 by code does not raise activated, so it
// does not come back here as a pick.
void frmBVerse::cboSelectSpontText_Click(int index) {
    m_projection.cboSelectSpontText_Click(index);
    // The list goes back to its prompt for the next pick.
    ui.cboSelectSpontText->setCurrentIndex(0);
    FocusVerseText();
}

void frmBVerse::ShowSpontTextList(const QStringList& entries) {
    m_filling = true;
    ui.cboSelectSpontText->clear();
    // The prompt must stay the first item: it takes index 0 and puts entry i at index i + 1.
    ui.cboSelectSpontText->addItem(VerseProjection::SpontTextPrompt());
    ui.cboSelectSpontText->addItems(OneLines(entries));
    ui.cboSelectSpontText->setCurrentIndex(0);
    m_filling = false;
}

void frmBVerse::cmdOptions_Click() {
    m_panel.cmdOptions_Click();
}

void frmBVerse::cmdGo_Click() {
    m_steps.cmdGo_Click(ui.chkNewLineEachVerse->isChecked(), ui.chkVerseNumbers->isChecked());
}

void frmBVerse::cmdSearch_Click() {
    m_steps.cmdSearch_Click(ui.txtSearch->text());
}

void frmBVerse::lstResults_Click() {
    if (m_filling)
        return;
    const QListWidgetItem* item = ui.lstResults->currentItem();
    m_steps.lstResults_Click(item ? WholeEntries::Of(*item) : QString(),
                             ui.chkNewLineEachVerse->isChecked(), ui.chkVerseNumbers->isChecked());
    // The list stays open for the next pick.
    if (item) {
        // A pick that fetches its passage moves the focus to the verse box, and the focus leaving
        // the list hides it; it is therefore put up again and takes the focus back.
        ui.lstResults->show();
        ui.lstResults->raise();
        ui.lstResults->setFocus();
    }
}

// The three ticks are stored as they are clicked, and ApplySettings reads them back into the check
// boxes.
void frmBVerse::chkAutoClose_Click() {
    clsOptions& o = clsOptions::Instance();
    o.Set(&MiscSettings::CloseBverseWindow, ui.chkAutoClose->isChecked());
    o.SaveMisc();
}

void frmBVerse::chkNewLineEachVerse_Click() {
    clsOptions& o = clsOptions::Instance();
    o.Set(&MiscSettings::NewLineEachVerse, ui.chkNewLineEachVerse->isChecked());
    o.SaveMisc();
}

void frmBVerse::chkVerseNumbers_Click() {
    clsOptions& o = clsOptions::Instance();
    o.Set(&MiscSettings::IncludeVerseNumbers, ui.chkVerseNumbers->isChecked());
    o.SaveMisc();
}

// Measures the caret's line in the verse font, whatever the mode, against the bar's maximum. With
// a maximum of 13860, a line of 930 pixels comes to 13950: the bar stands full and the whole text
// turns red for 350 milliseconds. A line of 924 pixels just fills the bar and stays as it is.
void frmBVerse::MeasureCaretLine() {
    const VerseOptions& o = clsBVerse::Instance().Options;
    QFont font(o.FontName);
    font.setPointSize(qMax(1, o.FontSize));
    font.setBold(o.FontBold);
    font.setItalic(o.FontItalic);
    ProjectorVerseMeasurer measurer;
    measurer.SetFont(font);
    const QString line =
        LineWidthCheck::CaretLine(ui.txtVerse->toPlainText(), ui.txtVerse->textCursor().position());
    const int width = measurer.TextWidth(line) * TwipsPerPixel;
    // Capped, because QProgressBar ignores a value above its maximum and would go on showing the
    // width measured before.
    ui.ProgressBar1->setValue(qMin(width, ui.ProgressBar1->maximum()));
    if (width > ui.ProgressBar1->maximum()) {
        QPalette p = ui.txtVerse->palette();
        p.setColor(QPalette::Text, Qt::red);
        ui.txtVerse->setPalette(p);
        // Starting the timer while it runs begins its time anew, so the red stays as long as wide
        // lines keep being measured.
        Timer1.start();
    }
}

void frmBVerse::Timer1_Timer() {
    const GeneralSettings& g = clsOptions::Instance().General;
    QPalette p = ui.txtVerse->palette();
    // The colour is worked out from the settings, not remembered from before the red: a second
    // wide line in that time would have red itself remembered.
    p.setColor(QPalette::Text, g.UseWindowsDefaults ? palette().color(QPalette::WindowText)
                                                    : ColorFromValue(g.TextBoxTextColor));
    ui.txtVerse->setPalette(p);
}

void frmBVerse::txtVerse_OLEDragDrop(const QString& text) {
    // A box that shows a text cut takes nothing: it holds no more than part.
    if (ui.txtVerse->isReadOnly())
        return;
    // Inserted at the caret in place of any selection; the box's textChanged then takes it into
    // m_steps like typing.
    ui.txtVerse->textCursor().insertText(ForBox(text));
}

// Handles what the watched controls have no signal for: the Project key, clicks on labels, changes
// of focus and drops. Returning true keeps the event from the control; the focus branches go on to
// the base class instead, so the control still gets its focus event.
bool frmBVerse::eventFilter(QObject* watched, QEvent* event) {
    // Alt+P projects within the key's step: a button's own access key
    // clicks it only once it has shown pressed for a tenth of a second,
    // which the congregation would wait through.
    if (watched == ui.cmdProject && event->type() == QEvent::Shortcut &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous() && ui.cmdProject->isEnabled()) {
        ui.cmdProject->click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // A QLabel has no clicked signal, so releasing the mouse on one listed in m_labelClicks
        // runs its action.
        for (const auto& [label, click] : m_labelClicks)
            if (label == watched) {
                click();
                return true;
            }
    }
    // Put off until the event is over: a mouse press that brings the focus sets the caret
    // afterwards, which would undo the selection.
    if (event->type() == QEvent::FocusIn && watched == ui.txtLines)
        QTimer::singleShot(0, ui.txtLines, &QLineEdit::selectAll);
    if (event->type() == QEvent::FocusIn && watched != ui.lstResults) {
        HideResults();
        if (watched == ui.txtSearch)
            QTimer::singleShot(0, ui.txtSearch, &QLineEdit::selectAll);
    }
    if (event->type() == QEvent::FocusOut && watched == ui.lstResults)
        HideResults();
    // A drop goes to the caret, not to where the mouse let go.
    if ((watched == ui.txtVerse || watched == ui.txtVerse->viewport()) &&
        event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasText()) {
            txtVerse_OLEDragDrop(drop->mimeData()->text());
            drop->acceptProposedAction();
            // Ends here, so that the box does not insert the text a second time at the mouse.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmBVerse::keyPressEvent(QKeyEvent* event) {
    // The cancel button in view takes Escape, as a dialog's does: the
    // panel's Cancel while the panel shows, else Close in spontaneous text
    // and Cancel where a queue list's verse item is inserted or edited.
    // Projecting from the console has none: Escape keeps the text there.
    QPushButton* cancel = nullptr;
    if (m_panel.Shown)
        cancel = ui.cmdDOCancel;
    else if (m_steps.BverseMode == 4)
        cancel = ui.cmdCancel;
    else if (m_steps.BverseMode == 2 || m_steps.BverseMode == 5)
        cancel = ui.cmdClose;
    // In mode 1 without the panel, cancel is null and the key goes on to the base class; so it
    // does when the button is hidden in this window or disabled.
    if (event->matches(QKeySequence::Cancel) && cancel && cancel->isVisibleTo(this) &&
        cancel->isEnabled()) {
        cancel->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// spontaneous() is true when the window system sent the event, as for the close box, and false for
// a close() called by the program.
void frmBVerse::closeEvent(QCloseEvent* event) {
    // Closing by code passes; the close box asks the Close question.
    if (m_unloading || !event->spontaneous()) {
        // Stopped first: a pause that ended after LetGoAhead would have the text composed ahead
        // again for a window that is going.
        tmrTextAhead.stop();
        m_projection.LetGoAhead();
        event->accept();
        // Deleted once the step is over: an opening before then (the queue's
        // next passage in the same step) makes a new window, not this one.
        setProperty("Unloading", true);
        return;
    }
    event->ignore();
    // While the panel shows, the close box is its Cancel.
    if (m_panel.Shown)
        m_panel.cmdDOCancel_Click();
    else
        m_steps.cmdCancel_Click();
}

// The words paired with the buttons are values the panel and the options carry, not captions:
// SelectWord finds the button by its word, and a click hands the word to the panel. A word changed
// here alone would no longer match, and its button would not be chosen on a fill.
void frmBVerse::ConnectPanel() {
    auto words = [](std::initializer_list<std::pair<QRadioButton*, const char*>> list) {
        std::vector<std::pair<QRadioButton*, QString>> out;
        for (const auto& [button, word] : list)
            out.emplace_back(button, QString::fromLatin1(word));
        return out;
    };
    m_shade = words({{ui.optShadeLeftMax, "LeftMax"},
                     {ui.optShadeLeftMed, "LeftMed"},
                     {ui.optShadeLeftMin, "LeftMin"},
                     {ui.optShadeNone, "None"},
                     {ui.optShadeRightMin, "RightMin"},
                     {ui.optShadeRightMed, "RightMed"},
                     {ui.optShadeRightMax, "RightMax"}});
    m_outline = words({{ui.optOutlineNone, "None"},
                       {ui.optOutlineMin, "Min"},
                       {ui.optOutlineMed1, "Med1"},
                       {ui.optOutlineMed2, "Med2"},
                       {ui.optOutlineMax, "Max"}});
    m_vertical = words({{ui.optVcentTop, "False"},
                        {ui.optVCentMid, "Mid"},
                        {ui.optVCentCent, "True"},
                        {ui.chkVertBotMid, "BotMid"},
                        {ui.chkVertBot, "Bot"}});
    m_horizontal = words({{ui.optLeft, "Left"}, {ui.optCenter, "True"}, {ui.optRight, "Right"}});
    m_gradient = words({{ui.Option1, "None"},
                        {ui.Option2, "Hor"},
                        {ui.Option3, "Ver"},
                        {ui.optVMin, "VigMin"},
                        {ui.optVMed, "VigMed"},
                        {ui.optVMax, "VigMax"}});
    // clicked comes from the operator only, never from a fill.
    auto bind = [this](const std::vector<std::pair<QRadioButton*, QString>>& group,
                       void (VerseOptionsPanel::*click)(const QString&)) {
        for (const auto& entry : group)
            connect(entry.first, &QRadioButton::clicked, this,
                    [this, click, word = entry.second] { (m_panel.*click)(word); });
    };
    bind(m_shade, &VerseOptionsPanel::optShade_Click);
    bind(m_outline, &VerseOptionsPanel::optOutline_Click);
    bind(m_vertical, &VerseOptionsPanel::optVertical_Click);
    bind(m_horizontal, &VerseOptionsPanel::optHorizontal_Click);
    bind(m_gradient, &VerseOptionsPanel::optGradient_Click);

    connect(ui.chkUseBackground, &QCheckBox::clicked, this,
            [this](bool on) { m_panel.chkUseBackground_Click(on); });
    connect(ui.chkUseFrame, &QCheckBox::clicked, this,
            [this](bool on) { m_panel.chkUseFrame_Click(on); });
    connect(ui.chkFirstLineSpace, &QCheckBox::clicked, this,
            [this](bool on) { m_panel.chkFirstLineSpace_Click(on); });
    connect(ui.chkFirstLineCentered, &QCheckBox::clicked, this,
            [this](bool on) { m_panel.chkFirstLineCentered_Click(on); });

    connect(ui.cmdDOCancel, &QPushButton::clicked, this, [this] { m_panel.cmdDOCancel_Click(); });
    connect(ui.cmdDODone, &QPushButton::clicked, this, [this] { m_panel.cmdDODone_Click(); });
    connect(ui.cmdDOSave, &QPushButton::clicked, this, [this] { m_panel.cmdDOSave_Click(); });
    connect(ui.cmdLoadDefaults, &QPushButton::clicked, this,
            [this] { m_panel.cmdLoadDefaults_Click(); });
    connect(ui.cmdTransition, &QPushButton::clicked, this,
            [this] { m_panel.cmdTransition_Click(); });
    connect(ui.cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(ui.cmdBackground, &QPushButton::clicked, this,
            [this] { m_panel.cmdBackground_Click(); });
    connect(ui.mnuLoadOptions, &QAction::triggered, this,
            [this] { m_panel.mnuLoadOptions_Click(); });
    connect(ui.mnuSaveOptions, &QAction::triggered, this,
            [this] { m_panel.mnuSaveOptions_Click(); });

    // The up-down writes its number into the box, whose change handler
    // takes it like typing.
    connect(ui.udLines, &QSpinBox::valueChanged, this,
            [this](int value) { ui.txtLines->setText(QString::number(value)); });
    connect(ui.txtLines, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_panel.txtLines_Change(text); });
    ui.txtLines->installEventFilter(this);

    const std::pair<QLabel*, ColorRow> rows[] = {
        {ui.lblTextColor, ColorRow::Text},         {ui.lblBackgroundColor, ColorRow::Background},
        {ui.lblGradientColor, ColorRow::Gradient}, {ui.lblShadeColor, ColorRow::Shade},
        {ui.lblOutlineColor, ColorRow::Outline},   {ui.lblFrameColor, ColorRow::Frame}};
    for (const auto& entry : rows)
        m_labelClicks.emplace_back(entry.first,
                                   [this, row = entry.second] { m_panel.lblColor_Click(row); });
    m_labelClicks.emplace_back(ui.lblFont, [this] { m_panel.lblFont_Click(); });
    m_labelClicks.emplace_back(ui.Label6, [this] { m_panel.lblFont_Click(); });
    // The file name acts as a second Background button and, like the button, does nothing while
    // the background picture is switched off.
    m_labelClicks.emplace_back(ui.lblBackgroundFilename, [this] {
        if (ui.cmdBackground->isEnabled())
            m_panel.cmdBackground_Click();
    });
    for (const auto& entry : m_labelClicks)
        entry.first->installEventFilter(this);
}

namespace {

// Selects the button carrying word; none carrying it changes nothing.
void SelectWord(const std::vector<std::pair<QRadioButton*, QString>>& group, const QString& word) {
    for (const auto& [button, carried] : group)
        if (carried == word)
            button->setChecked(true);
}

} // namespace

QFrame* frmBVerse::Shape(ColorRow row) const {
    switch (row) {
    case ColorRow::Text:
        return ui.shpTextColor;
    case ColorRow::Background:
        return ui.shpBackgroundColor;
    case ColorRow::Gradient:
        return ui.shpGradientColor;
    case ColorRow::Shade:
        return ui.shpShadeColor;
    case ColorRow::Outline:
        return ui.shpOutlineColor;
    case ColorRow::Frame:
        break;
    }
    // Frame's place, reached by leaving the switch, so that the function returns a shape for
    // whatever value comes.
    return ui.shpFrameColor;
}

// Copies the options into the panel's controls. setChecked raises no clicked signal, so ticks and
// radio buttons do not report back; a changed line count does, through the textChanged of
// txtLines, and reaches txtLines_Change as if typed.
void frmBVerse::FillControls() {
    const VerseOptions& o = clsBVerse::Instance().Options;
    ShowBackgroundName(FileNameOfPath(o.BackgroundImageFileName));
    ShowFont();
    ShowColor(ColorRow::Text, o.TextColor);
    ShowColor(ColorRow::Background, o.BackgroundColor);
    ShowColor(ColorRow::Shade, o.ShadeColor);
    ShowColor(ColorRow::Outline, o.OutlineColor);
    ShowColor(ColorRow::Frame, o.FrameColor);
    // Both groups start from None because SelectWord leaves a group alone when no button carries
    // the word; the button chosen for earlier options would otherwise stay chosen.
    ui.optOutlineNone->setChecked(true);
    ui.optShadeNone->setChecked(true);
    SelectWord(m_shade, m_panel.ShadeWord);
    SelectWord(m_outline, m_panel.OutlineWord);
    ui.chkUseFrame->setChecked(o.UseFrame);
    SelectWord(m_gradient, o.GradientType);
    ShowUseBackground(o.UseBackgroundImage);
    ShowColor(ColorRow::Gradient, o.GradientColor());
    ui.udLines->setValue(o.LinesPerPage);
    // Set besides the up-down, which raises no valueChanged for a number it already has and would
    // leave an older text in the box.
    ui.txtLines->setText(QString::number(o.LinesPerPage));
    SelectWord(m_vertical, o.VerticalCentered);
    SelectWord(m_horizontal, o.HorizontalCentering);
    ui.chkFirstLineCentered->setChecked(o.BibleFirstLineCentered);
    ui.chkFirstLineSpace->setChecked(o.BibleFirstLineSpace);
}

void frmBVerse::ShowPanel(bool shown) {
    ui.mnuFile->menuAction()->setVisible(shown);
    // The window's own controls under the open panel go with it, so that
    // their access keys do not act unseen behind it; the panel's letters
    // are then its own.
    if (shown) {
        // isHidden tells a control hidden on purpose from one unseen because its window is not up.
        // Controls the mode has hidden are not noted, so closing the panel does not bring them
        // into view; a second opening in a row finds the noted ones hidden and does not note them
        // twice.
        for (QWidget* w : ui.centralwidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != ui.fraDisplayOpts && !w->isHidden()) {
                m_underPanel << w;
                w->hide();
            }
    } else {
        // The exchange empties the list, so a second closing in a row does not show controls that
        // have been hidden since.
        for (QWidget* w : std::exchange(m_underPanel, {}))
            w->show();
    }
    ui.fraDisplayOpts->setVisible(shown);
    if (shown)
        ui.fraDisplayOpts->raise();
}

// The button that picks the picture follows the tick, so a picture can be chosen only while one is
// in use.
void frmBVerse::ShowUseBackground(bool ticked) {
    ui.chkUseBackground->setChecked(ticked);
    ui.cmdBackground->setEnabled(ticked);
}

void frmBVerse::ShowGradient(const QString& word) {
    SelectWord(m_gradient, word);
}

void frmBVerse::ShowColor(ColorRow row, qint32 color) {
    QFrame* shape = Shape(row);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, ColorFromNumber(color));
    shape->setPalette(p);
}

void frmBVerse::ShowBackgroundName(const QString& name) {
    ui.lblBackgroundFilename->setText(OneLine(name));
}

void frmBVerse::ShowFont() {
    const VerseOptions& o = clsBVerse::Instance().Options;
    // The sample is drawn at 18 points whatever size the options hold: it shows the font, bold and
    // italic, not the size.
    QFont font(o.FontName, 18);
    font.setBold(o.FontBold);
    font.setItalic(o.FontItalic);
    ui.lblFont->setFont(font);
}
