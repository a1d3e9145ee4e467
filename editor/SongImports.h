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
    // dialog's order; a file that gives no verse, chorus or bridge adds no
    // song. With auto-delete on, a file goes once its song is stored and
    // nothing of it was left out; files that could not be imported, gave no
    // lyrics, left parts out or were kept are named in one message at the
    // end.
    void ImportCCLIFiles();
    // Pastes the Song Select text on the clipboard as one new song.
    void PasteSongSelect();

    static QString CCLITitle() { return QStringLiteral("CCLI import"); }

private:
    enum class FileResult { NotRead, NoLyrics, NotStored, Imported };
    FileResult ImportCCLIFile(const QString& path, QString* leftOut);

    SongEditor& m_editor;
    QWidget* m_owner = nullptr;
};
