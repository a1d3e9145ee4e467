#include "core/TransitionEditorWindow.h"

#include "core/FormRegistry.h"

#include <QWidget>

TransitionEditorWindow* TransitionEditorWindow::Load() {
    return LoadFormAs<TransitionEditorWindow>(QStringLiteral("frmTransitions"));
}

void TransitionEditorWindow::Unload() {
    UnloadForm(QStringLiteral("frmTransitions"));
}
