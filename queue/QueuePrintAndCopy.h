#pragma once

#include "platform/PrintSetupDialog.h"

#include <QString>

class FormatWindowLink;
class QueueEditor;
class QueueView;
class QWidget;
class SongRecord;

// The queue list editor's ways of putting things out: the song in the song
// view copied to the clipboard, printed plain or handed to the format
// window; the song list printout of the chosen category; the queue list
// copied, printed and e-mailed. The quick copy and printout record the use
// when usage tracking is on. It reads the editor's rows and song view and
// asks its questions through the prompter.
class QueuePrintAndCopy {
public:
    // format: the format window the formatted print and copy are handed to.
    QueuePrintAndCopy(QueueEditor& editor, QueueView& view, FormatWindowLink& format)
        : m_editor(editor), m_view(view), m_format(format) {}
    // The owner of the print dialog and the window the format window disables.
    void SetDialogOwner(QWidget* owner) { m_owner = owner; }

    // The song in the song view: to the clipboard, printed plain, or handed
    // to the format window.
    void CopySongQuick();
    void PrintSongQuick();
    void CopySongFormatted();
    void PrintSongFormatted();
    // The songs of the chosen category, alphabetically or by number.
    void PrintSongList();
    void CopyQueueList();
    // The queue list printout with its heading, one job a copy.
    void PrintQueueList(int copies, const QString& dateTime, const QString& leader);
    // The queue saved before an e-mail: false when it must not be sent (the
    // user declined or cancelled, or the file could not be written).
    bool SaveBeforeEmail();
    // Opens the mail program's compose window with the queue list in the
    // text, or with the saved queue file attached.
    void EmailQueueList(bool attachment, const QString& dateTime, const QString& leader);

    // The print dialog of the editor's printouts (PrintSetup), which keeps
    // the copies asked for.
    PrintSetupDialog CommonDialog1;

private:
    // The song of the song view from the queue's song file; false when it
    // is not there (a failure to read is reported).
    bool ReadCurrentSong(SongRecord* song);
    // A use of the current song, when tracking is on and the file exists.
    void RecordUse(const QString& kind);

    QueueEditor& m_editor;
    QueueView& m_view;
    FormatWindowLink& m_format;
    QWidget* m_owner = nullptr;
};
