/*
 * Lists the songs of the Integrity database, previews the current one and passes the ticked ones
 * to the caller's ImportSong. ShowFor must adopt a new window before Form_Load, which fills the
 * lists and sets Populate; without Populate the window is unloaded again. lstSongName and the
 * hidden lstID run in parallel, so the id of a title is found by its row number and neither list
 * may be sorted alone. m_previewOn decides whether ShowPreview reads the database, and some
 * handlers switch it for a moment.
 */
#include "editor/frmIntegImport.h"

#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/WholeEntries.h"
#include "editor/IntegrityDatabaseFile.h"
#include "editor/IntegrityPreview.h"
#include "platform/JetReaderProcess.h"
#include "platform/JetSource.h"
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/ShownText.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"

#include <QApplication>
#include <QGuiApplication>

namespace {
// An hourglass for the length of a scope.
class WaitPointer {
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
    // Override cursors form a stack, so a copy would restore one time too many.
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

void Adopt(frmIntegImport* window, QWidget* owner) {
    // Leaving early matters for a window already on screen, because setParent would hide it. It
    // also replaces the flags, which is why the frame is set again below.
    if (window->parentWidget() == owner)
        return;
    window->setParent(owner, window->windowFlags() | Qt::Window);
    SetFixedDialogFrame(window);
}

bool IsNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}
} // namespace

frmIntegImport::frmIntegImport(QWidget* owner) : QDialog(owner) {
    ui.setupUi(this);
    setObjectName(QStringLiteral("frmIntegImport"));
    SetFixedDialogFrame(this);
    ui.lstID->hide();
    // The window stays open beside the editor: it takes the look again
    // whenever the visual preferences are applied.
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    LetLabelTickItsBox(ui.Label3, ui.chkPreview);

    connect(ui.lstSongName, &QListWidget::currentRowChanged, this, [this] { lstSongName_Click(); });
    connect(ui.chkPreview, &QCheckBox::clicked, this, &frmIntegImport::chkPreview_Click);
    connect(ui.cmdPreview, &QPushButton::clicked, this, &frmIntegImport::cmdPreview_Click);
    connect(ui.cmdClearAll, &QPushButton::clicked, this, &frmIntegImport::cmdClearAll_Click);
    connect(ui.cmdImport, &QPushButton::clicked, this, &frmIntegImport::cmdImport_Click);
    connect(ui.cmdHelp, &QPushButton::clicked, this, &frmIntegImport::cmdHelp_Click);
    connect(ui.cmdClose, &QPushButton::clicked, this, &frmIntegImport::cmdClose_Click);
    connect(ui.txtZoom, &QLineEdit::textChanged, this, &frmIntegImport::txtZoom_Change);
}

