#pragma once

#include "core/FormScaling.h"

#include <QWidget>

class QLabel;

// The song usage report window. Until the report is built it only says so;
// start-up loads it hidden to record its layout.
class frmCCLIReportDisplay : public QWidget {
    Q_OBJECT
public:
    frmCCLIReportDisplay();
    QLabel* lblNotBuilt;
    // The design layout, recorded at start-up, from which resizes rescale the
    // controls.
    ControlLayout Layout;
};
