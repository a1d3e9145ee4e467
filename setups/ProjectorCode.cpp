#include "setups/ProjectorCode.h"

#include "platform/SettingsFileReader.h"

#include <QRegularExpression>
#include <cmath>

namespace {

QString TypeMismatch() {
    return QStringLiteral("Type mismatch");
}

QString Overflow() {
    return QStringLiteral("Overflow");
}

// Digits of the given base as a value; infinity when it grows beyond any
// byte, so that a long run of digits is an overflow and not a wrap-around.
double DigitsValue(QStringView digits, int base) {
    double value = 0;
    for (const QChar c : digits) {
        const int digit = c.isDigit() ? c.digitValue() : c.toLower().unicode() - 'a' + 10;
        value = value * base + digit;
        if (value > 1e9)
            return INFINITY;
    }
    return value;
}

} // namespace

QString ProjectorCode::PieceToByte(const QString& piece, quint8* value) {
    static const QRegularExpression hex(QStringLiteral("^&[Hh]([0-9A-Fa-f]+)$"));
    static const QRegularExpression octal(QStringLiteral("^&[Oo]([0-7]+)$"));
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([Ee][+-]?[0-9]+)?$"));
    // Blanks around the number are allowed (they can stand only inside the
    // last piece, which keeps the rest of the text).
    const QString text = piece.trimmed();
    double number = 0;
    if (const QRegularExpressionMatch m = hex.match(text); m.hasMatch())
        number = DigitsValue(m.capturedView(1), 16);
    else if (const QRegularExpressionMatch m = octal.match(text); m.hasMatch())
        number = DigitsValue(m.capturedView(1), 8);
    else if (decimal.match(text).hasMatch())
        number = SettingsFileReader::RoundHalfEven(text.toDouble());
    else
        return TypeMismatch();
    if (!std::isfinite(number) || number < 0 || number > 255)
        return Overflow();
    *value = quint8(number);
    return QString();
}

QString ProjectorCode::CodeToBytes(const QString& code, QByteArray& buffer) {
    buffer = QByteArray(BufferSize, '\0');
    // An empty text has no pieces at all: nothing to convert.
    if (code.isEmpty())
        return QString();
    qsizetype start = 0;
    for (int i = 0; i < MaxValues; ++i) {
        qsizetype end = code.indexOf(QLatin1Char(' '), start);
        if (i == MaxValues - 1 || end < 0)
            end = code.size();
        quint8 value = 0;
        const QString error = PieceToByte(code.mid(start, end - start), &value);
        if (!error.isEmpty())
            return error;
        buffer[i] = char(value);
        if (end >= code.size())
            break;
        start = end + 1;
    }
    return QString();
}
