#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads a one-value-a-line file (settings and projector setup files). Each
// line is one value: leading blanks and one pair of enclosing quotes are
// dropped, so a value that holds a comma comes back whole. Lines end with
// CR LF, LF or CR.
class SettingsFileReader {
public:
    // The most a file of one value a line holds: a few hundred short lines
    // are the largest, so anything near this is no such file.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    SettingsFileReader() = default;
    explicit SettingsFileReader(const QByteArray& contents);
    // Lines already decoded, for a caller that decodes by its own rule.
    static SettingsFileReader FromText(const QString& text);

    // False when the file is missing or unreadable, no regular file or
    // larger than MaxFileBytes (see ErrorString()).
    bool Open(const QString& path);
    QString ErrorString() const { return m_error; }

    int LineCount() const { return int(m_lines.size()); }
    int Position() const { return m_next; }
    bool AtEnd() const { return m_next >= m_lines.size(); }
    // True once a read went past the last line (it returned the empty value).
    bool ReadPastEnd() const { return m_pastEnd; }

    // The next line's value; "" past the end.
    QString ReadText();
    // True exactly when the value is "True".
    bool ReadBool();
    // The decimal number at the start of the value, 0 when there is none.
    double ReadNumber();
    // ReadNumber rounded half to even; false (and *out untouched) when it does
    // not fit between low and high.
    bool ReadInteger(qint64* out, qint64 low, qint64 high);

    // The value rules for one raw line, for callers that hold the line already.
    static QString Value(const QString& rawLine);
    // The number rules for one value: sign, digits, decimal point, exponent.
    static double NumberAtStart(const QString& value);
    static double RoundHalfEven(double v);

private:
    void SetContents(const QByteArray& contents);
    void SetText(QString text);
    QStringList m_lines;
    qsizetype m_next = 0;
    bool m_pastEnd = false;
    QString m_error;
};
