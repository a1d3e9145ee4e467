#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The Bible versions: every plain, visible file of the folder "Bible
// versions" is one version database, named by its file name. Its table
// "BibleTable" holds two rows that are not verses, then one row a verse in
// canonical order: book number, book name, chapter, verse, text.
class BibleVersions {
public:
    struct Row {
        int book = 0;
        QString bookName;
        int chapter = 0;
        int verse = 0;
        QString text;
    };

    static QString Folder();
    // The versions of the folder by name (a folder listing has no order of
    // its own to keep).
    static QStringList Names(const QString& folder = Folder());
    static QString PathOf(const QString& name, const QString& folder = Folder());

    // Writes a version database of the verse rows, after the two rows that
    // are not verses (a title and a note). Throws DbError.
    static void Create(const QString& path, const QString& title, const QList<Row>& verses);

    static constexpr int VerseTextField = 4;
    static constexpr int FirstVerseRow = 2; // from 0
    static QString TableName() { return QStringLiteral("BibleTable"); }
};
