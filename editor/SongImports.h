#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class SongEditor;

// The song editor's imports from outside text: CCLI Lyric Service files and
// Song Select clipboard text. Each reads its input first and adds a song
// through the editor's New Song steps only when there is something to add.
class SongImports {
public:
    explicit SongImports(SongEditor& editor) : m_editor(editor) {}
    void SetDialogOwner(QWidget* owner) { m_owner = owner; }

    // The open dialog (several files), then one new song a file, in the
    // dialog's order; a file that gives no verse, chorus or bridge, or is no
    // SongSelect lyrics file, adds no song. With auto-delete on, a file goes
    // once its song is stored whole; files that could not be imported, gave
    // no lyrics, were no lyrics file, left parts out, had a field cut or were
    // kept are named in one message at the end.
    void ImportCCLIFiles();
    // Pastes the Song Select text on the clipboard as one new song.
    void PasteSongSelect();

    static QString CCLITitle() { return QStringLiteral("CCLI import"); }

private:
    enum class FileResult { NotRead, NoLyrics, NotLyricsFile, NotStored, Imported };
    // What one file's import has to tell: the parts left out, the fields
    // cut, or why the file is no lyrics file; each empty for none.
    struct FileReport {
        QString leftOut;
        QString cut;
        QString why;
    };
    FileResult ImportCCLIFile(const QString& path, FileReport* report);

    SongEditor& m_editor;
    QWidget* m_owner = nullptr;
};
