#include "platform/SpellHighlighter.h"

#include "platform/SpellChecker.h"

SpellHighlighter::SpellHighlighter(QTextDocument* document, SpellChecker* checker)
    : QSyntaxHighlighter(document), m_checker(checker) {
    connect(checker, &SpellChecker::Changed, this, &QSyntaxHighlighter::rehighlight);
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

void SpellHighlighter::highlightBlock(const QString& text) {
    if (!m_enabled || !m_checker->Loaded())
        return;
    const QTextCharFormat mark = MarkFormat();
    for (const SpellWord& word : SpellChecker::Words(text))
        if (!m_checker->IsCorrect(text.mid(word.start, word.length)))
            setFormat(int(word.start), int(word.length), mark);
}
