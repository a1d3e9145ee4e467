#include "platform/TextFileWriter.h"

#include "platform/AtomicFile.h"

#include <cmath>

void TextFileWriter::WriteText(const QString& value) {
    // The reader drops leading blanks, then one pair of enclosing quotes: a
    // value that would lose a pair of its own gets another pair around it
    // (and then keeps its leading blanks too), or it would lose a pair at
    // every save.
    qsizetype start = 0;
    while (start < value.size() &&
           (value[start] == QLatin1Char(' ') || value[start] == QLatin1Char('\t')))
        ++start;
    const bool quoted = value.size() - start >= 2 && value[start] == QLatin1Char('"') &&
                        value.endsWith(QLatin1Char('"'));
    if (quoted)
        m_bytes += '"' + value.toUtf8() + '"';
    else
        m_bytes += value.toUtf8();
    m_bytes += '\n';
    ++m_lines;
}

void TextFileWriter::WriteBool(bool value) {
    WriteText(value ? QStringLiteral("True") : QStringLiteral("False"));
}

QString TextFileWriter::FormatNumber(qint64 value) {
    const QString digits = QString::number(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString TextFileWriter::FormatNumber(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return FormatNumber(qint64(value));
    const QString digits = QString::number(value, 'g', 15);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

void TextFileWriter::WriteNumber(qint64 value) {
    WriteText(FormatNumber(value));
}

void TextFileWriter::WriteNumber(double value) {
    WriteText(FormatNumber(value));
}

bool TextFileWriter::Save(const QString& path, QString* error) const {
    return WriteAtomically(path, m_bytes, error);
}

bool TextFileWriter::WriteAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
