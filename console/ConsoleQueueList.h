#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class clsQue;

// The console's queue list as it shows the queue model: one row per item
// (its text and the icon of its kind) and, at the same place, the code that
// opening the item reads. A Bible verse item shows its text without the
// leading "*" and keeps its verse in a slot of BibleVerseTexts, the slots
// counted from 0 at every fill; its code names the slot ("-7 3").
class ConsoleQueueList {
public:
    struct Row {
        QString Text;
        int Icon = 0;
    };
    QList<Row> Rows;
    // lstQueListRecordIDs.
    QStringList Codes;
    int NextVerseSlot = 0;

    // Fills the list from the model and the verse slots afresh. A queue of
    // more verse items than there are slots is refused before anything
    // changes: false.
    bool Fill(clsQue& que);
    void Clear();
    // Whether an item is a song (its code does not begin with "-").
    bool HasSongs() const;
    // The number of verse items of the model.
    static int VerseItemCount(clsQue& que);
    // The message of a refused queue.
    static QString TooManyVersesText(int verseItems);
};
