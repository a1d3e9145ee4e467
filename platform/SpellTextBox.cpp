#include "platform/SpellTextBox.h"

#include "platform/Services.h"
#include "platform/SpellHighlighter.h"
#include "platform/SpellMenu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <QTextBlock>
#include <QTextLayout>
#include <memory>

SpellTextBox::SpellTextBox(QWidget* parent)
    : QPlainTextEdit(parent), m_checker(Services::speller()) {
    // The dictionary loads when the first word is checked, not here: the
    // song editor is built at start-up, long before anyone types into it.
    m_highlighter = new SpellHighlighter(document(), &m_checker);
}

bool SpellTextBox::AutoSpellCheck() const {
    return m_highlighter->Enabled();
}

void SpellTextBox::SetAutoSpellCheck(bool on) {
    m_highlighter->SetEnabled(on);
}

void SpellTextBox::RemoveWord(const QString& word) {
    SpellMenu::RemoveFromDictionary(m_checker, word);
}

QList<SpellWord> SpellTextBox::MarkedWords(int line) const {
    QList<SpellWord> marked;
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid())
        return marked;
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            marked.append({range.start, range.length});
    return marked;
}

QMenu* SpellTextBox::CreateSpellMenu(const QPoint& pos) {
    QMenu* menu = createStandardContextMenu(pos);
    if (!AutoSpellCheck() || isReadOnly())
        return menu;
    const QTextCursor at = cursorForPosition(pos);
    const QTextBlock block = at.block();
    const int column = at.positionInBlock();
    for (const SpellWord& word : SpellChecker::Words(block.text())) {
        if (column < word.start || column > word.start + word.length)
            continue;
        const int from = block.position() + int(word.start);
        const int length = int(word.length);
        SpellMenu::AddEntries(menu, m_checker, block.text().mid(word.start, word.length),
                              [this, from, length](const QString& replacement) {
                                  QTextCursor cursor(document());
                                  cursor.setPosition(from);
                                  cursor.setPosition(from + length, QTextCursor::KeepAnchor);
                                  cursor.insertText(replacement);
                                  setTextCursor(cursor);
                              });
        break;
    }
    return menu;
}

void SpellTextBox::contextMenuEvent(QContextMenuEvent* event) {
    // A menu asked for by keyboard comes with a point of the box, not of its
    // viewport: it belongs to the word at the caret.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ShowMenuAtCaret();
        return;
    }
    std::unique_ptr<QMenu>(CreateSpellMenu(event->pos()))->exec(event->globalPos());
}

void SpellTextBox::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 opens the context menu, as on other desktops; keyboards
    // without a Menu key have no other way to the suggestions.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        ShowMenuAtCaret();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void SpellTextBox::ShowMenuAtCaret() {
    const QPoint at = cursorRect().center();
    std::unique_ptr<QMenu>(CreateSpellMenu(at))->exec(viewport()->mapToGlobal(at));
}
