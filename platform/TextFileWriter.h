#pragma once

#include <QByteArray>
#include <QString>

// Builds a one-value-a-line text file: texts as they stand, "True"/"False",
// numbers with a leading blank when not negative. Saved in UTF-8, atomically:
// a failed save leaves the old file byte for byte.
class TextFileWriter {
public:
    // A text value, on the line TextLine gives it.
    void WriteText(const QString& value);
    // A line exactly as given (a number or a word already in its form).
    void WriteLine(const QString& line);
    void WriteBool(bool value);
    void WriteNumber(qint64 value);
    void WriteNumber(int value) { WriteNumber(qint64(value)); }
    void WriteNumber(double value);

    QByteArray Bytes() const { return m_bytes; }
    int LineCount() const { return m_lines; }

    // False with *error set when the file could not be written.
    bool Save(const QString& path, QString* error = nullptr) const;

    // Writes bytes to path through a temporary file and a rename.
    static bool WriteAtomically(const QString& path, const QByteArray& bytes,
                                QString* error = nullptr);
    // The line a text value stands on so that reading gives it back whole:
    // the reader drops leading blanks and one pair of enclosing quotes (and a
    // byte order mark at the start of a file), so a value that would lose
    // any of them is written inside quotes.
    static QString TextLine(const QString& value);
    static QString FormatNumber(qint64 value);
    static QString FormatNumber(double value);

private:
    QByteArray m_bytes;
    int m_lines = 0;
};
