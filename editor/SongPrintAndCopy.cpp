/*
 * Puts the current song out as copied text, as a printout or through the format window, and
 * carries whole songs in a buffer. The outgoing ways ask the editor for StoredCurrentSong and stop
 * quietly when there is none. Quick copy and quick print end in RecordUsage, while the formatted
 * ways pass on just the song file's name and the record ID. SongCopy and PasteSong meet only in
 * SongCopyBuffer, so both must keep to the same item order.
 */
#include "editor/SongPrintAndCopy.h"

#include "core/Dialogs.h"
#include "core/FormatWindowLink.h"
#include "core/MacroPlayState.h"
#include "core/PathsAndLines.h"
#include "editor/SongEditor.h"
#include "platform/Clipboard.h"
#include "platform/DbError.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/FullSongText.h"
#include "songs/PrintPlainText.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/UsageRecords.h"

#include <QFileInfo>

namespace {
using L = SongFileLayout;

const QString CRLF = QStringLiteral("\r\n");

// The buffer's items: the eight boxes, then the lyric fields in this order,
// 0 standing for the always empty item between the verses and the choruses.
constexpr int kBoxItems = 8;
// Copy and paste both walk this list, so entry i is always buffer item 8 + i. With 12 verses, 5
// choruses and 5 bridges, verse 1 is item 8, the empty item 20, chorus 1 item 21 and bridge 1 item
// 26, which makes 31 items.
QList<int> LyricFields() {
    QList<int> fields;
    for (int n = 1; n <= L::Verses; ++n)
        fields << L::Verse(n);
    fields << 0;
    for (int n = 1; n <= L::Choruses; ++n)
        fields << L::Chorus(n);
    for (int n = 1; n <= L::Bridges; ++n)
        fields << L::Bridge(n);
    return fields;
}

qint32 RecordIdOf(const SongRecord& song) {
    return qint32(RecordIdValue(song.Field(L::RecordId)));
}
} // namespace

// Year and publisher share one line, set apart by two spaces, and its line break is added even
// when both are empty.
QString SongPrintAndCopy::QuickCopyText(const SongRecord& song, const QString& licence) {
    QString text = SongHeadingAndParts(song);
    const QString year = song.Text(L::Copyright);
    if (!year.isEmpty())
        text += QStringLiteral("Copyright: ") + year;
    const QString publisher = song.Text(L::Publisher);
    if (!publisher.isEmpty())
        text += QStringLiteral("  ") + publisher;
    text += CRLF;
    if (MiscSettings::CCLINumberCounts(licence))
        text += QStringLiteral("CCLI License: ") + licence + CRLF;
    return text;
}

void SongPrintAndCopy::CopyQuick() {
    const std::optional<SongRecord> song = m_editor.StoredCurrentSong();
    if (!song)
        return;
    // The marker lines are removed from the finished text, so the footer and licence lines pass
    // through the removal too.
    Services::clipboard().SetText(
        RemoveMarkerLines(QuickCopyText(*song, clsOptions::Instance().Misc.CCLINumber)));
    RecordUsage(*song, QStringLiteral("Copy to clipboard"));
}

bool SongPrintAndCopy::ShowPrintDialog() {
    return CommonDialog1.Show(m_owner);
}

void SongPrintAndCopy::PrintQuick() {
    // Asked first, so a cancelled dialog neither fetches the song nor records a use.
    if (!ShowPrintDialog())
        return;
    const std::optional<SongRecord> song = m_editor.StoredCurrentSong();
    if (!song)
        return;
    // When the text is too long to show whole, the user is told and the shortened text is still
    // printed.
    const ShownText printed = ShownFullSongText(*song);
    if (printed.Cut())
        Services::prompter().MsgBox(printed.Words(), vbInformation, ShownText::Title());
    // One use, whatever the number of copies; none when nothing came out.
    if (PrintPlainText(printed.Text(), CommonDialog1.Copies(),
                       song->Field(SongFileLayout::Title).toString()) > 0)
        RecordUsage(*song, QStringLiteral("Printout"));
}

