/*
 * Reads a Jet song file through JetSource and builds an SQLite song file of version 1.5 to take
 * its place. Import makes the backup first, then fills a scratch file in one transaction, has its
 * version probed and only then moves it over the original. Until that last step the original is
 * only read, so giving up means removing the scratch file and the backup. Helpers report trouble
 * by throwing DbError, which Import turns into an outcome.
 */
#include "utilities/convert/JetSongImport.h"

#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/JetSource.h"
#include "platform/OwnFiles.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "utilities/common/SongFileBackup.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {
// The stored name of a table of the Jet file, whatever its letter case; "" for none.
QString findTable(const JetSource& source, const QString& name) {
    // The name is returned as the Jet file spells it, because Rows() is then asked for the table
    // by that spelling.
    for (const QString& table : source.Tables())
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    return {};
}

QList<QVariantList> rowsOf(const JetSource& source, const QString& name) {
    const QString table = findTable(source, name);
    if (table.isEmpty())
        throw DbError(QStringLiteral("The Jet file has no table \"%1\".").arg(name));
    // No value means that the read failed, while an empty list is a table without rows. Taking the
    // first for the second would replace the user's file with one that lacks its records.
    std::optional<QList<QVariantList>> rows = source.Rows(table);
    if (!rows)
        throw DbError(QStringLiteral("The table \"%1\" of the Jet file cannot be read.").arg(name));
    return *rows;
}

// A Jet date or time as the program stores them: the date part of a usage
// record's date field, the time part of its time field (Jet keeps a time as
// a moment of 30 December 1899). A value of another form stays as it is.
QVariant dateOrTime(const QVariant& value, bool datePart) {
    // A missing date or time stays missing instead of turning into a midnight or a made-up day.
    if (!value.isValid() || value.isNull())
        return value;
    const QString text = value.toString().trimmed();
    QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!moment.isValid())
        moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            return datePart ? QVariant(date) : QVariant(QTime(0, 0));
        return value;
    }
    // "1899-12-30 19:30:00" in the time field becomes 19:30, and "2001-03-04 00:00:00" in the date
    // field becomes 4 March 2001.
    return datePart ? QVariant(moment.date()) : QVariant(moment.time());
}

// Fields 0 on, as far as both the Jet table and the song file's table go.
QVector<int> firstFields(int jetFields, int tableFields) {
    // With 32 Jet fields and 33 table fields the list is 0 to 31, and the table's last field is
    // not written.
    QVector<int> fields;
    for (int f = 0; f < std::min(jetFields, tableFields); ++f)
        fields << f;
    return fields;
}

} // namespace

float JetSongImport::Version(const JetSource& source) {
    const QString table = findTable(source, SongFileLayout::SongTable());
    if (table.isEmpty())
        return NoSongFileVersion;
    const std::optional<QList<QVariantList>> rows = source.Rows(table);
    // The marker is read by position, so the row must have more fields than the marker's index: at
    // index 31, at least 32.
    if (!rows || rows->isEmpty() || rows->first().size() <= SongFileLayout::VersionMarker)
        return NoSongFileVersion;
    const QVariant marker = rows->first().at(SongFileLayout::VersionMarker);
    bool number = false;
    // The marker is compared as a number, so the texts "1" and " 1.0 " both count as 1. An empty
    // text or a word fails the conversion, and a number such as 2 or -1 falls through to the
    // refusal at the end.
    const double value = marker.toString().trimmed().toDouble(&number);
    if (!marker.isValid() || marker.isNull() || !number)
        return NoSongFileVersion;
    if (value == 0.0)
        return SongFileVersion10;
    if (value == 1.0)
        return SongFileVersion15;
    return NoSongFileVersion;
}

float JetSongImport::Version(const QString& path) {
    const std::unique_ptr<JetSource> source = JetSource::Open(path);
    return source ? Version(*source) : NoSongFileVersion;
}

