#pragma once

#include "console/ChangeListeners.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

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
    // The rows the list shows, and at the same place each item's code.
    const QList<Row>& Rows() const { return m_rows; }
    const QStringList& Codes() const { return m_codes; }

    // Fills the list from the model and the verse slots afresh. A queue of
    // more verse items than there are slots is refused before anything
    // changes: false.
    bool Fill(clsQue& que);
    void Clear();
    // Listeners hear of each change.
    void Watch(std::function<void()> listener) { m_listeners.Add(std::move(listener)); }
    // Whether an item is a song (its code does not begin with "-").
    bool HasSongs() const;
    // The number of verse items of the model.
    static int VerseItemCount(clsQue& que);
    // The message of a refused queue.
    static QString TooManyVersesText(int verseItems);

private:
    QList<Row> m_rows;
    // lstQueListRecordIDs.
    QStringList m_codes;
    ChangeListeners<> m_listeners;
};
