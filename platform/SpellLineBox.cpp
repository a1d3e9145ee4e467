/*
 * Keeps the unknown words of a one-line edit underlined, builds its context menu and tells when a
 * paste was cut. A change of the text or of the shared checker runs Mark, which works out the list
 * of words anew and shows it through an input method event. The menu does not use that list: it
 * splits the text again, finds the word at the asked point and gives it to SpellMenu with a
 * callback that writes the replacement. Pastes by key and by menu meet in PasteText.
 */
#include "platform/SpellLineBox.h"

#include "platform/Clipboard.h"
#include "platform/Services.h"
#include "platform/SpellHighlighter.h"
#include "platform/SpellMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

SpellLineBox::SpellLineBox(QWidget* parent) : QLineEdit(parent), m_checker(Services::speller()) {
    connect(this, &QLineEdit::textChanged, this, &SpellLineBox::Mark);
    // The checker is shared, so a change made through another box must re-mark this one although
    // its text stayed the same.
    connect(&m_checker, &SpellChecker::Changed, this, &SpellLineBox::Mark);
}

void SpellLineBox::SetAutoSpellCheck(bool on) {
    m_enabled = on;
    Mark();
}

void SpellLineBox::RemoveWord(const QString& word) {
    SpellMenu::RemoveFromDictionary(m_checker, word);
}

void SpellLineBox::Mark() {
    const QString line = text();
    QList<SpellWord> marked;
    // EnsureLoaded comes last, so that an empty or switched-off box does not load the dictionary.
    if (m_enabled && !line.isEmpty() && m_checker.EnsureLoaded())
        for (const SpellWord& word : SpellChecker::Words(line))
            if (!m_checker.IsCorrect(line.mid(word.start, word.length)))
                marked << word;
    // With no marks before and none now there is nothing to send. If only the old list had words,
    // the event still goes out, without formats, to clear their underlines.
    if (marked.isEmpty() && m_marked.isEmpty())
        return;
    m_marked = marked;
    // A line edit takes extra formats only through an input method event
    // that commits nothing; their places count from the cursor.
    QList<QInputMethodEvent::Attribute> attributes;
    const QTextCharFormat mark = SpellHighlighter::MarkFormat();
    for (const SpellWord& word : std::as_const(m_marked))
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                   int(word.start) - cursorPosition(),
                                                   int(word.length), mark);
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(this, &event);
}

void SpellLineBox::PasteText(const QString& text) {
    if (isReadOnly() || (text.isEmpty() && !hasSelectedText()))
        return;
    // The selection is replaced, so its length counts as free: with a limit of 10, a text of 8 and
    // 3 selected, 5 characters fit.
    const qsizetype room =
        std::max<qsizetype>(0, maxLength() - (this->text().size() - selectedText().size()));
    if (text.size() <= room) {
        insert(text);
        return;
    }
    // The box would keep the text's start without a word; it is told, and
    // the part left out is never laid out.
    qsizetype kept = room;
    // A surrogate pair is not split: if room is 5 and the fifth unit opens a pair, 4 are kept.
    if (kept > 0 && text[kept - 1].isHighSurrogate())
        --kept;
    insert(text.left(kept));
    emit PasteCut(text.size(), kept);
}

QMenu* SpellLineBox::CreateSpellMenu(const QPoint& pos) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste pastes as the keys do. The entry is known by its
    // caption, in the line box's own words.
    for (QAction* paste : menu->actions()) {
        if (!paste->text().startsWith(QLineEdit::tr("&Paste")))
            continue;
        paste->setEnabled(!Services::clipboard().Text().isEmpty());
        // Drops the line edit's own paste from the action; otherwise one click would paste twice.
        paste->disconnect(this);
        connect(paste, &QAction::triggered, this,
                [this] { PasteText(Services::clipboard().Text()); });
    }
    if (!m_enabled || isReadOnly())
        return menu;
    const int column = cursorPositionAt(pos);
    const QString line = text();
    for (const SpellWord& word : SpellChecker::Words(line)) {
        // Both ends count: a word at 4 of length 5 is hit from column 4 to 9, so also by a caret
        // just behind it.
        if (column < word.start || column > word.start + word.length)
            continue;
        const int from = int(word.start);
        const int length = int(word.length);
        SpellMenu::AddEntries(menu, m_checker, line.mid(from, length),
                              [this, from, length](const QString& replacement) {
                                  // The place was fixed when the menu was built, so the text must
                                  // not change before an entry is chosen.
                                  setSelection(from, length);
                                  insert(replacement);
                              });
        break;
    }
    return menu;
}

void SpellLineBox::contextMenuEvent(QContextMenuEvent* event) {
    // A menu asked for by keyboard belongs to the word at the caret.
    const QPoint at =
        event->reason() == QContextMenuEvent::Keyboard ? cursorRect().center() : event->pos();
    // CreateSpellMenu hands over ownership; exec returns only when the menu has closed, and then
    // it is deleted.
    std::unique_ptr<QMenu>(CreateSpellMenu(at))->exec(mapToGlobal(at));
}

void SpellLineBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste && !isReadOnly()) {
        PasteText(Services::clipboard().Text());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        contextMenuEvent(&menu);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
