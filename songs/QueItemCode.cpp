#include "songs/QueItemCode.h"

#include <cmath>

double QueItemCode::NumericValue(const QString& text) {
    double value = 0;
    bool negative = false;
    bool signSeen = false;
    bool digitSeen = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if (!signSeen && !digitSeen && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            signSeen = true;
            negative = c == QLatin1Char('-');
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        digitSeen = true;
        value = value * 10 + (c.unicode() - '0');
    }
    return negative ? -value : value;
}

int QueItemCode::KindOf(const QString& code) {
    return int(std::lround(std::fabs(NumericValue(code.left(3)))));
}

QString QueItemCode::PathOf(const QString& code) {
    QString path = code.mid(2);
    // "-10" and "-11" leave their second digit in front of the path.
    if (path.startsWith(QLatin1Char('0')) || path.startsWith(QLatin1Char('1')))
        path.remove(0, 1);
    return path;
}

int QueItemCode::IconOf(const QString& displayText, const QString& code) {
    if (displayText.startsWith(QLatin1Char('*')))
        return BibleVerse;
    const double value = NumericValue(code);
    if (value >= 0)
        return Song;
    return int(std::lround(std::fabs(value)));
}

bool QueItemCode::IsVerseCode(const QString& code) {
    return code.size() >= 3 && code.startsWith(QLatin1String("-7"));
}

int QueItemCode::VerseSlot(const QString& code) {
    const double slot = NumericValue(code.mid(2));
    // Far outside the slots whatever it holds; the caller checks the range.
    return std::fabs(slot) > 1e6 ? -1 : int(slot);
}

QString QueItemCode::VerseCode(int slot) {
    return QStringLiteral("-7") + NumberText(slot);
}

QString QueItemCode::FileCode(int kind, const QString& path) {
    return QLatin1Char('-') + QString::number(kind) + path;
}

QString QueItemCode::NumberText(qint64 number) {
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}
