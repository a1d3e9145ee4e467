#include "core/UnsavedWork.h"

#include "platform/HeldInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QSessionManager>

namespace {

QList<UnsavedWorkHolder*>& Holders() {
    static QList<UnsavedWorkHolder*> holders;
    return holders;
}

bool AskEach(const std::function<bool(const UnsavedWorkHolder&)>& concerned) {
    // A copy: a holder's save may open or close a window that adds or
    // removes another holder.
    const QList<UnsavedWorkHolder*> holders = Holders();
    for (UnsavedWorkHolder* holder : holders) {
        if (!Holders().contains(holder) || !concerned(*holder) || !holder->HoldsUnsavedWork())
            continue;
        if (!holder->AskToLetUnsavedGo())
            return false;
    }
    return true;
}

} // namespace

void UnsavedWork::Add(UnsavedWorkHolder* holder) {
    if (!Holders().contains(holder))
        Holders().append(holder);
}

void UnsavedWork::Remove(UnsavedWorkHolder* holder) {
    Holders().removeAll(holder);
}

bool UnsavedWork::Any() {
    for (const UnsavedWorkHolder* holder : Holders())
        if (holder->HoldsUnsavedWork())
            return true;
    return false;
}

bool UnsavedWork::AskBeforeEnd() {
    return AskEach([](const UnsavedWorkHolder&) { return true; });
}

bool UnsavedWork::AskBeforeReplacing(UnsavedWorkHolder::Kind kind) {
    return AskEach(
        [kind](const UnsavedWorkHolder& holder) { return holder.UnsavedKind() == kind; });
}

void UnsavedWork::WriteRecoveryCopies() {
    const QList<UnsavedWorkHolder*> holders = Holders();
    for (UnsavedWorkHolder* holder : holders)
        if (Holders().contains(holder) && holder->HoldsUnsavedWork())
            holder->WriteRecoveryCopy();
}

bool UnsavedWork::SessionSave(bool interactionAllowed) {
    // A box already waiting is a step under way: no second box opens over
    // it, and the work is kept in recovery copies instead.
    if (interactionAllowed && !HeldInput::BoxWaits() && !QApplication::activeModalWidget())
        return AskBeforeEnd();
    WriteRecoveryCopies();
    return true;
}

void UnsavedWork::TakeSessionSaveRequests() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager& manager) {
        const bool interaction = manager.allowsInteraction();
        const bool goOn = SessionSave(interaction);
        if (interaction) {
            if (!goOn)
                manager.cancel();
            manager.release();
        }
    });
}
