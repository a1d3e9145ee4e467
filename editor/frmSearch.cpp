#include "editor/frmSearch.h"

#include "core/ActivationHook.h"
#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/frmAbout.h"
#include "platform/LongLines.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/SongSearchText.h"

#include <QKeyEvent>
#include <QWhatsThis>

frmSearch::frmSearch() {
    ui.setupUi(this);
    SetWhatsThisTexts(this);
    setObjectName(SongSearchWindow::FormName());
    SetFixedDialogFrame(this);
    ScaleFormToScreen(this);
    // A fixed dialog: its size is the scaled design's.
    setFixedSize(size());
    // Modeless beside its opener: it takes the look again whenever the
    // visual preferences are applied.
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    CallOnActivation(
        this, [this] { Form_Activate(); }, [this] { return m_firstActivate; });

    // Every row is one line of the same font: the list lays out thousands of
    // results without measuring each.
    ui.lstResults->setUniformItemSizes(true);
    ui.lstResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.lstResults->setModel(&m_results);

    connect(ui.cmdSearch, &QPushButton::clicked, this, &frmSearch::cmdSearch_Click);
    connect(ui.lstResults, &QListView::clicked, this, &frmSearch::lstResults_Click);
    connect(ui.lstResults->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Moving through the list by keyboard previews as a click does.
                if (current.isValid() && ui.lstResults->hasFocus())
                    lstResults_Click();
            });
    connect(ui.lstResults, &QListView::doubleClicked, this, &frmSearch::lstResults_DblClick);
    // Enter in the list takes the song as a double-click does, instead of
    // reaching the default button, which would search again.
    ui.lstResults->installEventFilter(this);
    connect(ui.cmdSelect, &QPushButton::clicked, this, &frmSearch::cmdSelect_Click);
    connect(ui.cmdPrintResults, &QPushButton::clicked, this, &frmSearch::cmdPrintResults_Click);
    connect(ui.cmdDone, &QPushButton::clicked, this, &frmSearch::cmdDone_Click);

    // Help contents and pages open without an owner window.
    connect(ui.mnuHelpContents, &QAction::triggered, this, [] { ShowHelpContents(nullptr); });
    connect(ui.mnuSearchHelp, &QAction::triggered, this,
            [] { ShowHelpTopic(nullptr, QStringLiteral("Search.html")); });
    connect(ui.mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.mnuAbout, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
    // The shortcuts work wherever the focus is in the window.
    for (QAction* action : {ui.mnuSearchHelp, ui.mnuWhatsThis})
        addAction(action);
}

frmSearch::~frmSearch() {
    // The song file's text is held for the searches of this window.
    SongSearchText::Drop();
}

void frmSearch::ShowFor(QWidget* opener, const QString& songFile, SearchedSongReceiver* receiver) {
    m_search.HandSongsTo(receiver);
    m_search.SearchSongFileName = songFile;
    if (opener && parentWidget() != opener) {
        setParent(opener, windowFlags() | Qt::Window);
        SetFixedDialogFrame(this);
    }
    if (opener && !isVisible())
        move(opener->geometry().center() - rect().center());
    m_firstActivate = true;
    // Shown again while it is the active window, it gets no activation of
    // its own: it takes the new values at once.
    if (isVisible() && isActiveWindow())
        Form_Activate();
    show();
    raise();
    activateWindow();
}

void frmSearch::Form_Activate() {
    m_firstActivate = false;
    setWindowTitle(OneLine(m_search.Caption()));
    ui.txtSearchPhrase->setFocus();
    ui.txtSearchPhrase->selectAll();
    m_search.Activate();
    // The song file's text is read while the phrase is typed.
    SongSearchText::Prefetch(m_search.SearchSongFileName);
}

int frmSearch::CurrentResultRow() const {
    const QModelIndex current = ui.lstResults->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void frmSearch::ShowResults() {
    // A reset leaves no row chosen and previews nothing.
    // Each row cut to a line as the model hands it out.
    m_results.SetTitles(m_search.Results.Titles);
    ShowState();
}

void frmSearch::ShowState() {
    m_search.Preview.ShowIn(*ui.txtSongText);
    ui.cmdSelect->setEnabled(m_search.SelectEnabled);
    ui.cmdPrintResults->setEnabled(m_search.PrintEnabled);
}

void frmSearch::cmdSearch_Click() {
    m_search.Search(ui.txtSearchPhrase->text(), ui.txtKey->text());
    ShowResults();
}

void frmSearch::lstResults_Click() {
    m_search.PreviewResult(CurrentResultRow());
    ShowState();
}

void frmSearch::lstResults_DblClick() {
    cmdSelect_Click();
}

void frmSearch::cmdSelect_Click() {
    m_search.Select(CurrentResultRow());
    activateWindow();
    raise();
}

void frmSearch::cmdPrintResults_Click() {
    m_search.PrintResults(this);
    // A printout by number lists the songs again, with nothing chosen.
    if (m_search.SelectEnabled)
        ShowState();
    else
        ShowResults();
}

void frmSearch::Clear() {
    m_search.Clear();
    ShowResults();
}

void frmSearch::cmdDone_Click() {
    if (FindForm(objectName()) == this) {
        UnloadForm(objectName());
    } else {
        hide();
        deleteLater();
    }
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.lstResults && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstResults_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSearch::reject() {
    // Esc and the close box unload the window as Done does.
    cmdDone_Click();
}
