#pragma once

#include "core/RecoveryCopy.h"
#include "core/UnsavedWorkHolder.h"

class SongEditor;

// The song editor's songs typed and not saved, to the keeper of unsaved
// work. They are asked about as leaving the editor asks; an end that cannot
// ask leaves the working copies in the recovery copies "Unsaved songs.bak"
// and "Unsaved categories.bak", with a note naming the song file they came
// from and the song typed, which the editor's next entry offers back. The
// working copy itself is never what keeps them: the next entry writes it.
class SongUnsaved : public UnsavedWorkHolder {
public:
    explicit SongUnsaved(SongEditor& editor);
    ~SongUnsaved();
    SongUnsaved(const SongUnsaved&) = delete;
    SongUnsaved& operator=(const SongUnsaved&) = delete;

    Kind UnsavedKind() const override { return Kind::Song; }
    bool HoldsUnsavedWork() const override;
    bool AskToLetUnsavedGo() override;
    void WriteRecoveryCopy() override;

    // The recovery copy offered back by the song's title: Yes makes it the
    // working copy, its songs unsaved, on the song typed; No removes the
    // copy. Whether the editor now holds the recovered songs.
    bool OfferRecoveryCopy();

    static RecoveryCopy Copy();

private:
    // The working copies, closed, into the recovery copies, then the note
    // naming the song typed.
    static void WriteCopies(const QString& title, qint64 record);
    SongEditor& m_editor;
};
