/*
 * Holds the tracking options while they are edited and runs the steps behind the window's buttons.
 * An edit changes a member and sets the shared CCLIChanged flag, from which Save, Done and Cancel
 * decide whether to ask; the members reach the settings object through ApplySettingsToOptions
 * alone, which checks the period first. The report and the purge by date work with the period as
 * it stands in the members, saved or not. Both purges and the report open the chosen song file
 * through the same connection object.
 */
#include "usage/UsageTrackingOptions.h"

#include "core/PathsAndLines.h"
#include "platform/DbError.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/WaitCursor.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "usage/UsageDates.h"
#include "usage/UsageFileConnection.h"
#include "usage/UsagePurge.h"
#include "usage/UsageReport.h"
#include "usage/UsageRows.h"
#include "usage/UsageTrackingOptionsView.h"

#include <QLocale>
#include <algorithm>
#include <memory>

namespace {
Prompter& prompter() {
    return Services::prompter();
}

void ShowErrorOpening(const QString& path) {
    prompter().MsgBox(QStringLiteral("Error opening song file: ") + FileNameOfPath(path) +
                          QStringLiteral(".\r\nThe file is either not a Canticorama song file, "
                                         "or may be corrupt."),
                      vbExclamation, QStringLiteral("Error opening song file!"));
}

void ShowResourcesExceeded() {
    prompter().MsgBox(QStringLiteral("Unexpected error.\r\nThe length of the report may have "
                                     "exceeded available resources."),
                      vbExclamation, QStringLiteral("Resources exceeded?"));
}
} // namespace

UsageTrackingOptions::UsageTrackingOptions(clsOptions& options, UsageTrackingOptionsView& view,
                                           UsageFileConnection& connection)
    : m_options(options), m_view(view), m_connection(connection) {}

void UsageTrackingOptions::MarkChanged() {
    m_options.CCLIChanged = true;
}

void UsageTrackingOptions::Activate() {
    // The window calls this each time it is shown. Only the first call after FirstActivate is set
    // may load the settings; a later one would overwrite edits not yet saved.
    if (!FirstActivate)
        return;
    const TrackingSettings& t = m_options.Tracking;
    TrackSongUsage = t.CCLITrackingEnable;
    AuditBegin = t.CCLIAuditPeriodStart;
    AuditEnd = t.CCLIAuditPeriodEnd;
    // Keeps a stored value within the range of the control: 150 becomes 99 and -5 becomes 0.
    MinUsed = std::clamp(int(t.CCLIMinUsed), 0, 99);
    m_view.ShowOptions(*this);
    // Cleared after the controls are filled, so that nothing marked during the filling counts as
    // an edit.
    m_options.CCLIChanged = false;
    FirstActivate = false;
}

void UsageTrackingOptions::TrackingClicked(bool ticked) {
    TrackSongUsage = ticked;
    MarkChanged();
}

void UsageTrackingOptions::AuditBeginChanged(const QString& text) {
    AuditBegin = text;
    MarkChanged();
}

void UsageTrackingOptions::AuditEndChanged(const QString& text) {
    AuditEnd = text;
    MarkChanged();
}

void UsageTrackingOptions::MinUsedChanged(int value) {
    MinUsed = value;
    MarkChanged();
}

bool UsageTrackingOptions::ValidateAuditPeriod() {
    // The example is one the boxes accept here: the locale's own order.
    const QString example = QStringLiteral("\r\nCheck the format, (Example: ") +
                            UsageDates::ShortDate(QDate(1999, 1, 1)) +
                            QStringLiteral("), and try again.");
    // The texts are checked in order, start, end, then both together, and the first problem ends
    // the check, so one call shows at most one message.
    const std::optional<QDate> begin = UsageDates::ReadPeriodDate(AuditBegin);
    if (!begin) {
        prompter().MsgBox(
            QStringLiteral("The report period starting date you entered is invalid.") + example,
            vbExclamation, QStringLiteral("Invalid date!"));
        return false;
    }
    const std::optional<QDate> end = UsageDates::ReadPeriodDate(AuditEnd);
    if (!end) {
        prompter().MsgBox(QStringLiteral("The report period ending date you entered is invalid.") +
                              example,
                          vbExclamation, QStringLiteral("Invalid date!"));
        return false;
    }
    // Equal dates pass: a period may be a single day, as both its days are included.
    if (*begin > *end) {
        prompter().MsgBox(QStringLiteral("Report/purge period ending date cannot be before\r\n"
                                         "report/purge period start date."),
                          vbExclamation, QStringLiteral("Date error!"));
        return false;
    }
    return true;
}

