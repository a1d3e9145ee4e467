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
    // The design layout, from which resizes rescale the controls; start-up
    // records it once the settings have given the controls their fonts.
    void RecordLayout();
    const ControlLayout& Layout() const { return m_layout; }

private:
    QLabel* lblNotBuilt;
    ControlLayout m_layout;
};
