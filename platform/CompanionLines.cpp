/*
 * Joins chunks of bytes until a line end comes; callers repeat Next until it gives nothing, then
 * append more.
 */
#include "platform/CompanionLines.h"

void CompanionLines::Overlong() {
    m_broken = true;
    m_pending.clear();
    m_searched = 0;
}

void CompanionLines::Append(const QByteArray& bytes) {
    if (m_broken)
        return;
    m_pending.append(bytes);
    if (m_pending.indexOf('\n', m_searched) < 0) {
        m_searched = m_pending.size();
        if (m_pending.size() > MaxLine)
            Overlong();
    }
}

std::optional<QString> CompanionLines::Next() {
    if (m_broken)
        return std::nullopt;
    const qsizetype end = m_pending.indexOf('\n');
    if (end < 0) {
        m_searched = m_pending.size();
        if (m_pending.size() > MaxLine)
            Overlong();
        return std::nullopt;
    }
    // The bound holds even when the line end came in the same chunk: 16384 bytes before it pass,
    // 16385 break the stream.
    if (end > MaxLine) {
        Overlong();
        return std::nullopt;
    }
    QString line = QString::fromUtf8(m_pending.constData(), end);
    m_pending.remove(0, end + 1);
    m_searched = 0;
    return line;
}