bool UsageTrackingOptions::ApplySettingsToOptions() {
    // Nothing is set when the period is invalid, so the settings object takes all four values or
    // none. CCLIChanged is left alone here; clearing it is up to the caller.
    if (!ValidateAuditPeriod())
        return false;
    m_options.Set(&TrackingSettings::CCLIAuditPeriodStart, AuditBegin);
    m_options.Set(&TrackingSettings::CCLIAuditPeriodEnd, AuditEnd);
    m_options.Set(&TrackingSettings::CCLITrackingEnable, TrackSongUsage);
    m_options.Set(&TrackingSettings::CCLIMinUsed, qint16(MinUsed));
    // Sent once, after the last value is set, so whoever is told finds the four values in step
    // with each other.
    m_options.NotifyChanged(SettingsGroup::Tracking);
    return true;
}

void UsageTrackingOptions::Save() {
    // Without an edit there is still something to do when CCLISaved() is false, so both conditions
    // are needed to leave early.
    if (!m_options.CCLIChanged && m_options.CCLISaved())
        return;
    if (prompter().MsgBox(QStringLiteral("Are you sure? Overwrite previous settings?"), vbYesNo) !=
        vbYes)
        return;
    if (!ApplySettingsToOptions())
        return;
    // The flag stays set when saving fails, so Done and Cancel still ask about the changes.
    if (m_options.SaveCCLI(false))
        m_options.CCLIChanged = false;
}

UsageTrackingOptions::Closing UsageTrackingOptions::DoneSteps() {
    // Waiting events run first, so an edit among them can still set the flag before it is tested.
    Services::pacer().DoEvents();
    if (!m_options.CCLIChanged)
        return Closing::Close;
    const int answer = prompter().MsgBox(
        QStringLiteral("New settings have not been saved. Save your changes first?"),
        vbYesNoCancel | vbQuestion, QStringLiteral("Save changes first?"));
    if (answer == vbCancel)
        return Closing::Stay;
    // Reached for Yes and for No. No also puts the values into the settings object and merely
    // leaves out SaveCCLI, so an invalid period gives Stay under either answer.
    if (!ApplySettingsToOptions())
        return Closing::Stay;
    if (answer == vbYes)
        m_options.SaveCCLI(false);
    return Closing::Close;
}

void UsageTrackingOptions::Done() {
    if (DoneSteps() == Closing::Close)
        m_view.Unload();
}

void UsageTrackingOptions::CloseRequested() {
    DoneSteps();
    m_view.Unload();
}

void UsageTrackingOptions::Cancel() {
    // Without a change the window closes unasked. Discarding needs no undoing, because edits stay
    // in the members here until ApplySettingsToOptions runs.
    if (m_options.CCLIChanged &&
        prompter().MsgBox(QStringLiteral("Are you sure? Exit and discard changes?"),
                          vbYesNo | vbQuestion, QStringLiteral("Discard changes?")) != vbYes)
        return;
    m_view.Unload();
}

// The callers take an empty path as no file chosen and stop without a message.
QString UsageTrackingOptions::AskForSongFile(const QString& title) {
    Services::pacer().DoEvents();
    return prompter().GetOpenFileName(m_view.DialogOwner(), title,
                                      ProgramFolder::File(QStringLiteral("data/")),
                                      QStringLiteral("Canticorama song files (*.mdb)"));
}

void UsageTrackingOptions::Purge() {
    const QString path = AskForSongFile(QStringLiteral("Open song file for purge tracking data"));
    if (path.isEmpty())
        return;
    // Every record goes, so the period is neither checked nor passed: the two dates are invalid
    // ones that PurgeFile does not read when byDate is false.
    PurgeFile(path, false, {}, {});
}

void UsageTrackingOptions::PurgeByDate() {
    if (!ValidateAuditPeriod())
        return;
    const QString path = AskForSongFile(QStringLiteral("Open song file for purge tracking data"));
    if (path.isEmpty())
        return;
    // Taking the value of these optionals requires that both texts read as dates, which is what
    // the ValidateAuditPeriod call above establishes.
    PurgeFile(path, true, *UsageDates::ReadPeriodDate(AuditBegin),
              *UsageDates::ReadPeriodDate(AuditEnd));
}

void UsageTrackingOptions::PurgeFile(const QString& path, bool byDate, const QDate& begin,
                                     const QDate& end) {
    // Held by pointer so that it can be dropped before the error message; the early return after a
    // No drops it too.
    auto hourglass = std::make_unique<WaitCursor>();
    Services::pacer().DoEvents();
    const QString question = byDate ? QStringLiteral("Are you sure? Permanently delete selected "
                                                     "tracking data in: ")
                                    : QStringLiteral("Are you sure? Permanently delete all "
                                                     "tracking data in: ");
    if (prompter().MsgBox(question + FileNameOfPath(StripExtension(path)) + QLatin1Char('?'),
                          vbYesNo | vbQuestion,
                          QStringLiteral("Purge usage tracking data?")) != vbYes)
        return;
    // A file without a song file version is turned away before it is opened, so no purge is tried
    // on it.
    bool failed = SongFileVersion(path) == NoSongFileVersion;
    if (!failed) {
        try {
            DbConnection& db = m_connection.Open(path);
            if (byDate)
                UsagePurge::PurgeByDate(db, begin, end);
            else
                UsagePurge::PurgeAll(db);
        } catch (const DbError&) {
            // An error while opening and one during the purge itself end alike, in the message
            // about opening the file.
            failed = true;
        }
    }
    hourglass.reset();
    if (failed)
        ShowErrorOpening(path);
}

