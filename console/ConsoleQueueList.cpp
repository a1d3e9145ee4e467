/*
 * Turns the queue model into two lists kept in step, the rows to show and the codes to open them
 * with, and notifies the listeners after each change. Fill counts the verse items first, then
 * rebuilds both lists and the shared verse slots in one walk.
 */
#include "console/ConsoleQueueList.h"

#include "core/BibleVerseTexts.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"

void ConsoleQueueList::Clear() {
    m_rows.clear();
    m_codes.clear();
    m_listeners.Notify();
}

// Walks the model by moving its current index, which is left on the last item.
int ConsoleQueueList::VerseItemCount(clsQue& que) {
    int verses = 0;
    for (qint16 i = 0; i < que.QueCount(); ++i) {
        que.SetQueIndex(i);
        verses += que.Text().startsWith(QLatin1Char('*'));
    }
    return verses;
}

QString ConsoleQueueList::TooManyVersesText(int verseItems) {
    return QStringLiteral("This queue list holds %1 Bible verse items; the live console can show "
                          "at most %2. Remove some of them in the queue list editor and open "
                          "the queue list again.")
        .arg(verseItems)
        .arg(BibleVerseTexts::Slots);
}

bool ConsoleQueueList::Fill(clsQue& que) {
    if (VerseItemCount(que) > BibleVerseTexts::Slots)
        return false;
    m_rows.clear();
    m_codes.clear();
    int nextVerseSlot = 0;
    BibleVerseTexts::Clear();
    for (qint16 i = 0; i < que.QueCount(); ++i) {
        que.SetQueIndex(i);
        const QString text = que.Text();
        const QString code = que.RecordID();
        if (text.startsWith(QLatin1Char('*'))) {
            m_rows.append({text.mid(1), QueItemCode::BibleVerse});
            // The code names the slot and the item's own record ID text goes into it: the second
            // verse item gets slot 1.
            m_codes << QueItemCode::VerseCode(nextVerseSlot);
            BibleVerseTexts::SetText(nextVerseSlot, code);
            ++nextVerseSlot;
        } else {
            m_rows.append({text, QueItemCode::IconOf(text, code)});
            m_codes << code;
        }
    }
    m_listeners.Notify();
    return true;
}

// An empty list has no songs either.
bool ConsoleQueueList::HasSongs() const {
    for (const QString& code : m_codes)
        if (!code.startsWith(QLatin1Char('-')))
            return true;
    return false;
}
