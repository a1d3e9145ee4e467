#include "editor/SongUnsaved.h"

#include "core/UnsavedWork.h"
#include "editor/SongEditor.h"
#include "platform/DbError.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"

#include <QFileInfo>

SongUnsaved::SongUnsaved(SongEditor& editor) : m_editor(editor) {
    UnsavedWork::Add(this);
}

SongUnsaved::~SongUnsaved() {
    UnsavedWork::Remove(this);
}

bool SongUnsaved::HoldsUnsavedWork() const {
    return m_editor.DataEntered;
}

bool SongUnsaved::AskToLetUnsavedGo() {
    return m_editor.AskBeforeEnd();
}

RecoveryCopy SongUnsaved::Copy() {
    return RecoveryCopy(
        QStringLiteral("Unsaved songs.txt"),
        {QStringLiteral("Unsaved songs.bak"), QStringLiteral("Unsaved categories.bak")});
}

void SongUnsaved::WriteRecoveryCopy() {
    SongEditor& editor = m_editor;
    try {
        editor.UpdateRecord();
    } catch (const DbError&) {
        // The record keeps what was last written to it.
    }
    const QString title = editor.Boxes().SongName;
    const qint64 record = editor.CurrentRecordId();
    // Closed, the working copy is whole on disk for the copy; a session
    // whose end is then cancelled goes on editing it.
    const bool open = editor.HasWorkingCopy();
    editor.CloseWorkingCopy();
    WriteCopies(title, record);
    if (open)
        editor.ReopenWorkingCopy(record ? QString::number(record) : QString());
}

void SongUnsaved::WriteCopies(const QString& title, qint64 record) {
    if (!QFileInfo(SongEditor::WorkingSongFile()).isFile())
        return;
    const RecoveryCopy copy = Copy();
    WorkingCopyWriter writer;
    QString error;
    if (!writer.CopySongFile(SongEditor::WorkingSongFile(), copy.File(0), &error))
        return;
    if (QFileInfo::exists(SongEditor::WorkingCategoryFile()) &&
        !writer.CopyCategoryFile(SongEditor::WorkingCategoryFile(), copy.File(1), &error))
        return;
    // The note last: it is there only beside whole copies.
    copy.WriteNote({CurrentSongFileName(), title, QString::number(record)});
}

bool SongUnsaved::OfferRecoveryCopy() {
    const RecoveryCopy copy = Copy();
    const std::optional<RecoveryCopy::Note> note = copy.ReadNote(3);
    if (!note || !QFileInfo(copy.File(0)).isFile()) {
        copy.Remove();
        return false;
    }
    const QString origin = note->lines[0];
    const QString title = note->lines[1];
    if (!RecoveryCopy::AskToRecover(QStringLiteral("song"), title, QStringLiteral("typed"))) {
        copy.Remove();
        return false;
    }
    SongEditor& editor = m_editor;
    editor.CloseWorkingCopy();
    WorkingCopyWriter& writer = editor.Copies();
    writer.Clear();
    QString error;
    const QString categories =
        QFileInfo(copy.File(1)).isFile() ? copy.File(1) : SongEditor::TemplateCategoryFile();
    if (!writer.CopySongFile(copy.File(0), SongEditor::WorkingSongFile(), &error) ||
        !writer.CopyCategoryFile(categories, SongEditor::WorkingCategoryFile(), &error) ||
        !editor.OpenWorkingCopy()) {
        // The copy stays for the next entry: the program folder may take the
        // working copy then.
        if (writer.CannotWrite())
            writer.ReportCannotWrite(QString());
        return false;
    }
    const bool known = !origin.isEmpty() && QFileInfo::exists(origin);
    SetCurrentSongFileName(known ? origin : QString());
    if (known)
        editor.Saving().SetWorkingCopyOrigin(SongFileSaving::OriginOf(origin));
    if (!SongFile::FindRecordId(*editor.Songs(), note->lines[2]))
        editor.Songs()->MoveFirst();
    editor.ResetParts();
    editor.ShowCurrentSong();
    editor.LoadCategories(false, nullptr);
    editor.FillCategoryBoxes();
    emit editor.CaptionChanged();
    editor.DataEntered = true;
    copy.Remove();
    return true;
}
