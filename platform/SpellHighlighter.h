#pragma once
#include <QSyntaxHighlighter>

class SpellChecker;

// Marks the unknown words of a document with a red wavy underline. It works
// a line (block) at a time, so a key typed re-marks only its own line; the
// underline is a format of its own and leaves the text colour alone (the
// editor's line-width and focus colours own that).
class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellHighlighter(QTextDocument* document, SpellChecker* checker);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // The format of a marked word, shared with the single-line box.
    static QTextCharFormat MarkFormat();

protected:
    void highlightBlock(const QString& text) override;

private:
    SpellChecker* m_checker;
    bool m_enabled = true;
    bool m_checking = false;
};
