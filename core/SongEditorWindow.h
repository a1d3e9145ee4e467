#pragma once

#include <QtGlobal>

// What the other windows ask of the song editor, which stands beside them:
// the live console opens it on one song, and the queue list editor and the
// console have it measure the projector's width when they come forward. The
// song editor's window implements it; callers find that window through the
// window registry by its name, "frmAddEdit".
class SongEditorWindow {
public:
    virtual ~SongEditorWindow() = default;
    // Shows the editor on that song alone, in the state and at the place it
    // was left, holding every other window until it hands the song back to
    // the console through ConsoleLink::ResetFromSingleEdit when it is done.
    virtual void EditSingleSong(qint64 recordId) = 0;
    // Takes the projector's width for the line check from its monitor, when
    // the editor is set to detect it.
    virtual void AutoDetectProjectorRes() = 0;

    // The loaded song editor, else a new one from its factory; nullptr when
    // the program has none registered.
    static SongEditorWindow* Load();
};
