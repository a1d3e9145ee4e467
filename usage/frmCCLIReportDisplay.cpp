#include "usage/frmCCLIReportDisplay.h"

#include <QLabel>

frmCCLIReportDisplay::frmCCLIReportDisplay() {
    setObjectName(QStringLiteral("frmCCLIReportDisplay"));
    setWindowTitle(QStringLiteral("Canticorama Song usage report for: "));
    resize(616, 412);
    lblNotBuilt = new QLabel(this);
    lblNotBuilt->setObjectName(QStringLiteral("lblNotBuilt"));
    lblNotBuilt->setGeometry(16, 16, 584, 60);
    lblNotBuilt->setText(QStringLiteral("The song usage report is not built yet."));
}

void frmCCLIReportDisplay::RecordLayout() {
    m_layout = RecordControlLayout(this);
}
