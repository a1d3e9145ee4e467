#pragma once

#include <QDate>
#include <QString>
#include <optional>

class clsOptions;
class UsageFileConnection;
class UsageTrackingOptionsView;

// The usage tracking options: tracking on or off, the report and purge
// period, the minimum uses of the report, and the steps of the window's
// buttons (save, done, cancel, the report and both purges). The members
// below are what the window's controls show; the window hands every click
// and edit here.
class UsageTrackingOptions {
public:
    UsageTrackingOptions(clsOptions& options, UsageTrackingOptionsView& view,
                         UsageFileConnection& connection);

    // chkSongUseTracking, txtAuditBegin, txtAuditEnd and udMinUsed (0 to 99).
    bool TrackSongUsage = false;
    QString AuditBegin;
    QString AuditEnd;
    int MinUsed = 0;
    // The next activation fills the members from the settings.
    bool FirstActivate = false;

    static QString Caption() { return QStringLiteral("Song tracking options"); }

    void Activate();
    // Edits: each marks the window changed (clsOptions::CCLIChanged). A click
    // on the tick box's label clicks the box.
    void TrackingClicked(bool ticked);
    void AuditBeginChanged(const QString& text);
    void AuditEndChanged(const QString& text);
    void MinUsedChanged(int value);

    void Save();
    void Done();
    void Cancel();
    // The close box: Done's steps, then the window closes whatever they gave.
    void CloseRequested();

    void Report();
    void Purge();
    void PurgeByDate();

    // Both period texts read as dates, the end not before the start; else
    // the message says what is wrong.
    bool ValidateAuditPeriod();
    // The members into the settings object (after ValidateAuditPeriod).
    bool ApplySettingsToOptions();

private:
    enum class Closing { Stay, Close };
    Closing DoneSteps();
    QString AskForSongFile(const QString& title);
    void PurgeFile(const QString& path, bool byDate, const QDate& begin, const QDate& end);
    void ReportFile(const QString& path, const QDate& begin, const QDate& end);
    void MarkChanged();

    clsOptions& m_options;
    UsageTrackingOptionsView& m_view;
    UsageFileConnection& m_connection;
};
