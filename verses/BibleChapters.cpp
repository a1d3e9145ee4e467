/*
 * Reads a book's chapter file into a list of chapters with their verse counts and answers
 * questions about that list. Read loads the bytes and hands them to Parse; the lookups work on the
 * list alone.
 */
#include "verses/BibleChapters.h"

#include "platform/ItemFileReader.h"
#include "platform/RegularFileReader.h"
#include "verses/BibleBooks.h"

std::optional<QList<BibleChapters::Chapter>> BibleChapters::Read(const QString& path) {
    const std::optional<QByteArray> bytes = RegularFileReader::Read(path, MaxFileBytes);
    if (!bytes)
        return std::nullopt;
    return Parse(*bytes);
}

QList<BibleChapters::Chapter> BibleChapters::Parse(const QByteArray& contents) {
    ItemFileReader in(contents);
    QList<Chapter> chapters;
    while (!in.AtEnd()) {
        Chapter c;
        c.number = BibleBooks::LeadingNumber(in.ReadItem());
        // Items 1, 31, 2, 25, 3 give the pairs 1/31 and 2/25; the lone 3 ends the loop here.
        if (in.AtEnd())
            break;
        c.verses = BibleBooks::LeadingNumber(in.ReadItem());
        chapters.append(c);
    }
    return chapters;
}

QString BibleChapters::PathOf(const QString& versionsFolder, const QString& book) {
    return versionsFolder + QStringLiteral("/Books/") + book + QStringLiteral(".txt");
}

int BibleChapters::VersesOf(const QList<Chapter>& chapters, int chapter) {
    // The first entry wins when a chapter is listed twice.
    for (const Chapter& c : chapters) {
        if (c.number == chapter)
            return c.verses;
    }
    return 0;
}

int BibleChapters::TotalVerses(const QList<Chapter>& chapters) {
    // One count can reach a thousand million, so the sum needs 64 bits before it is capped.
    qint64 total = 0;
    for (const Chapter& c : chapters)
        total += c.verses;
    return int(qMin<qint64>(total, 1000000000));
}
