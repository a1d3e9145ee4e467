/*
 * Holds a whole decoded text and hands it out piece by piece from one position. The constructor
 * and Open both load it through SetContents, which starts the position over. ReadItem and ReadLine
 * move that same position and take whatever ended their piece with it, so calls to them can be
 * mixed.
 */
#include "platform/ItemFileReader.h"

#include "platform/RegularFileReader.h"
#include "platform/TextCodec.h"

namespace {
bool isLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
} // namespace

ItemFileReader::ItemFileReader(const QByteArray& contents) {
    SetContents(contents);
}

bool ItemFileReader::Open(const QString& path, qint64 maxBytes) {
    const std::optional<QByteArray> bytes = RegularFileReader::Read(path, maxBytes, &m_error);
    // Done on failure too, so that nothing of a file opened earlier can still be read.
    SetContents(bytes.value_or(QByteArray()));
    if (!bytes)
        return false;
    m_error.clear();
    return true;
}

void ItemFileReader::SetContents(const QByteArray& contents) {
    m_text = TextCodec::Decode(contents);
    m_pos = 0;
    m_pastEnd = false;
}

bool ItemFileReader::AtEnd() const {
    // Trailing blanks and line ends hold no further item.
    for (qsizetype i = m_pos; i < m_text.size(); ++i)
        if (!isBlank(m_text[i]) && !isLineEnd(m_text[i]))
            return false;
    return true;
}

// Takes one line end, be it CR, LF or CR LF; a second one stays and reads as an empty item or
// line.
void ItemFileReader::SkipLineEnd() {
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\r'))
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
        ++m_pos;
}

QString ItemFileReader::ReadItem() {
    if (m_pos >= m_text.size()) {
        m_pastEnd = true;
        return {};
    }
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;
    QString item;
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"')) {
        ++m_pos;
        // Without a closing quote the item runs to the end of the text, line ends included. The
        // text "a,b" x,c gives a,b and then c.
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos);
        const qsizetype end = close < 0 ? m_text.size() : close;
        item = m_text.mid(m_pos, end - m_pos);
        m_pos = close < 0 ? end : close + 1;
        // Whatever stands between the closing quote and the separator is dropped.
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') &&
               !isLineEnd(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') &&
               !isLineEnd(m_text[m_pos]))
            ++m_pos;
        item = m_text.mid(start, m_pos - start);
        // Only an unquoted item loses its trailing blanks.
        while (!item.isEmpty() && isBlank(item.back()))
            item.chop(1);
    }
    // One separator is taken per item, so a,,b gives a, an empty item and b.
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(','))
        ++m_pos;
    else
        SkipLineEnd();
    return item;
}

QString ItemFileReader::ReadLine() {
    if (m_pos >= m_text.size()) {
        m_pastEnd = true;
        return {};
    }
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    QString line = m_text.mid(start, m_pos - start);
    SkipLineEnd();
    return line;
}
