#include "verses/BibleVersions.h"

#include "platform/DbError.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <SQLiteCpp/SQLiteCpp.h>

QString BibleVersions::Folder() {
    return ProgramFolder::File(QStringLiteral("Bible versions"));
}

QStringList BibleVersions::Names(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QString BibleVersions::PathOf(const QString& name, const QString& folder) {
    return folder + QLatin1Char('/') + name;
}

void BibleVersions::Create(const QString& path, const QString& title, const QList<Row>& verses) {
    QFile::remove(path);
    try {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA journal_mode=DELETE");
        db.exec("CREATE TABLE BibleTable (Book INTEGER, BookName TEXT, Chapter INTEGER, "
                "Verse INTEGER, VerseText TEXT)");
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO BibleTable VALUES (?, ?, ?, ?, ?)");
        const auto add = [&insert](const Row& row) {
            insert.bind(1, row.book);
            insert.bind(2, row.bookName.toStdString());
            insert.bind(3, row.chapter);
            insert.bind(4, row.verse);
            insert.bind(5, row.text.toStdString());
            insert.exec();
            insert.reset();
        };
        add({0, title, 0, 0, title});
        add({0, QString(), 0, 0, QStringLiteral("Public domain")});
        for (const Row& row : verses)
            add(row);
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        throw DbError(QString::fromUtf8(e.what()));
    }
}
