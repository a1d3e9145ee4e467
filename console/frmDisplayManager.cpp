#include "console/frmDisplayManager.h"

#include "core/FormScaling.h"
#include "core/PictureHolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

frmDisplayManager::frmDisplayManager()
    : OperatorShell(QStringLiteral("frmDisplayManager"), QStringLiteral("Canticorama -"),
                    QStringLiteral("live console"), QSize(632, 434)) {
    for (int i = 0; i < 3; ++i) {
        txtStanza[i] =
            MakeControl<QPlainTextEdit>(centralWidget(), "", QRect(16, 90 + 110 * i, 290, 100));
        txtStanza[i]->setObjectName(QStringLiteral("txtStanza(%1)").arg(i));
        txtRefrain[i] =
            MakeControl<QPlainTextEdit>(centralWidget(), "", QRect(320, 90 + 110 * i, 290, 100));
        txtRefrain[i]->setObjectName(QStringLiteral("txtRefrain(%1)").arg(i));
    }
    Picture2 = new PictureHolder(centralWidget());
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setProperty("Tag", QStringLiteral("Don't resize me"));
    Picture2->setGeometry(0, 0, 130, 94);

    tmrFlashSlow = new QTimer(this);
    tmrFlashSlow->setObjectName(QStringLiteral("tmrFlashSlow"));
    tmrFlashSlow->setInterval(600);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(AddMenuEntry(file, "mnuDone", QStringLiteral("&Done")), &QAction::triggered, this,
            &QWidget::close);
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    mnuCCLINumber = AddMenuEntry(options, "mnuCCLINumber", QStringLiteral("CC&LI license#:"));
    mnuControlMouseButtonsOnly =
        AddMenuEntry(options, "mnuControlMouseButtonsOnly", QStringLiteral("Slideshow mode"), true);
    QMenu* resolution = options->addMenu(QStringLiteral("Slide import resolution"));
    resolution->setObjectName(QStringLiteral("mnuSlideResolution"));
    mnu640X480 = AddMenuEntry(resolution, "mnu640X480", QStringLiteral("640 X 480"), true);
    mnu800x600 = AddMenuEntry(resolution, "mnu800x600", QStringLiteral("800 X 600"), true);
    mnu1024x768 = AddMenuEntry(resolution, "mnu1024x768", QStringLiteral("1024 X 768"), true);
    mnu1280x960 = AddMenuEntry(resolution, "mnu1280x960", QStringLiteral("1280 X 960"), true);
    mnu1600x1200 = AddMenuEntry(resolution, "mnu1600x1200", QStringLiteral("1600 X 1200"), true);

    FinishLoad();
    FollowSettings(this, SettingsGroup::General,
                   [this](bool again) { ApplyGeneral(again ? &Layout : nullptr); });
    FollowSettings(this, SettingsGroup::Misc, [this](bool) {
        TickOne({mnu640X480, mnu800x600, mnu1024x768, mnu1280x960, mnu1600x1200},
                clsOptions::Instance().Misc.SlideResolution - 1);
    });
}

void frmDisplayManager::ApplyGeneral(ControlLayout* fontSizes) {
    const clsOptions& options = clsOptions::Instance();
    OptionSetForm(options, this, fontSizes);
    // The part boxes grow with the window.
    const double size = WindowGrowth(this) * options.General.TextBoxFontSize;
    for (int i = 0; i < 3; ++i) {
        SetTextBoxFont(txtStanza[i], options.General, size);
        SetTextBoxFont(txtRefrain[i], options.General, size);
    }
}

void frmDisplayManager::ShowCCLINumber(const QString& number) {
    mnuCCLINumber->setText(QStringLiteral("CC&LI license# = ") + number);
}

void frmDisplayManager::OpenQueueFile(const QString& path) {
    Services::prompter().MsgBox(
        QStringLiteral("The live console is not built yet, so the queue file cannot be opened:") +
            QStringLiteral("\r\n") + path,
        vbExclamation, QStringLiteral("Not available yet"));
}
