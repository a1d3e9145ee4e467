#pragma once
#include "platform/SpellChecker.h"

#include <QLineEdit>

class QMenu;

// The single-line spell-checking box (a title): marks unknown words as
// SpellTextBox does and offers the same context menu entries.
class SpellLineBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool AutoSpellCheck READ AutoSpellCheck WRITE SetAutoSpellCheck)
public:
    explicit SpellLineBox(QWidget* parent = nullptr);

    bool AutoSpellCheck() const { return m_enabled; }
    void SetAutoSpellCheck(bool on);
    void RemoveWord(const QString& word);
    QList<SpellWord> MarkedWords() const { return m_marked; }
    QMenu* CreateSpellMenu(const QPoint& pos);
    // Pastes text at the caret over the selection, as much of it as the box
    // still holds; PasteCut tells when that was not all of it.
    void PasteText(const QString& text);

signals:
    // A paste of pasted characters of which only kept went in.
    void PasteCut(qsizetype pasted, qsizetype kept);

protected:
    // The Menu key and Shift+F10 open the context menu of the word at the
    // caret.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Mark();

    SpellChecker& m_checker;
    bool m_enabled = true;
    QList<SpellWord> m_marked;
};
