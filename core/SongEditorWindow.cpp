#include "core/SongEditorWindow.h"

#include "core/FormRegistry.h"

#include <QString>

SongEditorWindow* SongEditorWindow::Load() {
    return LoadFormAs<SongEditorWindow>(QStringLiteral("frmAddEdit"));
}