frmIntegImport* frmIntegImport::ShowFor(QWidget* owner, SongImport import) {
    // A window already loaded keeps its list and ticks; only its owner and ImportSong are renewed.
    auto* window = qobject_cast<frmIntegImport*>(FindForm(QStringLiteral("frmIntegImport")));
    if (!window) {
        {
            WaitPointer wait;
            window = qobject_cast<frmIntegImport*>(LoadForm(QStringLiteral("frmIntegImport")));
            if (!window)
                window = new frmIntegImport;
            // Owned before it loads, so that the folder question it may ask
            // opens over the calling window, not wherever the pointer is.
            Adopt(window, owner);
            window->Form_Load();
        }
        // The list could not be filled or the user cancelled, and Form_Load has dealt with any
        // message. Callers must expect null.
        if (!window->Populate) {
            UnloadForm(QStringLiteral("frmIntegImport"));
            return nullptr;
        }
    }
    window->ImportSong = std::move(import);
    Adopt(window, owner);
    if (owner && !window->isVisible())
        window->move(owner->geometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void frmIntegImport::Form_Load() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    ui.chkPreview->setChecked(misc.IntegrityImportAutoPreview);
    m_previewOn = misc.IntegrityImportAutoPreview;
    Populate = true;
    ui.lstSongName->clear();
    ui.lstID->clear();
    // Starts as Unreadable, so that a failure given no other reason still gets the message below.
    auto failure = IntegrityDatabaseFile::Failure::Unreadable;
    const std::optional<IntegritySongList> songs =
        IntegrityDatabaseFile::ListIntegritySongs(parentWidget(), &failure);
    if (songs) {
        for (const QString& title : songs->titles) {
            auto* item = new QListWidgetItem(OneLine(title), ui.lstSongName);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // Ids are added in the order read, to keep row n here the id of title n.
        for (const QString& id : songs->ids)
            WholeEntries::Add(*ui.lstID, id);
    } else if (failure != IntegrityDatabaseFile::Failure::Unreadable) {
        // Cancelled, or told already that the database is not there: one
        // cause gets one box.
        Populate = false;
    } else {
        // A reader that failed is named with its cause.
        const QString cause = JetReaderProcess::LastFailure();
        Services::prompter().MsgBox(
            QStringLiteral("An error occurred trying to access the Integrity song list.") +
                (cause.isEmpty() ? QString() : QStringLiteral("\r\n") + cause),
            vbInformation, QStringLiteral("Access error"));
        Populate = false;
    }
    ShowPreview();
}

void frmIntegImport::lstSongName_Click() {
    ShowPreview();
}

void frmIntegImport::ShowPreview() {
    ui.txtPreview->clear();
    const int row = ui.lstSongName->currentRow();
    // The pane has already been cleared, so each early return leaves it empty instead of showing
    // another song's text. The count test covers a title without an id.
    if (row < 0 || !m_previewOn || row >= ui.lstID->count())
        return;
    WaitPointer wait;
    // Opened for this one preview and released on return, so the database is not held open while
    // the window stands.
    const std::unique_ptr<JetSource> source = IntegrityDatabaseFile::Open();
    if (!source)
        return;
    ui.lstID->setCurrentRow(row);
    ShownText::Of(IntegrityPreview::Text(*source, ui.lstSongName->item(row)->text(),
                                         WholeEntries::Of(*ui.lstID->item(row))),
                  QStringLiteral("The song"), QStringLiteral("The Integrity file"))
        .ShowIn(*ui.txtPreview);
}

void frmIntegImport::chkPreview_Click() {
    clsOptions& options = clsOptions::Instance();
    options.Misc.IntegrityImportAutoPreview = ui.chkPreview->isChecked();
    // Saved at once, as this window has no button for storing settings. It is reached by a click
    // only, so the setChecked in Form_Load does not save anything.
    options.SaveMisc();
    m_previewOn = ui.chkPreview->isChecked();
    if (m_previewOn)
        ShowPreview();
}

void frmIntegImport::cmdPreview_Click() {
    // Turns the preview on for a single call, then lets the tick box decide again.
    m_previewOn = true;
    ShowPreview();
    m_previewOn = ui.chkPreview->isChecked();
}

void frmIntegImport::cmdClearAll_Click() {
    ui.lstSongName->setEnabled(false);
    for (int i = 0; i < ui.lstSongName->count(); ++i)
        ui.lstSongName->item(i)->setCheckState(Qt::Unchecked);
    ui.lstSongName->setEnabled(true);
}

void frmIntegImport::cmdImport_Click() {
    // Redraws now, because the loop below keeps the event loop from doing so until the import is
    // over.
    repaint();
    bool any = false;
    QStringList failed;
    {
        WaitPointer wait;
        for (int i = 0; i < ui.lstSongName->count() && i < ui.lstID->count(); ++i) {
            if (ui.lstSongName->item(i)->checkState() != Qt::Checked)
                continue;
            // Counts ticks, not successes, so a run in which each ticked song fails does not also
            // say that none was selected.
            any = true;
            // A missing callback counts as a failure, and one failed song does not stop the rest.
            if (!ImportSong || !ImportSong(WholeEntries::Of(*ui.lstID->item(i))))
                failed << ui.lstSongName->item(i)->text();
        }
    }
    // A song that could not be read added nothing; the user learns which.
    if (!failed.isEmpty())
        Services::prompter().MsgBox(QStringLiteral("These songs could not be imported:\r\n") +
                                        failed.join(QStringLiteral("\r\n")),
                                    vbInformation, QStringLiteral("Songs not imported"));
    if (!any)
        Services::prompter().MsgBox(
            QStringLiteral("No songs are selected. To select a song, place a check in the box to "
                           "the left of the song name by clicking the box."),
            vbInformation, QStringLiteral("No song selected"));
}

void frmIntegImport::cmdHelp_Click() {
    ShowHelpTopic(nullptr, QStringLiteral("Integrity import.html"));
}

void frmIntegImport::cmdClose_Click() {
    // A window held by the form registry is unloaded through it; one made outside the registry has
    // to hide and delete itself.
    if (FindForm(objectName()) == this) {
        UnloadForm(objectName());
    } else {
        hide();
        deleteLater();
    }
}

void frmIntegImport::reject() {
    // Hidden alone, the window would come back from the menu with its old list.
    cmdClose_Click();
}

void frmIntegImport::txtZoom_Change() {
    // The clear() below emits textChanged and enters this handler again; the flag stops that inner
    // call.
    if (m_zoomChanging)
        return;
    const QString text = ui.txtZoom->text();
    if (IsNumber(text)) {
        m_zoomChanging = true;
        ui.txtZoom->clear();
        m_zoomChanging = false;
        return;
    }
    const bool previewWas = m_previewOn;
    // Selecting a row fires lstSongName_Click, which would otherwise read the database for a
    // preview at each key typed.
    m_previewOn = false;
    ui.txtPreview->clear();
    QStringList titles;
    for (int i = 0; i < ui.lstSongName->count(); ++i)
        titles << ui.lstSongName->item(i)->text();
    const int before = ui.lstSongName->currentRow();
    const int found = SelectListEntry(titles, QStringList(), text, before);
    // The tick moves with the match: going from row 3 to row 5 unticks 3 and ticks 5, and other
    // ticks stay. With no match, or the same row again, nothing changes.
    if (found != before && found >= 0) {
        if (before >= 0)
            ui.lstSongName->item(before)->setCheckState(Qt::Unchecked);
        ui.lstSongName->setCurrentRow(found);
        ui.lstSongName->item(found)->setCheckState(Qt::Checked);
    }
    // Restored without calling ShowPreview, so the pane stays empty after a search until a preview
    // is next asked for.
    m_previewOn = previewWas;
}
