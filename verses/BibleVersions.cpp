/*
 * Lists the version files of a folder and builds new ones as SQLite databases. Create fills a
 * scratch file and then puts it in the target's place; a failure of SQLite or of either file step
 * comes out as DbError.
 */
#include "verses/BibleVersions.h"

#include "platform/DbError.h"
#include "platform/OwnFiles.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <SQLiteCpp/SQLiteCpp.h>

QString BibleVersions::Folder() {
    return ProgramFolder::File(QStringLiteral("Bible versions"));
}

QStringList BibleVersions::Names(const QString& folder) {
    // Hidden files are left out, and a folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QString BibleVersions::PathOf(const QString& name, const QString& folder) {
    return folder + QLatin1Char('/') + name;
}

void BibleVersions::Create(const QString& path, const QString& title, const QList<Row>& verses) {
    // Made under a name of the program's own beside the file, which takes
    // the file's place once whole: a failed build leaves the old file, and
    // removes only its own scratch.
    QString why;
    const QString scratch = OwnFiles::MakeScratch(path, &why);
    if (scratch.isEmpty())
        throw DbError(why);
    try {
        {
            // Opened without the create flag, so the scratch file must exist by now. The inner
            // block closes the database before the file is moved into place.
            SQLite::Database db(scratch.toStdString(), SQLite::OPEN_READWRITE);
            db.exec("PRAGMA journal_mode=DELETE");
            db.exec("CREATE TABLE BibleTable (Book INTEGER, BookName TEXT, Chapter INTEGER, "
                    "Verse INTEGER, VerseText TEXT)");
            // Without one transaction around the rows SQLite would commit each insert on its own,
            // which is slow for thousands of verses.
            SQLite::Transaction transaction(db);
            SQLite::Statement insert(db, "INSERT INTO BibleTable VALUES (?, ?, ?, ?, ?)");
            const auto add = [&insert](const Row& row) {
                insert.bind(1, row.book);
                insert.bind(2, row.bookName.toStdString());
                insert.bind(3, row.chapter);
                insert.bind(4, row.verse);
                insert.bind(5, row.text.toStdString());
                insert.exec();
                // SQLite takes no new values for a statement that has run until it is reset.
                insert.reset();
            };
            // These are the two rows that FirstVerseRow skips; one more or less here shifts where
            // readers find the first verse.
            add({0, title, 0, 0, title});
            add({0, QString(), 0, 0, QStringLiteral("Public domain")});
            for (const Row& row : verses)
                add(row);
            transaction.commit();
        }
    } catch (const SQLite::Exception& e) {
        OwnFiles::Remove(scratch);
        throw DbError(QString::fromUtf8(e.what()));
    }
    if (!OwnFiles::Replace(scratch, path, &why)) {
        OwnFiles::Remove(scratch);
        throw DbError(why);
    }
}
