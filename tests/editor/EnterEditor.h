#pragma once

#include "editor/frmAddEdit.h"

#include <QTest>

// The window as the navigation window shows it: loaded, told to load its
// working copy, shown; the load runs on the first activation.
inline void enter(frmAddEdit& window) {
    window.SetFirstActivate(true);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.FirstActivatePending(), 30000);
}
