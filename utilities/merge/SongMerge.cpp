#include "utilities/merge/SongMerge.h"

#include "core/PathsAndLines.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/OwnFiles.h"
#include "songs/RecordIdIssuer.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "utilities/common/SongFileBackup.h"

#include <QFileInfo>
#include <QSet>

namespace {
void phase(const SongMerge::Request& r, const QString& text, int maximum) {
    if (r.phase)
        r.phase(text, maximum);
}

void step(const SongMerge::Request& r, int i, int maximum) {
    if (r.step && i % 10 == 0 && i <= maximum)
        r.step(i);
}

// The ticked songs read in step with the list: entry i of the list is the
// i-th song of the source in the "Song" index order. A ticked song whose ID
// is not the list's (the file changed since the list was loaded) fails the
// merge before anything is written.
QList<QVariantList> tickedSongs(const SongMerge::Request& r, DbConnection& source,
                                QVector<int>* fields) {
    DbTable songs(source, SongFileLayout::SongTable(), DbTable::TitleOrder);
    fields->clear();
    for (int f = 0; f < songs.FieldCount(); ++f)
        if (f != SongFileLayout::Spare)
            *fields << f;
    const int entries = int(r.ticked.size());
    phase(r, QStringLiteral("Copying selected songs..."), entries);
    QList<QVariantList> rows;
    bool more = songs.MoveFirst();
    for (int i = 0; i < entries; ++i) {
        if (r.ticked[i]) {
            if (!more || !SameRecordId(songs.Field(SongFileLayout::RecordId), r.ids.value(i)))
                throw DbError(QStringLiteral("The source song file changed since it was listed."));
            const QVariantList values = songs.Values();
            QVariantList row;
            row.reserve(fields->size());
            for (int f : *fields)
                row << values.value(f);
            rows << row;
        }
        if (more)
            more = songs.MoveNext();
        step(r, i, entries);
    }
    return rows;
}

// The usage records of the ticked titles, in one pass over the source's
// usage table: a title borne by several ticked songs is copied once.
QList<QVariantList> usageOf(const SongMerge::Request& r, DbConnection& source,
                            QVector<int>* fields) {
    DbTable usage(source, SongFileLayout::UsageTable());
    fields->clear();
    for (int f = 0; f < usage.FieldCount(); ++f)
        *fields << f;
    if (usage.RecordCount() == 0)
        return {};
    QSet<QString> titles;
    for (int i = 0; i < r.ticked.size(); ++i)
        if (r.ticked[i])
            titles.insert(r.titles.value(i));
    const int entries = int(r.ticked.size());
    phase(r, QStringLiteral("Copying usage data for merged songs..."), entries);
    const int rowCount = usage.RecordCount();
    QList<QVariantList> rows;
    int n = 0;
    for (bool more = usage.MoveFirst(); more; more = usage.MoveNext(), ++n) {
        const QVariantList values = usage.Values();
        const QVariant title = values.value(SongFileLayout::UsageTitle);
        if (title.isValid() && !title.isNull() && titles.contains(title.toString()))
            rows << values;
        // The bar runs over the list's length, as the list's walk would.
        if (rowCount > 0)
            step(r, int(qint64(n) * entries / rowCount), entries);
    }
    return rows;
}
} // namespace

SongMerge::Result SongMerge::Run(const Request& request) {
    Result result;
    DbConnection destination;
    // The transaction is taken before the copy: from the backup on, no other
    // program writes the destination until the merge ends, so the backup is
    // exactly the file the merge started from.
    try {
        result.backupPath = SongFileBackup::NextBackupPath(request.destination, 0);
        if (result.backupPath.isEmpty())
            throw DbError(QStringLiteral("No backup number is free."));
        destination.Open(request.destination);
        destination.BeginTransaction();
        if (!SongFileBackup::CopyLocked(destination, result.backupPath))
            throw DbError(QStringLiteral("The backup could not be written."));
    } catch (const DbError&) {
        OwnFiles::Remove(result.backupPath);
        result.outcome = Outcome::BackupError;
        return result;
    }
    // The category file's copy goes only where nothing stands.
    const QString category = StripExtension(request.destination) + QStringLiteral(".cat");
    const QString categoryCopy = SongFileBackup::CategoryFileOf(result.backupPath);
    if (QFileInfo(category).isFile())
        SongFileBackup::CopyBytes(category, categoryCopy);

    if (!request.ticked.contains(true)) {
        destination.Rollback();
        result.outcome = Outcome::NothingTicked;
        return result;
    }
    try {
        DbConnection source;
        source.Open(request.source);
        QVector<int> songFields;
        QList<QVariantList> songs = tickedSongs(request, source, &songFields);
        qint64 id = RecordIdIssuer::IssueNext(destination, int(songs.size()));
        const int idAt = int(songFields.indexOf(SongFileLayout::RecordId));
        for (QVariantList& row : songs)
            row[idAt] = id++;
        DbTable(destination, SongFileLayout::SongTable()).AddRows(songFields, songs);
        result.songsCopied = int(songs.size());
        if (request.usage) {
            QVector<int> usageFields;
            const QList<QVariantList> usage = usageOf(request, source, &usageFields);
            DbTable(destination, SongFileLayout::UsageTable()).AddRows(usageFields, usage);
            result.usageCopied = int(usage.size());
        }
        source.Close();
        destination.Commit();
    } catch (const DbError& e) {
        destination.Rollback();
        result.cause = e.Message();
        result.songsCopied = result.usageCopied = 0;
        result.outcome = Outcome::MergeError;
        return result;
    }
    result.outcome = Outcome::Merged;
    return result;
}

SongMerge::Request SongMerge::AllTicked(const QString& source, const QString& destination,
                                        const SongList& list, bool usage) {
    Request request;
    request.source = source;
    request.destination = destination;
    request.titles = list.titles;
    request.ids = list.ids;
    request.ticked = QVector<bool>(list.titles.size(), true);
    request.usage = usage;
    return request;
}
