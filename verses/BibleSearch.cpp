#include "verses/BibleSearch.h"

#include "core/PathsAndLines.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "verses/BibleBooks.h"
#include "verses/BibleVersions.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringMatcher>
#include <vector>

namespace {

// The verses of the version searched last, kept while its file stays the
// same: an operator searches one version again and again, and reading its
// 31,102 rows costs far more than scanning them.
struct VersionText {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    std::vector<QString> texts;
    std::vector<QString> places; // "<book> <chapter>:<verse>"
};

VersionText& Cached() {
    static VersionText cached;
    return cached;
}

const VersionText& Read(const QString& path) {
    const QFileInfo info(path);
    VersionText& cached = Cached();
    if (cached.path == path && info.exists() && cached.size == info.size() &&
        cached.modified == info.lastModified())
        return cached;
    cached = VersionText();
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    DbTable table(db, BibleVersions::TableName());
    const QVariantList books = table.FieldValues(0);
    const QVariantList chapters = table.FieldValues(2);
    const QVariantList verses = table.FieldValues(3);
    const QVariantList texts = table.FieldValues(BibleVersions::VerseTextField);
    VersionText fresh;
    for (qsizetype i = BibleVersions::FirstVerseRow; i < texts.size(); ++i) {
        fresh.texts.push_back(texts[i].toString());
        fresh.places.push_back(
            BibleBooks::Name(BibleBooks::LeadingNumber(books[i].toString())) + QLatin1Char(' ') +
            QString::number(BibleBooks::LeadingNumber(chapters[i].toString())) + QLatin1Char(':') +
            QString::number(BibleBooks::LeadingNumber(verses[i].toString())));
    }
    fresh.path = path;
    fresh.size = info.size();
    fresh.modified = info.lastModified();
    cached = std::move(fresh);
    return cached;
}

} // namespace

bool BibleSearch::Run(const QString& versionPath, const QString& phrase, QStringList* lines,
                      QString* error) {
    lines->clear();
    if (phrase.isEmpty())
        return true;
    try {
        const VersionText& version = Read(versionPath);
        const QStringMatcher matcher(phrase, Qt::CaseInsensitive);
        for (size_t i = 0; i < version.texts.size(); ++i) {
            if (matcher.indexIn(version.texts[i]) >= 0)
                lines->append(version.places[i]);
        }
        return true;
    } catch (const DbError&) {
        *error = QStringLiteral("The Bible version \"%1\" cannot be read.")
                     .arg(FileNameOfPath(versionPath));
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
