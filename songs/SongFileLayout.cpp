/*
 * Turns the song file layout into field names, SQL and a database file. CreateEmpty works in two
 * stages: a plain SQLite connection makes the database and sets its journal mode, then, with that
 * connection closed, a DbConnection runs the text from Schema and adds the tracking row in one
 * transaction. The version passed in affects only which schema is read.
 */
#include "songs/SongFileLayout.h"

#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/DbTransaction.h"
#include "platform/OwnFiles.h"

#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Database.h>

namespace {
// The index is the field number, so the order must match the constants in the header: "Stanza 1"
// stands at 6, which is Verse(1) = 5 + 1.
const char* const fieldNames[SongFileLayout::FieldCount] = {
    "Song",       "Author",
    "Record ID",  "Unused",
    "Copyright",  "Publisher",
    "Stanza 1",   "Stanza 2",
    "Stanza 3",   "Stanza 4",
    "Stanza 5",   "Stanza 6",
    "Stanza 7",   "Stanza 8",
    "Stanza 9",   "Stanza 10",
    "Stanza 11",  "Stanza 12",
    "Stanza 13",  "Stanza 14",
    "Play order", "Refrain 1",
    "Refrain 2",  "Refrain 3",
    "Refrain 4",  "Refrain 5",
    "Bridge 1",   "Bridge 2",
    "Bridge 3",   "Bridge 4",
    "Bridge 5",   "Version",
    "Spare",      "Song category",
    "Key",        "Operator notes",
    "Song setup", "Use default setup",
    "Format",
};
} // namespace

QString SongFileLayout::FieldName(int field) {
    // A number outside 0 to 38 gives a null string instead of reading past the array.
    if (field < 0 || field >= FieldCount)
        return {};
    return QString::fromLatin1(fieldNames[field]);
}

QString SongFileLayout::Schema(Version version) {
    QFile file(version == Version15 ? QStringLiteral(":/songfile/songfile-1.5.sql")
                                    : QStringLiteral(":/songfile/songfile-1.0.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("The song file schema is missing from the program."));
    return QString::fromUtf8(file.readAll());
}

void SongFileLayout::CreateEmpty(const QString& path, Version version) {
    // A scratch file the program has just made for it is still empty; any
    // other file of the name is refused. The file is made where nothing
    // stood, so that on failure only it goes.
    const bool ownScratch = OwnFiles::IsOwn(path) && QFileInfo(path).size() == 0;
    QString why;
    // A link whose target is gone counts as not existing for exists(), so isSymLink() is asked as
    // well before the name is called taken.
    if (!ownScratch && !OwnFiles::MakeNew(path, &why))
        throw DbError(QFileInfo(path).exists() || QFileInfo(path).isSymLink()
                          ? QStringLiteral("%1 exists already.").arg(path)
                          : why);
    const QString schema = Schema(version);
    try {
        // The one place a song file is created; everything else opens
        // existing files only.
        SQLite::Database created(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        created.exec("PRAGMA journal_mode=DELETE");
    } catch (const SQLite::Exception& e) {
        OwnFiles::Remove(path);
        throw DbError(QStringLiteral("Can't create %1: %2").arg(path, QString::fromUtf8(e.what())));
    }
    try {
        DbConnection db;
        db.Open(path);
        // Declared after db, so it is destroyed first; tables and tracking row are committed
        // together or not at all.
        DbTransaction transaction(db);
        db.Execute(schema);
        DbTable tracking(db, TrackingTable());
        tracking.AddNew();
        // The leading space is part of the stored text; SongFileRecovery writes its number in the
        // same form.
        tracking.SetField(0, QStringLiteral(" 0"));
        tracking.Update();
        transaction.Commit();
    } catch (const DbError&) {
        OwnFiles::Remove(path);
        throw;
    }
}
