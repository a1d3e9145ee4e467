#pragma once

#include "core/RecoveryCopy.h"
#include "core/UnsavedWorkHolder.h"

#include <QByteArray>
#include <QString>

class QueueEditor;

// The queue list editor's queue to the keeper of unsaved work: the queue
// changed in the editor, or kept "UnNamed" in memory by Done until it is
// saved or let go. It is asked about as the program's end asks, and an end
// that cannot ask leaves it in the recovery copy "Unsaved queue.bak" (its
// name on a line, then the queue file's bytes), which the editor's next
// preparation offers back.
class QueueUnsaved : public UnsavedWorkHolder {
public:
    explicit QueueUnsaved(QueueEditor& editor);
    ~QueueUnsaved();
    QueueUnsaved(const QueueUnsaved&) = delete;
    QueueUnsaved& operator=(const QueueUnsaved&) = delete;

    Kind UnsavedKind() const override { return Kind::Queue; }
    bool HoldsUnsavedWork() const override;
    bool AskToLetUnsavedGo() override;
    void WriteRecoveryCopy() override;

    // The recovery copy offered back by name: Yes puts its queue in the
    // queue model under its name, No removes the copy. Whether the model
    // now holds the recovered queue (then unsaved work again).
    bool OfferRecoveryCopy();

    static RecoveryCopy Copy();
    // The copy of the queue file's bytes under the queue's name (a path, or
    // "UnNamed").
    static bool WriteCopy(const QString& name, const QByteArray& queueBytes,
                          QString* error = nullptr);

private:
    QueueEditor& m_editor;
};
