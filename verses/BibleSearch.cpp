/*
 * Searches the verse texts of a version held in memory and gives back the places of the matches.
 * Run gets the version from Read, which loads the database unless the one kept is still the same
 * file, and takes each match's place from the same index in places. Split takes such a place apart
 * again. The kept version is one static object, so calls from two threads must not overlap.
 */
#include "verses/BibleSearch.h"

#include "core/PathsAndLines.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/LongLines.h"
#include "verses/BibleBooks.h"
#include "verses/BibleVersions.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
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
    bool cut = false;
};

VersionText& Cached() {
    static VersionText cached;
    return cached;
}

const VersionText& Read(const QString& path) {
    const QFileInfo info(path);
    VersionText& cached = Cached();
    // Path, size and modification time must agree, so a version file that was rewritten is read
    // again.
    if (cached.path == path && info.exists() && cached.size == info.size() &&
        cached.modified == info.lastModified())
        return cached;
    // Emptied before the file is opened: a read that throws leaves no half-filled version behind,
    // and the old text is freed before the new one is loaded.
    cached = VersionText();
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    const DbTable table(db, BibleVersions::TableName());
    VersionText fresh;
    qsizetype row = 0;
    // The fields are book number, chapter, verse and text. v holds them by their position in this
    // list, so the text is v[3] although its field number is 4.
    table.VisitStoredRows({0, 2, 3, BibleVersions::VerseTextField}, [&](const QVariantList& v) {
        if (row++ < BibleVersions::FirstVerseRow)
            return true;
        // Reached at verse 50,001: a version of exactly 50,000 verses does not count as cut.
        if (fresh.texts.size() == size_t(BibleSearch::MaxVerses)) {
            fresh.cut = true;
            return false;
        }
        fresh.texts.push_back(LineStart(v[3].toString(), BibleSearch::MaxVerseLength));
        fresh.places.push_back(
            BibleBooks::Name(BibleBooks::LeadingNumber(v[0].toString())) + QLatin1Char(' ') +
            QString::number(BibleBooks::LeadingNumber(v[1].toString())) + QLatin1Char(':') +
            QString::number(BibleBooks::LeadingNumber(v[2].toString())));
        return true;
    });
    fresh.path = path;
    fresh.size = info.size();
    fresh.modified = info.lastModified();
    cached = std::move(fresh);
    return cached;
}

} // namespace

bool BibleSearch::Run(const QString& versionPath, const QString& phrase, QStringList* lines,
                      QString* error, bool* cut) {
    lines->clear();
    if (cut)
        *cut = false;
    // An empty phrase finds nothing and does not touch the file.
    if (phrase.isEmpty())
        return true;
    try {
        const VersionText& version = Read(versionPath);
        if (cut)
            *cut = version.cut;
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

QString BibleSearch::CutMessage(const QString& versionName) {
    // Counts as the program writes them elsewhere: 50,000.
    return QStringLiteral("The Bible version \"%1\" holds more than %2 verses; the search looks "
                          "only at the first %2.")
        .arg(versionName, QLocale(QLocale::English).toString(MaxVerses));
}

// "1 John 3:16" gives the book "1 John", since the search for a digit starts at the second
// character and stops at the 3; the colon then parts chapter 3 from verse 16. Without a colon the
// verse is 0.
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
