/*
 * Cuts a text in three steps, each working on what the one before left: the whole length, the
 * count of lines, then the length of each line. Each cut adds a sentence, and these sentences with
 * the keeper's line become the words.
 */
#include "platform/ShownText.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QStringList>

ShownText ShownText::Of(const QString& text, const QString& what, const QString& keeper,
                        const Bounds& bounds) {
    // Counts as the program writes them elsewhere: 10,000.
    const QLocale counts(QLocale::English);
    QStringList cut;
    ShownText shown;
    QString head = text;
    if (text.size() > bounds.length) {
        head = LineStart(text, bounds.length);
        // A text of 2,000,000 characters under the default bound is told as 2,000,000 and
        // 1,048,576.
        cut << QStringLiteral("%1 has %2 characters; this window shows at most the first %3.")
                   .arg(what, counts.toString(text.size()), counts.toString(bounds.length));
    }
    bool moreLines = false;
    if (MoreLinesThan(head, bounds.lines)) {
        head = FirstLines(head, bounds.lines);
        moreLines = true;
        cut << QStringLiteral("%1 has more than %2 lines; this window shows the first %2.")
                   .arg(what, counts.toString(bounds.lines));
    }
    // The comparison below is what tells whether a line was cut, so CutLongLines must return a
    // text within the bound unchanged.
    shown.m_text = CutLongLines(head, bounds.lineLength);
    if (shown.m_text != head)
        cut << QStringLiteral("%1 has lines of more than %2 characters; this window shows the "
                              "first %2 of each.")
                   .arg(what, counts.toString(bounds.lineLength));
    // An ellipsis on a line of its own stands for what was left out.
    if (moreLines || text.size() > bounds.length)
        shown.m_text += QStringLiteral("\r\n") + QChar(0x2026);
    if (!cut.isEmpty())
        shown.m_words = cut.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + keeper +
                        QStringLiteral(" keeps the whole text.");
    return shown;
}

void ShownText::ShowIn(QPlainTextEdit& box) const {
    // The replacement works on a copy, so Text() keeps its line ends.
    box.setPlainText(QString(m_text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
