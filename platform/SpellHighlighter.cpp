/*
 * Underlines misspelt words in a text document, block by block as Qt asks for it.
 * SpellChecker::Words splits the block, and each range IsCorrect refuses gets the mark; Changed
 * and SetEnabled have the whole document marked afresh.
 */
#include "platform/SpellHighlighter.h"

#include "platform/SpellChecker.h"

SpellHighlighter::SpellHighlighter(QTextDocument* document, SpellChecker* checker)
    : QSyntaxHighlighter(document), m_checker(checker) {
    connect(checker, &SpellChecker::Changed, this, [this] {
        // A dictionary loaded by this highlighter's own first check cannot
        // re-mark the document from inside that check: it does so next.
        if (m_checking)
            QMetaObject::invokeMethod(this, &QSyntaxHighlighter::rehighlight, Qt::QueuedConnection);
        else
            rehighlight();
    });
}

QTextCharFormat SpellHighlighter::MarkFormat() {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

void SpellHighlighter::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    rehighlight();
}

// QSyntaxHighlighter starts each block without formats, so returning early leaves it unmarked:
// this is how SetEnabled(false) takes the marks away.
void SpellHighlighter::highlightBlock(const QString& text) {
    if (!m_enabled)
        return;
    const QList<SpellWord> words = SpellChecker::Words(text);
    // Comes before EnsureLoaded, so a block without words to check never causes a dictionary to be
    // loaded.
    if (words.isEmpty())
        return;
    m_checking = true;
    const bool loaded = m_checker->EnsureLoaded();
    m_checking = false;
    if (!loaded)
        return;
    const QTextCharFormat mark = MarkFormat();
    for (const SpellWord& word : words)
        if (!m_checker->IsCorrect(text.mid(word.start, word.length)))
            setFormat(int(word.start), int(word.length), mark);
}
