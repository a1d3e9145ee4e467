/*
 * Reads song files for the merge window. Read loads two files through ReadOne and turns its
 * DbError into a Load value, so callers get a result and not an exception; SongViewText later
 * finds a single song again by the ID listed here.
 */
#include "utilities/merge/MergeLists.h"

#include "platform/DbError.h"
#include "songs/SongByRecordId.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "utilities/merge/SongView.h"

SongList MergeLists::ReadOne(const QString& path) {
    SongFile file;
    file.Open(path);
    DbTable songs = file.Songs(DbTable::TitleOrder);
    // RecordId is a field index, so the table needs at least RecordId + 1 fields.
    if (songs.FieldCount() <= SongFileLayout::RecordId)
        throw DbError(QStringLiteral("%1 has too few fields.").arg(path));
    const QVariantList titles = songs.FieldValues(SongFileLayout::Title);
    const QVariantList ids = songs.FieldValues(SongFileLayout::RecordId);
    SongList list;
    list.titles.reserve(titles.size());
    list.ids.reserve(ids.size());
    for (qsizetype i = 0; i < titles.size() && i < ids.size(); ++i) {
        // One bad song fails the whole file and is not skipped: SongMerge matches entry i to the
        // i-th song in title order, and a gap would shift every later entry.
        if (!titles[i].isValid() || titles[i].isNull() || !ids[i].isValid() || ids[i].isNull())
            throw DbError(QStringLiteral("A song of %1 has no title or record ID.").arg(path));
        list.titles << titles[i].toString();
        list.ids << ids[i].toString();
    }
    return list;
}

MergeLists::Load MergeLists::Read(const QString& sourcePath, const QString& destinationPath,
                                  SongList* source, SongList* destination) {
    *source = {};
    *destination = {};
    if (SongFileVersion(sourcePath) != SongFileVersion(destinationPath))
        return Load::DifferentVersions;
    try {
        // Both are read into locals first, so a destination that fails does not leave the source
        // list filled.
        SongList s = ReadOne(sourcePath);
        SongList d = ReadOne(destinationPath);
        *source = std::move(s);
        *destination = std::move(d);
    } catch (const DbError&) {
        return Load::Failed;
    }
    return Load::Loaded;
}

QString MergeLists::SongViewText(const QString& path, const QString& id) {
    // A file that cannot be read, or a song no longer in it, shows nothing.
    // Read for showing: a part of millions of lines is never read whole.
    const SongByRecordId read = SongByRecordId::ReadForShowing(path, id);
    if (!read.Found())
        return {};
    QVariantList fields;
    for (int field = 0; field < SongFileLayout::FieldCount; ++field)
        fields << read.Song().Field(field);
    return SongView::Text(fields);
}
