#pragma once
#include "platform/SpellChecker.h"

#include <QPlainTextEdit>

class QMenu;
class SpellHighlighter;

// A multi-line text box that checks spelling as the user types: unknown
// words get a red wavy underline, and the context menu of one offers the
// dictionary's suggestions and "Add to dictionary". Every box shares the
// checker of the services, so a word added in one is known in all.
// AutoSpellCheck switches the marking (a form sets it by name).
class SpellTextBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(bool AutoSpellCheck READ AutoSpellCheck WRITE SetAutoSpellCheck)
public:
    explicit SpellTextBox(QWidget* parent = nullptr);

    bool AutoSpellCheck() const;
    void SetAutoSpellCheck(bool on);
    // Takes word, exactly as given, out of the shared custom dictionary.
    void RemoveWord(const QString& word);
    // The marked words of one line, as the box shows them.
    QList<SpellWord> MarkedWords(int line) const;
    // The context menu at a point of the viewport: the standard one with the
    // spelling entries on top when a misspelt word lies there. The caller
    // owns it.
    QMenu* CreateSpellMenu(const QPoint& pos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The context menu of the word at the caret: the Menu key's and
    // Shift+F10's.
    void ShowMenuAtCaret();
    SpellChecker& m_checker;
    SpellHighlighter* m_highlighter;
};
