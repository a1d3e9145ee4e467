/*
 * Converts the user's word list from file bytes and back; reading keeps the lines that pass the
 * word test, in order of first appearance.
 */
#include "platform/CustomDictionary.h"

#include "platform/TextCodec.h"

#include <QSet>

bool CustomDictionary::IsStorableWord(const QString& word) {
    // Length counts UTF-16 units, so a character beyond U+FFFF uses two of the 100.
    if (word.isEmpty() || word.size() > MaxWordLength)
        return false;
    for (const QChar c : word)
        if (c.isSpace() || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            return false;
    return true;
}

QStringList CustomDictionary::Parse(const QByteArray& bytes) {
    // The decoder drops a leading byte order mark.
    const QString text = TextCodec::Decode(bytes);
    QStringList words;
    QSet<QString> seen;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start <= n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        const QString word = text.mid(start, end - start).trimmed();
        if (IsStorableWord(word) && !seen.contains(word)) {
            seen.insert(word);
            words << word;
        }
        // CR LF ends one line: in "a\r\nb" end moves from 1 to 2, so the next line starts at 3.
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n &&
            text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return words;
}

// Words are written unchecked, so each must already pass IsStorableWord: one holding a line break
// would read back as two.
QByteArray CustomDictionary::Format(const QStringList& words) {
    QByteArray bytes;
    for (const QString& word : words) {
        bytes += word.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}
