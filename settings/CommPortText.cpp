#include "settings/CommPortText.h"

#include "platform/TextFileWriter.h"

qint16 CommPortText::Number(const QString& text) {
    if (IsDevicePath(text))
        return 0;
    return NumberFitting<qint16>(text).value_or(0);
}

bool CommPortText::IsDevicePath(const QString& text) {
    return text.startsWith(QLatin1Char('/'));
}

bool CommPortText::IsChosen(const QString& text) {
    return IsDevicePath(text) || Number(text) != 0;
}

QString CommPortText::FromNumber(qint16 n) {
    return QString::number(n);
}

QString CommPortText::DeviceName(const QString& text) {
    if (IsDevicePath(text))
        return text;
    const qint16 n = Number(text);
    // Negative numbers are no port at all, as 0 is.
    if (n <= 0)
        return QString();
    return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

LineTextForm<QString> CommPortText::Form() {
    // A text that is not a path reads as the number at its start, as the
    // line always has (a number too large for it makes the line bad); the
    // number is held as digits alone.
    return {[](const QString& text) -> std::optional<QString> {
                if (IsDevicePath(text))
                    return text;
                const std::optional<qint16> n = NumberFitting<qint16>(text);
                if (!n)
                    return std::nullopt;
                return FromNumber(*n);
            },
            [](const QString& value) {
                if (IsDevicePath(value))
                    return value;
                return TextFileWriter::FormatNumber(qint64(Number(value)));
            }};
}
