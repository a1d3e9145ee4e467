/*
 * Drives the merge window through MergeView. GetReady loads both song files and keeps their titles
 * and record IDs; the row handlers turn a clicked row into an ID from those lists, and Merge hands
 * the source's lists, with the view's ticks, to SongMerge::Run. Position i must mean the same song
 * in titles, IDs and ticks, so none of the lists may be sorted or filtered alone. GetReady has to
 * come first, since it fills what the others read. A failed load, a failed merge and a finished
 * merge end in ExitMerge, while a merge with nothing ticked goes back to the window.
 */
#include "utilities/merge/MergeController.h"

#include "core/CompanionPrograms.h"
#include "core/Dialogs.h"
#include "core/PathsAndLines.h"
#include "platform/Launcher.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "utilities/common/SongFileBackup.h"
#include "utilities/common/WaitPointer.h"
#include "utilities/merge/MergeLists.h"
#include "utilities/merge/MergeView.h"
#include "utilities/merge/SongMerge.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace {
// The cause, when known, follows on a line of its own: "an error" alone
// leaves the user nothing to mend.
QString mergeErrorText(const QString& backup, const QString& cause) {
    // The category file's name is derived from the backup's own, with the extension replaced by
    // ".cat", so the message needs only the one path.
    const QString text =
        QStringLiteral("An error occured during the merge process.\r\nA backup of your "
                       "original destination file was created as: ") +
        FileNameOfPath(backup) + QStringLiteral(" and ") + FileNameOfPath(StripExtension(backup)) +
        QStringLiteral(".cat") +
        QStringLiteral(". If your destination file has been corrupted, you can restore your "
                       "data from this backup.");
    return cause.isEmpty() ? text : text + QStringLiteral("\r\n") + cause;
}
} // namespace

// Only stores its arguments; nothing is read until GetReady. The view is held by reference and
// must outlive the controller.
MergeController::MergeController(MergeView& view, const QString& source, const QString& destination)
    : SourceSongFileName(source), DestinationSongFileName(destination), m_view(view) {}

void MergeController::GetReady() {
    // Emptied before the load, so that both early returns below leave no IDs of an earlier load: a
    // click on a row then finds nothing to show.
    UnlistedTicked = false;
    lstSourceRecordID.clear();
    lstDestRecordID.clear();
    SourceTitles.clear();
    m_view.ShowLists({}, {});
    WaitPointer wait;
    // The number of entries is not known until both files are read, so the text goes up with no
    // maximum yet.
    m_view.ShowProgress(QStringLiteral("Loading songs..."), -1);
    SongList source, destination;
    const MergeLists::Load loaded =
        MergeLists::Read(SourceSongFileName, DestinationSongFileName, &source, &destination);
    if (loaded == MergeLists::Load::Failed) {
        wait.Restore();
        m_view.ShowProgress(QString(), -1);
        Services::prompter().MsgBox(
            QStringLiteral("An error occured opening one of the database files. Try closing all "
                           "other applications and repair/compacting them first."));
        ExitMerge();
        return;
    }
    // Unlike a failed load, this does not call ExitMerge: the window stays, with both lists empty.
    if (loaded == MergeLists::Load::DifferentVersions) {
        wait.Restore();
        m_view.ShowProgress(QString(), -1);
        Services::prompter().MsgBox(
            QStringLiteral("These two song files cannot be merged because they are different "
                           "versions.\r\nIf you are trying to merge an older version song file, "
                           "then you must convert it to the newer version first. (See the help "
                           "file) Or, if the song file is newer than your copy of Canticorama!, "
                           "you must upgrade to the newer version first. (See the Canticorama! "
                           "website: ") +
            ProductWebAddress() + QStringLiteral(") "));
        return;
    }
    // Only what the window shows is cut. With MaxListed at 1000 and 1200 songs in the source, the
    // view gets rows 0 to 999 while the ID list keeps all 1200, so a row number still serves as an
    // index into the IDs.
    const QStringList listedSource = source.titles.mid(0, MaxListed);
    const QStringList listedDestination = destination.titles.mid(0, MaxListed);
    // The maximum has to be set before ShowLists, which moves the bar as it fills the lists; it
    // counts the entries shown, not the songs in the files.
    m_view.ShowProgress(QStringLiteral("Loading songs..."),
                        int(listedSource.size() + listedDestination.size()));
    m_view.ShowLists(listedSource, listedDestination);
    SourceTitles = source.titles;
    lstSourceRecordID = source.ids;
    lstDestRecordID = destination.ids;
    m_view.ShowFileNames(FileNameOfPath(StripExtension(SourceSongFileName)),
                         FileNameOfPath(StripExtension(DestinationSongFileName)));
    m_view.ShowProgress(QString(), -1);
    // One message covers both files, so it gives the larger of the two counts; exactly MaxListed
    // songs are all listed and bring no message.
    const qsizetype most = std::max(lstSourceRecordID.size(), lstDestRecordID.size());
    if (most > MaxListed) {
        wait.Restore();
        const QLocale counts(QLocale::English);
        Services::prompter().MsgBox(
            QStringLiteral("A song file holds %1 songs; the lists show the first %2 songs of "
                           "each file.\r\nSelect All ticks every song of the source file, those "
                           "not listed too, and Clear All clears them.")
                .arg(counts.toString(most), counts.toString(MaxListed)),
            vbInformation, ListedSongs::CutTitle());
    }
}

