#pragma once

#include <QByteArray>
#include <QString>

// Builds a one-value-a-line text file: texts as they stand (one in quotes of
// its own gets another pair, which reading drops), "True"/"False",
// numbers with a leading blank when not negative. Saved in UTF-8, atomically:
// a failed save leaves the old file byte for byte.
class TextFileWriter {
public:
    void WriteText(const QString& value);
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
    static QString FormatNumber(qint64 value);
    static QString FormatNumber(double value);

private:
    QByteArray m_bytes;
    int m_lines = 0;
};
