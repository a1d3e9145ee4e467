#pragma once

#include "queue/PrintFormat.h"
#include "songs/SongFile.h"
#include "songs/SongRecord.h"

#include <QString>

// The song the format window prints or copies: it chooses the song file (the
// one passed, else the song editor's working copy "Tempmdb.bak" when the path
// is empty, the file is missing or the song is not in it), keeps the song's
// values, and reads and writes its saved print format. The file stays open
// from Open to Close; a connection let go meanwhile (before a compact) is
// opened again when the format is saved.
class FormatSong {
public:
    // The song editor's working copy of its open song file.
    static QString WorkingCopy();

    // Opens the song with that record ID; false, with nothing open, when
    // neither file holds it or neither can be read.
    bool Open(const QString& songFile, qint32 recordId);
    void Close() { m_file.Close(); }
    // Lets go of the song file; Save opens it again.
    void ReleaseConnection() { m_file.Close(); }

    // The file the song was found in, and the song as it was read.
    QString FileName() const { return m_fileName; }
    qint32 RecordID() const { return m_recordId; }
    const SongRecord& Song() const { return m_song; }

    // The saved format, else the default one (the "Load default" button).
    PrintFormat::Components LoadFormat() const;
    // Whether what is written for the song (its format, its usage records)
    // also goes into the working copy: the song editor opened the window on
    // another file than its working copy, whose save would otherwise lose it.
    bool AlsoWorkingCopy(bool fromSongEditor) const;
    // Stores the components as the song's format in the file opened, and in
    // the working copy as AlsoWorkingCopy says (left alone when the song is
    // not there). Throws DbError when the file cannot be written; the song's
    // field then keeps its earlier value.
    void SaveFormat(const PrintFormat::Components& components, bool fromSongEditor);
    // The play order the format window shows: the working copy's, holding
    // the editor's unsaved edits, when the song editor opened it, else the
    // song file's. Empty when the song is not there.
    QString PlayOrder(bool fromSongEditor);

private:
    // Finds the song in the file at path; false when it is not there.
    bool Read(const QString& path, qint32 recordId);
    static void WriteFormat(SongFile& file, qint32 recordId, const QString& text);

    SongFile m_file;
    QString m_fileName;
    qint32 m_recordId = 0;
    SongRecord m_song;
};
