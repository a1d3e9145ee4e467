/*
 * Turns book names into numbers and back through one fixed list, and reads the number at the head
 * of a text. The order of the list is the numbering: Number adds one to a name's position and Name
 * takes it off again, so an entry moved or respelled changes the answers of both. LeadingNumber
 * does not look at the list.
 */
#include "verses/BibleBooks.h"

const QStringList& BibleBooks::Names() {
    static const QStringList names = {
        QStringLiteral("Genesis"),
        QStringLiteral("Exodus"),
        QStringLiteral("Leviticus"),
        QStringLiteral("Numbers"),
        QStringLiteral("Deuteronomy"),
        QStringLiteral("Joshua"),
        QStringLiteral("Judges"),
        QStringLiteral("Ruth"),
        QStringLiteral("1 Samuel"),
        QStringLiteral("2 Samuel"),
        QStringLiteral("1 Kings"),
        QStringLiteral("2 Kings"),
        QStringLiteral("1 Chronicles"),
        QStringLiteral("2 Chronicles"),
        QStringLiteral("Ezra"),
        QStringLiteral("Nehemiah"),
        QStringLiteral("Esther"),
        QStringLiteral("Job"),
        QStringLiteral("Psalms"),
        QStringLiteral("Proverbs"),
        QStringLiteral("Ecclesiastes"),
        QStringLiteral("Song of Solomon"),
        QStringLiteral("Isaiah"),
        QStringLiteral("Jeremiah"),
        QStringLiteral("Lamentations"),
        QStringLiteral("Ezekiel"),
        QStringLiteral("Daniel"),
        QStringLiteral("Hosea"),
        QStringLiteral("Joel"),
        QStringLiteral("Amos"),
        QStringLiteral("Obadiah"),
        QStringLiteral("Jonah"),
        QStringLiteral("Micah"),
        QStringLiteral("Nahum"),
        QStringLiteral("Habakkuk"),
        QStringLiteral("Zephaniah"),
        QStringLiteral("Haggai"),
        QStringLiteral("Zechariah"),
        QStringLiteral("Malachi"),
        QStringLiteral("Matthew"),
        QStringLiteral("Mark"),
        QStringLiteral("Luke"),
        QStringLiteral("John"),
        QStringLiteral("Acts"),
        QStringLiteral("Romans"),
        QStringLiteral("1 Corinthians"),
        QStringLiteral("2 Corinthians"),
        QStringLiteral("Galatians"),
        QStringLiteral("Ephesians"),
        QStringLiteral("Philippians"),
        QStringLiteral("Colossians"),
        QStringLiteral("1 Thessalonians"),
        QStringLiteral("2 Thessalonians"),
        QStringLiteral("1 Timothy"),
        QStringLiteral("2 Timothy"),
        QStringLiteral("Titus"),
        QStringLiteral("Philemon"),
        QStringLiteral("Hebrews"),
        QStringLiteral("James"),
        QStringLiteral("1 Peter"),
        QStringLiteral("2 Peter"),
        QStringLiteral("1 John"),
        QStringLiteral("2 John"),
        QStringLiteral("3 John"),
        QStringLiteral("Jude"),
        QStringLiteral("Revelation"),
    };
    return names;
}

int BibleBooks::Number(const QString& name) {
    // indexOf gives -1 for a name it does not find, and so 0 here. The comparison is exact:
    // "genesis" gives 0, "Genesis" gives 1.
    return int(Names().indexOf(name)) + 1;
}

QString BibleBooks::Name(int number) {
    // value() answers a position outside the list with an empty string, so 0 and 67 need no check.
    return Names().value(number - 1);
}

// Blanks are spaces alone, and reading stops at the first character that is no digit: " 16b" gives
// 16, "b16" gives 0.
int BibleBooks::LeadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    qint64 value = 0;
    bool any = false;
    // isDigit() also accepts the digits of other scripts; the second test keeps to 0 to 9.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        // Capped at each digit, so that a long run of digits overflows neither the sum nor the int
        // returned.
        value = qMin<qint64>(value * 10 + text.at(i).digitValue(), 1000000000);
        any = true;
        ++i;
    }
    return any ? int(value) : 0;
}
