#include "core/SongSearchWindow.h"

#include "core/FormRegistry.h"

#include <QWidget>

SongSearchWindow* SongSearchWindow::Load() {
    return LoadFormAs<SongSearchWindow>(FormName());
}