void JetSongImport::CopyTables(const JetSource& source, DbConnection& db) {
    // Songs: every field by position as far as both tables go, the version
    // marker 1 whatever the Jet file held.
    QList<QVariantList> songs = rowsOf(source, SongFileLayout::SongTable());
    DbTable songTable(db, SongFileLayout::SongTable());
    // The first row's size sets the field list for the whole table; the loop below cuts or pads
    // the other rows to match it.
    const QVector<int> songFields =
        firstFields(songs.isEmpty() ? 0 : int(songs.first().size()), songTable.FieldCount());
    for (QVariantList& row : songs) {
        row = row.mid(0, songFields.size());
        // AddRows gets one field list for all rows, so a short row is filled up with empty values
        // to keep values and fields in step.
        while (row.size() < songFields.size())
            row << QVariant();
        // The new file has the 1.5 layout, so a 0 carried over from a 1.0 file would misstate it
        // and fail the version check in Import.
        if (row.size() > SongFileLayout::VersionMarker)
            row[SongFileLayout::VersionMarker] = qint64(1);
    }
    songTable.AddRows(songFields, songs);

    // The tracking row: the template's " 0" gives way to the Jet file's value.
    const QString trackingName = findTable(source, SongFileLayout::TrackingTable());
    // Looked up before rowsOf, which throws for a missing table: a file without tracking or usage
    // tables is still converted, one without songs is not.
    if (!trackingName.isEmpty()) {
        const QList<QVariantList> tracking = rowsOf(source, SongFileLayout::TrackingTable());
        if (!tracking.isEmpty() && !tracking.first().isEmpty()) {
            DbTable target(db, SongFileLayout::TrackingTable());
            // Only the row that is already there is changed; none is added.
            if (target.MoveFirst()) {
                target.Edit();
                target.SetField(0, tracking.first().first());
                target.Update();
            }
        }
    }

    const QString usageName = findTable(source, SongFileLayout::UsageTable());
    if (usageName.isEmpty())
        return;
    DbTable usage(db, SongFileLayout::UsageTable());
    QList<QVariantList> uses = rowsOf(source, SongFileLayout::UsageTable());
    const QVector<int> usageFields =
        firstFields(uses.isEmpty() ? 0 : int(uses.first().size()), usage.FieldCount());
    for (QVariantList& row : uses) {
        row = row.mid(0, usageFields.size());
        while (row.size() < usageFields.size())
            row << QVariant();
        // Dates and times are converted after the cut to the common fields, so each is touched
        // only if the row reaches that far.
        if (row.size() > SongFileLayout::UsageDate)
            row[SongFileLayout::UsageDate] = dateOrTime(row[SongFileLayout::UsageDate], true);
        if (row.size() > SongFileLayout::UsageTime)
            row[SongFileLayout::UsageTime] = dateOrTime(row[SongFileLayout::UsageTime], false);
    }
    usage.AddRows(usageFields, uses);
}

SongFileUpgrade::Outcome JetSongImport::Import(const QString& path, QString* backupPath) {
    using Outcome = SongFileUpgrade::Outcome;
    // Opened before anything is written, so a file the reader cannot open leaves no backup behind.
    const std::unique_ptr<JetSource> source = JetSource::Open(path);
    if (!source)
        return Outcome::ConversionFailed;
    // For "Songs.mdb" with a "Songs backup 1.mdb" beside it, this gives "Songs backup 2.mdb".
    const QString backup = SongFileBackup::NextBackupPath(path, 1);
    if (backup.isEmpty() || !SongFileBackup::CopyBytes(path, backup)) {
        OwnFiles::Remove(backup);
        return Outcome::BackupFailed;
    }
    const QString scratch = OwnFiles::MakeScratch(path);
    try {
        // Tested inside the try so that the handler also removes the backup made above.
        if (scratch.isEmpty())
            throw DbError(QStringLiteral("No room for the new song file."));
        SongFileLayout::CreateEmpty(scratch, SongFileLayout::Version15);
        {
            // The connection lives in its own scope so that it is gone before the scratch file is
            // moved over path, or removed by the handler after a throw.
            DbConnection db;
            db.Open(scratch);
            SongFileUpgrade::StopOnEnd(db);
            db.BeginTransaction();
            CopyTables(*source, db);
            // Only a file the program's own probe reads as 1.5 takes the
            // Jet file's place.
            if (SongFileVersion(db) != SongFileVersion15)
                throw DbError(QStringLiteral("The new song file does not read as version 1.5."));
            // The handler set by StopOnEnd acts only while SQLite runs a statement, so a request
            // that arrives between statements is caught here.
            SongFileUpgrade::EndAsked();
            db.Commit();
        }
        // The last point at which a request to end can still leave the original in place.
        SongFileUpgrade::EndAsked();
        if (!OwnFiles::Replace(scratch, path))
            throw DbError(QStringLiteral("Can't put the new song file in place of %1.").arg(path));
    } catch (const DbError&) {
        OwnFiles::Remove(scratch);
        OwnFiles::Remove(backup);
        return Outcome::ConversionFailed;
    }
    // Written only on success; after a failure the caller's string keeps its old value.
    if (backupPath)
        *backupPath = backup;
    return Outcome::Converted;
}
