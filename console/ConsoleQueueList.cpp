#include "console/ConsoleQueueList.h"

#include "core/BibleVerseTexts.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"

void ConsoleQueueList::Clear() {
    Rows.clear();
    Codes.clear();
}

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
    Clear();
    NextVerseSlot = 0;
    BibleVerseTexts::Clear();
    for (qint16 i = 0; i < que.QueCount(); ++i) {
        que.SetQueIndex(i);
        const QString text = que.Text();
        const QString code = que.RecordID();
        if (text.startsWith(QLatin1Char('*'))) {
            Rows.append({text.mid(1), QueItemCode::BibleVerse});
            Codes << QueItemCode::VerseCode(NextVerseSlot);
            BibleVerseTexts::SetText(NextVerseSlot, code);
            ++NextVerseSlot;
        } else {
            Rows.append({text, QueItemCode::IconOf(text, code)});
            Codes << code;
        }
    }
    return true;
}

bool ConsoleQueueList::HasSongs() const {
    for (const QString& code : Codes)
        if (!code.startsWith(QLatin1Char('-')))
            return true;
    return false;
}
