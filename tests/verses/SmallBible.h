#pragma once

#include "verses/BibleChapters.h"
#include "verses/BibleVersions.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Hand-made Bible versions for the failure cases: a version database of the
// given verses and the chapter files of the given books, in the program
// folder's "Bible versions".
namespace SmallBible {

inline void WriteChapters(const QString& book, const QByteArray& items) {
    const QString folder = BibleVersions::Folder();
    QDir().mkpath(folder + QStringLiteral("/Books"));
    QFile file(BibleChapters::PathOf(folder, book));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(items);
}

inline QString Write(const QString& name, const QList<BibleVersions::Row>& rows) {
    QDir().mkpath(BibleVersions::Folder());
    const QString path = BibleVersions::PathOf(name);
    BibleVersions::Create(path, name, rows);
    return path;
}

// Genesis 1:1-3 alone, with its chapter file.
inline QString GenesisOnly() {
    WriteChapters(QStringLiteral("Genesis"), "1\n3\n");
    return Write(QStringLiteral("Genesis only"),
                 {{1, QStringLiteral("Genesis"), 1, 1, QStringLiteral("In the beginning")},
                  {1, QStringLiteral("Genesis"), 1, 2, QStringLiteral("And the earth")},
                  {1, QStringLiteral("Genesis"), 1, 3, QStringLiteral("Let there be light")}});
}

} // namespace SmallBible
