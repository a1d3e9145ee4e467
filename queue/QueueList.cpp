/*
 * Keeps rows, selection and current row in step while the queue is edited, and converts between
 * these rows and the queue model. Fill moves each verse text into a slot of BibleVerseTexts and
 * leaves only a slot code in the row; Rebuild fetches the texts back, so the slots must keep their
 * contents in between. Edits set Changed, while Fill, Clear and Rebuild leave it to the caller.
 */
#include "queue/QueueList.h"

#include "core/BibleVerseTexts.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"

#include <QRegularExpression>
#include <algorithm>

void QueueList::SetCurrent(int row) {
    m_current = row >= 0 && row < Count() ? row : -1;
}

void QueueList::SetSelected(int row, bool selected) {
    if (row >= 0 && row < Count())
        m_rows[row].selected = selected;
}

// A row outside the list leaves nothing selected and no current row.
void QueueList::SelectOnly(int row) {
    ClearSelection();
    SetSelected(row, true);
    SetCurrent(row);
}

void QueueList::ClearSelection() {
    for (Row& row : m_rows)
        row.selected = false;
}

QList<int> QueueList::Selection() const {
    QList<int> rows;
    for (int i = 0; i < Count(); ++i)
        if (m_rows[i].selected)
            rows << i;
    return rows;
}

void QueueList::Append(const Row& row) {
    m_rows.append(row);
}

void QueueList::Add(const QList<Song>& songs) {
    ClearSelection();
    for (const Song& song : songs) {
        Append({song.title, QueItemCode::Song, song.recordId, true});
        m_current = Count() - 1;
        Changed = true;
    }
}

// With A B C and B current, inserting X and Y gives A X Y B C: the index steps from 1 to 3 and so
// stays on B.
void QueueList::Insert(const QList<Song>& songs) {
    if (m_current < 0)
        return;
    for (const Song& song : songs) {
        m_rows.insert(m_current, {song.title, QueItemCode::Song, song.recordId, false});
        ++m_current;
        Changed = true;
    }
}

bool QueueList::Remove() {
    if (m_current < 0)
        return false;
    // The index stands still after a removal, because the next row has slid into its place. With A
    // B C D, B and D selected and D current, removing B moves the current index from 3 to 2, and
    // removing D sets it to -1; A is then selected and made current.
    for (int i = 0; i < Count();) {
        if (m_rows[i].selected) {
            m_rows.removeAt(i);
            Changed = true;
            if (m_current > i)
                --m_current;
            else if (m_current == i)
                m_current = -1;
        } else {
            ++i;
        }
    }
    if (m_rows.isEmpty()) {
        m_current = -1;
        return true;
    }
    if (Selection().isEmpty())
        SelectOnly(0);
    else if (m_current < 0)
        m_current = Selection().first();
    return true;
}

void QueueList::Up() {
    if (m_current < 0 || m_rows.isEmpty() || m_rows.first().selected)
        return;
    // Runs from the top so that a block keeps its order: A B C with B and C selected becomes B A
    // C, then B C A. From the bottom it would end as C A B.
    for (int i = 1; i < Count(); ++i) {
        if (!m_rows[i].selected)
            continue;
        m_rows.swapItemsAt(i, i - 1);
        // The current mark follows its row, whether that row was moved or pushed aside.
        if (m_current == i)
            m_current = i - 1;
        else if (m_current == i - 1)
            m_current = i;
        Changed = true;
    }
}

void QueueList::Down() {
    if (m_current < 0 || m_rows.isEmpty() || m_rows.last().selected)
        return;
    // Runs from the bottom for the same reason as Up runs from the top.
    for (int i = Count() - 2; i >= 0; --i) {
        if (!m_rows[i].selected)
            continue;
        m_rows.swapItemsAt(i, i + 1);
        if (m_current == i)
            m_current = i + 1;
        else if (m_current == i + 1)
            m_current = i;
        Changed = true;
    }
}

void QueueList::AppendItem(const QString& text, int icon, const QString& code) {
    Append({text, icon, code, false});
    SelectOnly(Count() - 1);
    Changed = true;
}

int QueueList::AddVerse(const QString& verseText) {
    // Checked before the index advances, so a refusal changes nothing. Removing a verse row does
    // not give its slot back; Fill restarts the numbering at 0.
    if (!BibleVerseTexts::ValidSlot(BverseIndex))
        return -1;
    const int slot = BverseIndex++;
    BibleVerseTexts::SetText(slot, verseText);
    AppendItem(FirstLine(verseText), QueItemCode::BibleVerse, QueItemCode::VerseCode(slot));
    return slot;
}

bool QueueList::EditVerse(int row, const QString& verseText) {
    if (row < 0 || row >= Count())
        return false;
    const int slot = QueItemCode::VerseSlot(m_rows[row].code);
    if (!QueItemCode::IsVerseCode(m_rows[row].code) || !BibleVerseTexts::ValidSlot(slot))
        return false;
    BibleVerseTexts::SetText(slot, verseText);
    m_rows[row].text = FirstLine(verseText);
    Changed = true;
    return true;
}

QString QueueList::VerseTextOf(const QString& code) {
    const int slot = QueItemCode::VerseSlot(code);
    return QueItemCode::IsVerseCode(code) && BibleVerseTexts::ValidSlot(slot)
               ? BibleVerseTexts::Text(slot)
               : QString();
}

QString QueueList::FirstLine(const QString& text) {
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

bool QueueList::HasSongs() const {
    for (const Row& row : m_rows)
        if (!QueItemCode::IsOtherItem(row.code))
            return true;
    return false;
}

void QueueList::Clear() {
    m_rows.clear();
    m_current = -1;
}

void QueueList::Fill(const clsQue& queue) {
    Clear();
    BverseIndex = 0;
    // SetQueIndex moves the model's position, so the walk uses a copy and the caller's queue keeps
    // its own.
    clsQue source = queue;
    for (int i = 0; i < queue.QueCount(); ++i) {
        source.SetQueIndex(qint16(i));
        const QString text = source.Text();
        const QString code = source.RecordID();
        // In the model a verse has an asterisk before its title and its full text in place of the
        // record ID. Once the slots run out, such an item takes the other branch with both values
        // unchanged.
        if (text.startsWith(QLatin1Char('*')) && BibleVerseTexts::ValidSlot(BverseIndex)) {
            BibleVerseTexts::SetText(BverseIndex, code);
            Append({text.mid(1), QueItemCode::BibleVerse, QueItemCode::VerseCode(BverseIndex)});
            ++BverseIndex;
        } else {
            Append({text, QueItemCode::IconOf(text, code), code});
        }
    }
}

int QueueList::Rebuild(clsQue& queue) const {
    // Both names are read before Clear and set again after it, so that they survive the emptying.
    const QString fileName = queue.FileName();
    const QString songFile = queue.SongFilename();
    queue.Clear();
    queue.SetFileName(fileName);
    queue.SetSongFilename(songFile);
    for (const Row& row : m_rows) {
        if (QueItemCode::IsVerseCode(row.code))
            queue.AddItem(QLatin1Char('*') + row.text, VerseTextOf(row.code));
        else
            queue.AddItem(row.text, row.code);
    }
    // With a limit of 99, 102 rows return 3, and 99 or fewer return 0.
    return std::max(0, Count() - clsQue::MaxItems);
}
