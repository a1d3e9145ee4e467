#include "queue/QueueUnsaved.h"

#include "core/PathsAndLines.h"
#include "core/UnsavedWork.h"
#include "queue/QueueEditor.h"
#include "songs/clsQue.h"

QueueUnsaved::QueueUnsaved(QueueEditor& editor) : m_editor(editor) {
    UnsavedWork::Add(this);
}

QueueUnsaved::~QueueUnsaved() {
    UnsavedWork::Remove(this);
}

bool QueueUnsaved::HoldsUnsavedWork() const {
    return m_editor.HoldsUnsavedQueue();
}

bool QueueUnsaved::AskToLetUnsavedGo() {
    return m_editor.AskBeforeEnd();
}

RecoveryCopy QueueUnsaved::Copy() {
    return RecoveryCopy(QStringLiteral("Unsaved queue.bak"));
}

bool QueueUnsaved::WriteCopy(const QString& name, const QByteArray& queueBytes, QString* error) {
    return Copy().WriteNote({name}, queueBytes, error);
}

void QueueUnsaved::WriteRecoveryCopy() {
    clsQue& model = clsQue::Instance();
    // The rows being edited are newer than the model, which holds them only
    // after Done or a save.
    clsQue rows;
    rows.SetFileName(model.FileName());
    rows.SetSongFilename(model.SongFilename());
    const clsQue* queue = &model;
    if (m_editor.Queue.Changed) {
        m_editor.Queue.Rebuild(rows);
        queue = &rows;
    }
    const QString name =
        queue->FileName().isEmpty() ? QStringLiteral("UnNamed") : queue->FileName();
    WriteCopy(name, queue->Bytes());
}

bool QueueUnsaved::OfferRecoveryCopy() {
    const RecoveryCopy copy = Copy();
    const std::optional<RecoveryCopy::Note> note = copy.ReadNote(1);
    if (!note) {
        // A note cut short by an end in its write: nothing whole to offer.
        copy.Remove();
        return false;
    }
    const QString name = note->lines.value(0);
    const bool recover = RecoveryCopy::AskToRecover(
        QStringLiteral("queue"), name == QLatin1String("UnNamed") ? name : FileNameOfPath(name),
        QStringLiteral("edited"));
    bool restored = false;
    if (recover) {
        clsQue& model = clsQue::Instance();
        model.Clear();
        model.SetFileName(name);
        restored = model.LoadBytes(note->rest, false);
        if (!restored)
            model.Clear();
    }
    // Restored, the queue is unsaved work in memory again; a later end that
    // cannot ask writes a new copy.
    copy.Remove();
    return restored;
}