void UsageTrackingOptions::Report() {
    if (!ValidateAuditPeriod())
        return;
    const QString path = AskForSongFile(QStringLiteral("Open song file for report"));
    // ReportFile returns early at several points, so the clearing up is done here, after it, and
    // not in each of its branches. When a report is shown, this line returns only once its window
    // is closed.
    if (!path.isEmpty())
        ReportFile(path, *UsageDates::ReadPeriodDate(AuditBegin),
                   *UsageDates::ReadPeriodDate(AuditEnd));
    // Every way out ends here: the caption back, no song file connection left.
    m_view.ShowCaption(Caption());
    CloseSongFileConnections();
}

// Reads the file, counts, sorts, builds the text and shows it. Each stage that cannot go on drops
// the hourglass, shows its own message and returns. DoEvents after a caption gives the window a
// chance to paint it before the next long step.
void UsageTrackingOptions::ReportFile(const QString& path, const QDate& begin, const QDate& end) {
    auto hourglass = std::make_unique<WaitCursor>();
    m_view.ShowCaption(QStringLiteral("Generating report, please wait. . ."));
    Services::pacer().DoEvents();
    UsageReport report;
    UsageRows rows;
    try {
        DbConnection& db = m_connection.Open(path);
        rows = UsageRows::Read(db);
        // The song numbers are fetched only when there are records to count. From the end of this
        // block on the report works from memory, so later steps cannot throw a DbError from
        // reading the file.
        if (rows.Count() > 0)
            report.ReadSongNumbers(db);
    } catch (const DbError&) {
        hourglass.reset();
        ShowErrorOpening(path);
        return;
    }
    // No records in the file at all; records that all lie outside the period are the separate case
    // of empty entries below.
    if (rows.Count() == 0) {
        hourglass.reset();
        prompter().MsgBox(QStringLiteral("There is no tracking data in ") + FileNameOfPath(path) +
                              QLatin1Char('.'),
                          vbExclamation, QStringLiteral("No data!"));
        return;
    }
    if (!report.Count(rows, begin, end)) {
        hourglass.reset();
        ShowResourcesExceeded();
        return;
    }
    if (report.Entries().empty()) {
        hourglass.reset();
        prompter().MsgBox(
            QStringLiteral("Nothing to report. Try changing the report period dates."),
            vbInformation, QStringLiteral("Nothing to report!"));
        return;
    }
    // With the limit of 500,000 a file of exactly that many records is not cut; record 500,001
    // sets the flag. Both places marked %1 take the one argument.
    if (rows.cut) {
        hourglass.reset();
        prompter().MsgBox(
            QStringLiteral("The song file holds more than %1 usage records; the report counts "
                           "only the first %1 of them.")
                .arg(QLocale(QLocale::English).toString(UsageRows::MaxRows)),
            vbInformation, QStringLiteral("Too much data!"));
        // The message needed the normal cursor, but sorting is still to come, so the hourglass is
        // put up again.
        hourglass = std::make_unique<WaitCursor>();
    }
    m_view.ShowCaption(QStringLiteral("Sorting. . ."));
    Services::pacer().DoEvents();
    report.Sort();
    m_view.ShowCaption(QStringLiteral("Preparing to display data."));
    Services::pacer().DoEvents();
    // Only entries above the minimum get a line: with MinUsed 2 a song used three times is listed
    // and one used twice is not. The report can therefore hold its heading and no songs although
    // there are entries.
    const QString text = report.Text(begin, end, MinUsed);
    // The 3000 in the message is written out, so it has to be changed together with
    // UsageReport::MaxSongs.
    if (report.Partial())
        prompter().MsgBox(
            QStringLiteral("The amount of data collected exceeds the maximum (3000) songs,\r\n"
                           "therefore, this is just a partial listing of the data.\r\n"
                           "Try narrowing the date range, or deleting old tracking data."),
            vbInformation, QStringLiteral("Too much data!"));
    hourglass.reset();
    m_view.ShowReport(text,
                      QStringLiteral("Canticorama Song usage report for: ") + FileNameOfPath(path));
}
