#include "core/SongEditorWindow.h"

#include "core/FormRegistry.h"

#include <QString>
#include <QWidget>

SongEditorWindow* SongEditorWindow::Load() {
    return LoadFormAs<SongEditorWindow>(QStringLiteral("frmAddEdit"));
}
