#include "verses/BibleSearch.h"

#include "core/PathsAndLines.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "verses/BibleBooks.h"
#include "verses/BibleVersions.h"

bool BibleSearch::Run(const QString& versionPath, const QString& phrase, QStringList* lines,
                      QString* error) {
    lines->clear();
    if (phrase.isEmpty())
        return true;
    try {
        DbConnection db;
        db.Open(versionPath, DbConnection::ReadOnly);
        DbTable table(db, BibleVersions::TableName());
        // Whole columns at once: the scan reads every row anyway.
        const QVariantList texts = table.FieldValues(BibleVersions::VerseTextField);
        QVariantList books;
        QVariantList chapters;
        QVariantList verses;
        for (qsizetype i = BibleVersions::FirstVerseRow; i < texts.size(); ++i) {
            if (!texts[i].toString().contains(phrase, Qt::CaseInsensitive))
                continue;
            if (books.isEmpty()) {
                books = table.FieldValues(0);
                chapters = table.FieldValues(2);
                verses = table.FieldValues(3);
            }
            lines->append(BibleBooks::Name(BibleBooks::LeadingNumber(books[i].toString())) +
                          QLatin1Char(' ') +
                          QString::number(BibleBooks::LeadingNumber(chapters[i].toString())) +
                          QLatin1Char(':') +
                          QString::number(BibleBooks::LeadingNumber(verses[i].toString())));
        }
        return true;
    } catch (const DbError&) {
        *error = QStringLiteral("The Bible version \"%1\" cannot be read.")
                     .arg(FileNameOfPath(versionPath));
        lines->clear();
        return false;
    }
}

BibleSearch::Pick BibleSearch::Split(const QString& line) {
    Pick pick;
    qsizetype digit = 1;
    while (digit < line.size() && !line.at(digit).isDigit())
        ++digit;
    pick.book = line.left(digit).trimmed();
    const qsizetype colon = line.indexOf(QLatin1Char(':'), digit);
    pick.chapter = BibleBooks::LeadingNumber(line.mid(digit, colon < 0 ? -1 : colon - digit));
    pick.verse = colon < 0 ? 0 : BibleBooks::LeadingNumber(line.mid(colon + 1));
    return pick;
}
