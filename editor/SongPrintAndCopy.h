#pragma once

#include "platform/PrintSetupDialog.h"

#include <QString>
#include <QStringList>

class FormatWindowLink;
class QWidget;
class SongEditor;
class SongRecord;

// The song editor's ways of putting the current song out: the quick copy to
// the clipboard, the quick printout, the formatted print and copy (handed to
// the format window), and the special copy, cut and paste of a whole song
// between song files. The quick copy and printout record the use when usage
// tracking is on: in the working copy, and in the saved song file too when
// the song file exists apart from it.
class SongPrintAndCopy {
public:
    // format: the format window the formatted print and copy are handed to.
    SongPrintAndCopy(SongEditor& editor, FormatWindowLink& format)
        : m_editor(editor), m_format(format) {}
    // The owner of the print dialog and the window the format window disables.
    void SetDialogOwner(QWidget* owner) { m_owner = owner; }

    void CopyQuick();
    // The print dialog, then the quick printout of the full song text.
    void PrintQuick();
    // The print dialog: true when confirmed, its copies then in CommonDialog1.
    bool ShowPrintDialog();
    void CopyFormatted();
    void PrintFormatted();

    // False when there was no song to copy (the buffer then stays as it was).
    bool SongCopy();
    // The special copy, then the deletion of the song as the Edit menu's does
    // it (asked, or refused for a song file's only song); the copy stays.
    void CutSong();
    // A new song with the copied fields; nothing before the first copy.
    void PasteSong();
    // Whether a special copy was made, so a paste can add a song.
    bool CanPaste() const { return !SongCopyBuffer.isEmpty(); }

    // The quick copy's text of song: heading, parts, copyright footer and the
    // licence line when licence counts as a licence number.
    static QString QuickCopyText(const SongRecord& song, const QString& licence);

    // The last special copy: 31 texts, or none before the first copy. It stays
    // as long as the editor, across song files.
    QStringList SongCopyBuffer;
    PrintSetupDialog CommonDialog1;

private:
    void RecordUsage(const SongRecord& song, const QString& kind);

    SongEditor& m_editor;
    FormatWindowLink& m_format;
    QWidget* m_owner = nullptr;
};
