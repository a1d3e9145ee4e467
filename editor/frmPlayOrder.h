#pragma once

#include "ui_frmPlayOrder.h"

#include "platform/LongLines.h"

#include <QDialog>

class SongEditor;

// "Play order for:  <title>": edits the play order of the song the editor
// shows. Loaded for each use, shown modal over the editor. The song parts
// that hold text are offered on the left, the play order is built on the
// right; Done (or the close box) writes it into the current record of the
// editor's working copy, Cancel (or Esc) leaves the record alone. The lists
// are built again from the record whenever the window comes to the front
// after another window of the program, so an unconfirmed change is lost then.
// A play order of more entries than a box shows lines is listed as far as
// that; the entries after those listed are stored again as they were.
class frmPlayOrder : public QDialog {
    Q_OBJECT
public:
    frmPlayOrder(SongEditor& editor, QWidget* owner);

    // Builds both lists from the editor's current record and sets the caption.
    void BuildLists();
    void cmdAdd_Click();
    void cmdInsert_Click();
    void cmdRemove_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdDone_Click();
    // The play order as the list holds it, and the entries not listed after
    // it, as it would be stored.
    QString PlayOrder() const;
    static constexpr qsizetype MaxListed = ShownLineCount;

    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmPlayOrder& Form() const { return ui; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SongPiecesClicked();
    void PlayOrderClicked();
    void Preview(const QListWidget* list);
    QStringList SelectedPieces() const;
    // Labels as rows, each shown on one line and kept whole, at row at of
    // list (-1: at its end).
    static void AddRows(QListWidget& list, int at, const QStringList& labels);
    // Makes row the play order list's current entry and selects it, keeping
    // the other selections.
    void SetCurrentKeepingSelection(int row);

    SongEditor& m_editor;
    // Another window of the program came in front of this one: the next
    // activation builds the lists again.
    bool m_rebuildOnActivate = false;
    bool m_closing = false;
    // The stored play order after the entries the list shows.
    QString m_unlisted;
    Ui::frmPlayOrder ui;
};
