/*
 * Turns bytes or a ready text into a list of lines and hands them out one by one as text, truth
 * values or numbers. Open and the constructor decode bytes through SetContents, FromText skips the
 * decoding, and SetText does the splitting for them all. The typed reads go through ReadText, so
 * each uses up a line, if one is left, even when its value does not parse: callers must read in
 * the order of the file.
 */
#include "platform/SettingsFileReader.h"

#include "platform/RegularFileReader.h"
#include "platform/TextCodec.h"

#include <cmath>

SettingsFileReader::SettingsFileReader(const QByteArray& contents) {
    SetContents(contents);
}

bool SettingsFileReader::Open(const QString& path) {
    // Cleared before the read, so that a failed Open leaves an empty reader and not the lines of
    // an earlier file.
    m_lines.clear();
    m_next = 0;
    m_pastEnd = false;
    const std::optional<QByteArray> bytes = RegularFileReader::Read(path, MaxFileBytes, &m_error);
    if (!bytes)
        return false;
    SetContents(*bytes);
    m_error.clear();
    return true;
}

SettingsFileReader SettingsFileReader::FromText(const QString& text) {
    SettingsFileReader reader;
    reader.SetText(text);
    return reader;
}

void SettingsFileReader::SetContents(const QByteArray& contents) {
    SetText(TextCodec::Decode(contents));
}

void SettingsFileReader::SetText(QString text) {
    // CR LF has to go first: were lone CRs turned first, each CR LF would become two line ends
    // with an empty value between them.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lines = text.split(QLatin1Char('\n'));
    // A final line end does not start another line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    m_next = 0;
    m_pastEnd = false;
}

QString SettingsFileReader::Value(const QString& rawLine) {
    qsizetype start = 0;
    while (start < rawLine.size() &&
           (rawLine[start] == QLatin1Char(' ') || rawLine[start] == QLatin1Char('\t')))
        ++start;
    QString v = rawLine.mid(start);
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    // Blanks after the value are kept, so a quoted value followed by a blank keeps its quotes.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    return v;
}

QString SettingsFileReader::ReadText() {
    if (m_next >= m_lines.size()) {
        m_pastEnd = true;
        return {};
    }
    return Value(m_lines[m_next++]);
}

bool SettingsFileReader::ReadBool() {
    return ReadText() == QLatin1String("True");
}

double SettingsFileReader::NumberAtStart(const QString& value) {
    const QString v = value.trimmed();
    qsizetype i = 0;
    QString digits;
    if (i < v.size() && (v[i] == QLatin1Char('-') || v[i] == QLatin1Char('+')))
        digits += v[i++];
    bool any = false;
    // isDigit accepts the digits of other scripts too; the limit of 128 leaves only 0 to 9.
    while (i < v.size() && v[i].isDigit() && v[i].unicode() < 128) {
        digits += v[i++];
        any = true;
    }
    if (i < v.size() && v[i] == QLatin1Char('.')) {
        digits += v[i++];
        while (i < v.size() && v[i].isDigit() && v[i].unicode() < 128) {
            digits += v[i++];
            any = true;
        }
    }
    if (!any)
        return 0.0;
    // The exponent is gathered apart and joined on only when it has a digit: "2e+1" gives 20,
    // while "2e+" stays 2.
    if (i < v.size() && (v[i] == QLatin1Char('E') || v[i] == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < v.size() && (v[j] == QLatin1Char('-') || v[j] == QLatin1Char('+')))
            exp += v[j++];
        bool expDigits = false;
        while (j < v.size() && v[j].isDigit() && v[j].unicode() < 128) {
            exp += v[j++];
            expDigits = true;
        }
        if (expDigits)
            digits += exp;
    }
    bool ok = false;
    const double d = digits.toDouble(&ok);
    return ok ? d : 0.0;
}

double SettingsFileReader::RoundHalfEven(double v) {
    return std::nearbyint(v); // the default rounding mode rounds halves to even
}

double SettingsFileReader::ReadNumber() {
    return NumberAtStart(ReadText());
}

bool SettingsFileReader::ReadInteger(qint64* out, qint64 low, qint64 high) {
    const double d = RoundHalfEven(ReadNumber());
    // Checked as a double, because casting one outside the range of qint64 is undefined. Both
    // bounds are allowed, and rounding comes first: with low 0, -0.4 passes as 0.
    if (!std::isfinite(d) || d < double(low) || d > double(high))
        return false;
    *out = qint64(d);
    return true;
}
