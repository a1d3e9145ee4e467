// canticorama-sample-bible <seed folder>: makes the sample King James Version
// (the version database "Bible versions/KJV" and the 66 chapter files of
// "Bible versions/Books") from the text Debian's bible program prints: a
// heading "<book> <chapter>" before each chapter and one line a verse,
// "  <verse> <text>". Books are numbered by their order in that output and
// named as the program's book list names them.
#include "platform/DbError.h"
#include "verses/BibleBooks.h"
#include "verses/BibleChapters.h"
#include "verses/BibleVersions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace {

[[noreturn]] void die(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}

QString bibleText() {
    QProcess bible;
    // Without a wide line length the program wraps long verses.
    bible.start(QStringLiteral("bible"), {QStringLiteral("-l"), QStringLiteral("100000"),
                                          QStringLiteral("gen1:1-rev22:21")});
    if (!bible.waitForFinished(600000) || bible.exitStatus() != QProcess::NormalExit ||
        bible.exitCode() != 0)
        die(QStringLiteral("The bible program (package bible-kjv) did not run: ") +
            bible.errorString());
    return QString::fromUtf8(bible.readAllStandardOutput());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        die(QStringLiteral("usage: canticorama-sample-bible <seed folder>"));
    const QString folder = args[1] + QStringLiteral("/Bible versions");
    QDir().mkpath(folder + QStringLiteral("/Books"));

    static const QRegularExpression heading(QStringLiteral("^(\\S.*) (\\d+)$"));
    static const QRegularExpression verseLine(QStringLiteral("^ +(\\d+) (.*)$"));
    QList<BibleVersions::Row> rows;
    QList<QList<BibleChapters::Chapter>> books;
    QString bookHeading;
    int chapter = 0;
    for (const QString& line : bibleText().split(QLatin1Char('\n'))) {
        if (const auto h = heading.match(line); h.hasMatch()) {
            if (h.captured(1) != bookHeading) {
                bookHeading = h.captured(1);
                books.append(QList<BibleChapters::Chapter>());
            }
            chapter = h.captured(2).toInt();
            books.last().append(BibleChapters::Chapter{chapter, 0});
        } else if (const auto v = verseLine.match(line); v.hasMatch()) {
            if (books.isEmpty())
                die(QStringLiteral("A verse before the first heading: ") + line);
            const int book = int(books.size());
            rows.append({book, BibleBooks::Name(book), chapter, v.captured(1).toInt(),
                         v.captured(2).trimmed()});
            books.last().last().verses = rows.last().verse;
        }
    }
    if (books.size() != BibleBooks::Count() || rows.size() != 31102)
        die(QStringLiteral("Expected 66 books and 31102 verses, found %1 and %2")
                .arg(books.size())
                .arg(rows.size()));

    for (int b = 0; b < books.size(); ++b) {
        QByteArray items;
        for (const BibleChapters::Chapter& c : books[b])
            items += QByteArray::number(c.number) + '\n' + QByteArray::number(c.verses) + '\n';
        QFile file(BibleChapters::PathOf(folder, BibleBooks::Name(b + 1)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(items) != items.size())
            die(QStringLiteral("Can't write ") + file.fileName());
    }
    try {
        const QString path = BibleVersions::PathOf(QStringLiteral("KJV"), folder);
        BibleVersions::Create(path + QStringLiteral(".new"), QStringLiteral("King James Version"),
                              rows);
        QFile::remove(path);
        if (!QFile::rename(path + QStringLiteral(".new"), path))
            die(QStringLiteral("Can't write ") + path);
    } catch (const DbError& e) {
        die(e.Message());
    }
    return 0;
}
