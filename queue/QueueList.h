#pragma once

#include <QList>
#include <QString>

class clsQue;

// The queue list editor's working copy of the queue: rows of display text,
// icon and item code in running order, with their selection and the current
// row, the edits of its buttons, and the copies to and from the queue model.
// A verse row carries the code "-7 <slot>"; its text lives in BibleVerseTexts.
// The window shows the rows in its list view and hands its selection here.
class QueueList {
public:
    struct Row {
        QString text;
        int icon = 0;
        QString code;
        bool selected = false;
    };
    // A song of the song list: its title and its record ID exactly as the
    // song list holds it (with or without the leading blank).
    struct Song {
        QString title;
        QString recordId;
    };

    const QList<Row>& Rows() const { return m_rows; }
    int Count() const { return int(m_rows.size()); }
    // The current row (the one with the focus), -1 for none.
    int Current() const { return m_current; }
    void SetCurrent(int row);
    void SetSelected(int row, bool selected);
    void SelectOnly(int row);
    void ClearSelection();
    QList<int> Selection() const;

    // The queue differs from what was last saved.
    bool Changed = false;
    // The next free verse slot.
    int BverseIndex = 0;

    // Add>>: the songs at the end, in order, as the selected rows.
    void Add(const QList<Song>& songs);
    // Insert: the songs before the current row, which stays current and
    // selected; nothing without a current row.
    void Insert(const QList<Song>& songs);
    // <<Remove: the selected rows go. Afterwards the first row is selected
    // when no selection is left. False when there was no current row.
    bool Remove();
    // Up and Down move the selected rows one place as a block; nothing moves
    // when a selected row is already at that end.
    void Up();
    void Down();
    // An item of another kind, appended as the only selected row.
    void AppendItem(const QString& text, int icon, const QString& code);
    // A verse item in the next free slot, appended as the only selected row.
    // -1 (nothing added) when all 51 slots are taken.
    int AddVerse(const QString& verseText);
    // A new text for the verse of that row: its first line shows.
    // False (nothing changed) when the row holds no verse slot.
    bool EditVerse(int row, const QString& verseText);
    // The text of a verse row's slot ("" when the code names none).
    static QString VerseTextOf(const QString& code);
    // The first line of a verse text, as its row shows it.
    static QString FirstLine(const QString& text);

    // QueueHasSongs: some row's code does not begin with "-".
    bool HasSongs() const;
    void Clear();

    // FillQueueList: the rows from the model, verse items into slots 0, 1...
    // of BibleVerseTexts (which the model's Load keeps to 51).
    void Fill(const clsQue& queue);
    // The model from the rows: both paths kept, verse rows back into their
    // stored form. Returns how many rows the model could not keep (over 99).
    int Rebuild(clsQue& queue) const;

private:
    void Append(const Row& row);
    QList<Row> m_rows;
    int m_current = -1;
};
