#include "queue/frmQue.h"

#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

frmQue::frmQue()
    : OperatorShell(QStringLiteral("frmQue"), QStringLiteral("Canticorama  Editing Queue: UnNamed"),
                    QStringLiteral("queue list editor"), QSize(632, 440)) {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(AddMenuEntry(file, "mnuDone", QStringLiteral("&Done")), &QAction::triggered, this,
            &QWidget::close);
    FinishLoad();
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
}
