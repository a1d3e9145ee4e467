#include "core/TransitionEditorWindow.h"

#include "core/FormRegistry.h"

#include <QWidget>

std::optional<QString> TransitionEditorWindow::Edit(const QString& caption, const QString& stored,
                                                    bool lockExit, QWidget* owner) {
    SetCaption(caption);
    if (!stored.isEmpty())
        InitControls(stored);
    if (lockExit)
        LockExitForClear();
    ShowModal(owner);
    if (Cancelled())
        return std::nullopt;
    return TransitionString();
}

TransitionEditorWindow* TransitionEditorWindow::Load() {
    return LoadFormAs<TransitionEditorWindow>(QStringLiteral("frmTransitions"));
}

void TransitionEditorWindow::Unload() {
    UnloadForm(QStringLiteral("frmTransitions"));
}
