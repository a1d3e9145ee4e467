#include "platform/ProgramEnd.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <atomic>

namespace {
// Written by a signal handler: lock-free, so the handler never waits.
std::atomic<bool> endRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);
} // namespace

bool ProgramEnd::Requested() {
    return endRequested.load();
}

void ProgramEnd::NoteFromSignal() {
    endRequested.store(true);
}

void ProgramEnd::Request() {
    endRequested.store(true);
    if (!QCoreApplication::instance())
        return;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Rejected as their Cancel, Escape or close box rejects them: the
        // step that asked takes that answer and goes on its way out.
        QList<QPointer<QDialog>> open;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window))
                if (dialog->isVisible() && dialog->isModal())
                    open << dialog;
        for (const QPointer<QDialog>& dialog : open)
            if (dialog)
                dialog->reject();
    }
    // Every event loop running on the main thread ends (a modal window that
    // is no dialog, a wait for a process), and one begun before the
    // program's own loop returns ends at once.
    QCoreApplication::exit(0);
}

void ProgramEnd::Clear() {
    endRequested.store(false);
}
