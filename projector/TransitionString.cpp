#include "projector/TransitionString.h"

#include "platform/SettingsFileReader.h"

#include <algorithm>
#include <cmath>

namespace {
const QChar Blank(QLatin1Char(' '));

// Position of the n-th blank (from 1), -1 when the text has fewer.
qsizetype NthBlank(const QString& text, int n) {
    qsizetype pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = text.indexOf(Blank, pos + 1);
        if (pos < 0)
            return -1;
    }
    return pos;
}

// Word n (from 1) of a text; "" when the text has no such word.
QString Word(const QString& text, int n) {
    const qsizetype start = n == 1 ? 0 : NthBlank(text, n - 1) + 1;
    if (n > 1 && start == 0)
        return {};
    qsizetype end = text.indexOf(Blank, start);
    if (end < 0)
        end = text.size();
    return text.mid(start, end - start);
}

double NumberOf(const QString& word) {
    const double v = SettingsFileReader::NumberAtStart(word);
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

QString EntryTransition(const QString& transition) {
    const qsizetype third = NthBlank(transition, 3);
    return third < 0 ? transition : transition.left(third);
}

QString ExitTransition(const QString& transition) {
    const qsizetype fourth = NthBlank(transition, 4);
    return fourth < 0 ? QString() : transition.mid(fourth + 1);
}

QString TransitionColor(const QString& transition) {
    if (transition.isEmpty())
        return QStringLiteral("0");
    return Word(transition, 4);
}

QString TransitionType(const QString& part) {
    if (part.isEmpty())
        return QStringLiteral("None");
    return Word(part, 1);
}

QString TransitionDirection(const QString& part) {
    if (part.isEmpty())
        return QStringLiteral("---");
    return Word(part, 2);
}

QString TransitionSpeed(const QString& part) {
    if (part.isEmpty())
        return QStringLiteral("25");
    const qsizetype last = part.lastIndexOf(Blank);
    return last < 0 ? QString() : part.mid(last + 1);
}

qint32 TransitionColorNumber(const QString& transition) {
    return ColorWordNumber(TransitionColor(transition));
}

qint32 ColorWordNumber(const QString& word) {
    const double v = std::nearbyint(NumberOf(word));
    return qint32(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
}

int TransitionSpeedNumber(const QString& part) {
    const double v = std::nearbyint(NumberOf(TransitionSpeed(part)));
    return int(std::clamp(v, -32768.0, 32767.0));
}

int UsableTransitionSpeed(const QString& part) {
    return std::clamp(TransitionSpeedNumber(part), 10, 30);
}

QString JoinTransition(const QString& entranceType, const QString& entranceDirection,
                       int entranceSpeed, qint32 color, const QString& exitType,
                       const QString& exitDirection, int exitSpeed) {
    return QStringList{
        entranceType, entranceDirection, QString::number(entranceSpeed), QString::number(color),
        exitType,     exitDirection,     QString::number(exitSpeed)}
        .join(Blank);
}