void SongPrintAndCopy::RecordUsage(const SongRecord& song, const QString& kind) {
    if (!clsOptions::Instance().Tracking.CCLITrackingEnable)
        return;
    // The record in the working copy reaches the song file when it is saved;
    // the one written straight into the song file keeps the use when the
    // changes are not saved.
    QStringList files{SongEditor::WorkingSongFile()};
    const QString songFile = CurrentSongFileName();
    // Canonical paths resolve links and relative parts, so one file reached by two names does not
    // get the use twice. Existence is tested first because a missing file has an empty canonical
    // path.
    if (!songFile.isEmpty() && QFileInfo::exists(songFile) &&
        QFileInfo(songFile).canonicalFilePath() !=
            QFileInfo(SongEditor::WorkingSongFile()).canonicalFilePath())
        files << songFile;
    for (const QString& file : files) {
        // The try stands inside the loop, so a failure in the working copy does not keep the use
        // from the song file.
        try {
            m_editor.Saving().WriteIntoSongFile(file, [&] {
                RecordSongUsage(file, RecordIdOf(song), kind, 1,
                                m_editor.MacroPlay().IsMacroPlaying());
            });
        } catch (const DbError& e) {
            ShowErrorBox(QStringLiteral("recording the song's use in ") + FileNameOfPath(file),
                         e.Message());
        }
    }
}

void SongPrintAndCopy::CopyFormatted() {
    if (const std::optional<SongRecord> song = m_editor.StoredCurrentSong())
        m_format.SetupForCopy(CurrentSongFileName(), RecordIdOf(*song), m_owner);
}

void SongPrintAndCopy::PrintFormatted() {
    if (const std::optional<SongRecord> song = m_editor.StoredCurrentSong())
        m_format.SetupForPrint(CurrentSongFileName(), RecordIdOf(*song), m_owner);
}

bool SongPrintAndCopy::SongCopy() {
    const std::optional<SongRecord> song = m_editor.StoredCurrentSong();
    if (!song)
        return false;
    const SongBoxes& boxes = m_editor.Boxes();
    // These eight come from the editor's boxes, the lyrics below from the stored record. PasteSong
    // reads them back by position, so a change of order here needs the same change there.
    QStringList items{boxes.SongName,  boxes.Category, boxes.Key,        boxes.Author,
                      boxes.Publisher, boxes.Date,     boxes.SongNumber, boxes.CCLIIDNumber};
    for (int field : LyricFields())
        items << (field ? song->Text(field) : QString());
    SongCopyBuffer = items;
    return true;
}

void SongPrintAndCopy::CutSong() {
    // A song that could not be copied stays where it is.
    if (SongCopy())
        m_editor.DeleteCurrentSong();
}

void SongPrintAndCopy::PasteSong() {
    // SongCopy assigns the whole list at once, so a buffer it has filled holds each index used
    // below.
    if (!CanPaste())
        return;
    const QStringList& items = SongCopyBuffer;
    SongRecord song;
    song.SetField(L::Title, items[0]);
    song.SetField(L::Category, items[1]);
    song.SetField(L::Key, items[2]);
    song.SetField(L::Author, items[3]);
    song.SetField(L::Publisher, items[4]);
    song.SetField(L::Copyright, items[5]);
    // Items 6 and 7 are the two halves of what a song record keeps as one field.
    song.SetField(L::SongNumber, SongRecord::JoinSongNumber(items[6], items[7]));
    const QList<int> fields = LyricFields();
    // The 0 entry names no field and is skipped, but i still counts it, which keeps the choruses
    // and bridges at their right items.
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i])
            song.SetField(fields[i], items[kBoxItems + i]);
    // The buffer is not emptied, so the same song can be pasted again.
    m_editor.PasteSong(song);
}