void MergeController::ShowSourceSong(int row) {
    // A negative row or one past the IDs, as after a load that failed, leaves the song view as it
    // is.
    if (row < 0 || row >= lstSourceRecordID.size())
        return;
    m_view.ShowSong(MergeLists::SongViewText(SourceSongFileName, lstSourceRecordID[row]));
}

void MergeController::ShowDestinationSong(int row) {
    if (row < 0 || row >= lstDestRecordID.size())
        return;
    m_view.ShowSong(MergeLists::SongViewText(DestinationSongFileName, lstDestRecordID[row]));
}

void MergeController::Merge() {
    WaitPointer wait;
    SongMerge::Request request;
    request.source = SourceSongFileName;
    request.destination = DestinationSongFileName;
    request.titles = SourceTitles;
    request.ids = lstSourceRecordID;
    request.ticked = m_view.SourceTicks();
    // The view knows ticks only for the entries it lists. The rest are appended with the state
    // Select All or Clear All last set: 1000 ticks for 1200 IDs gain 200 more. SongMerge::Run
    // walks the ticks, not the IDs, so without this the songs past the listed ones would never be
    // copied.
    if (request.ticked.size() < request.ids.size())
        request.ticked.resize(request.ids.size(), UnlistedTicked);
    request.usage = m_view.UsageTicked();
    // Both callbacks capture this, which holds because Run calls them only while it is running and
    // keeps nothing of the request afterwards.
    request.phase = [this](const QString& text, int maximum) {
        m_view.ShowProgress(text, maximum);
    };
    request.step = [this](int value) { m_view.SetProgress(value); };
    // The IDs go along so that Run can compare each ticked song with the file as it is now; a
    // mismatch comes back as MergeError with its cause, and the transaction is rolled back.
    const SongMerge::Result result = SongMerge::Run(request);
    m_view.ShowProgress(QString(), -1);
    Prompter& ask = Services::prompter();
    switch (result.outcome) {
    case SongMerge::Outcome::BackupError:
        wait.Restore();
        ask.MsgBox(QStringLiteral("Unable to backup original desination song file. Aborting merge "
                                  "operation."),
                   vbCritical, QStringLiteral("Backup error!"));
        ExitMerge();
        return;
    case SongMerge::Outcome::MergeError:
        wait.Restore();
        ask.MsgBox(mergeErrorText(result.backupPath, result.cause), vbCritical,
                   QStringLiteral("Merge error!"));
        ExitMerge();
        return;
    // The ticks and lists are left alone, so the user can tick songs and start Merge again from
    // the same window.
    case SongMerge::Outcome::NothingTicked:
        wait.Restore();
        ask.MsgBox(QStringLiteral("No songs selected, nothing to do!\r\nSelect some songs from the "
                                  "source file and click 'Merge' again, or click 'Cancel'."),
                   vbInformation, QStringLiteral("No songs selected!"));
        return;
    case SongMerge::Outcome::Merged:
        break;
    }
    Services::pacer().Sleep(2000);
    wait.Restore();
    const int answer =
        ask.MsgBox(QStringLiteral("Merge successful!\r\nA backup of your original destination "
                                  "song file was created as ") +
                       FileNameOfPath(result.backupPath) +
                       QStringLiteral(". Would you like to merge another set of files?"),
                   vbYesNo, QStringLiteral("Merge successful!"));
    // Another merge runs in a newly started program with no arguments, never in this window, so
    // ExitMerge follows whatever the answer. The message appears only when Yes was chosen and the
    // start failed; the merge itself is already committed by then.
    if (answer == vbYes && !Services::launcher().StartProgram(MergeProgram(), {}))
        ask.MsgBox(mergeErrorText(result.backupPath,
                                  QStringLiteral("The merge program could not be started again.")),
                   vbCritical, QStringLiteral("Merge error!"));
    ExitMerge();
}

void MergeController::ExitMerge() {
    if (m_ended)
        return;
    // Set before OnExit runs, so that a second ExitMerge set off by the closing window returns at
    // once and OnExit is called no more than once.
    m_ended = true;
    if (OnExit)
        OnExit();
}
