#include "platform/Prompter.h"
#include "utilities/common/frmBackdrop.h"
#include "utilities/merge/MergeStart.h"
#include "utilities/merge/frmMerge.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("canticorama-merge"));
    Prompter::SetDefaultTitle(QStringLiteral("Merge"));
    frmBackdrop backdrop(QStringLiteral("Canticorama! song file merge utility"));
    backdrop.show();
    backdrop.activateWindow();
    QString source, destination;
    if (!MergeStart::Main(&backdrop, &source, &destination))
        return 0;
    frmMerge window(source, destination, &backdrop);
    backdrop.Clicked = [&window] { window.activateWindow(); };
    window.Controller().OnExit = [&window, &backdrop] {
        window.hide();
        backdrop.hide();
        QCoreApplication::exit(0);
    };
    window.show();
    window.move(backdrop.geometry().center() - window.rect().center());
    window.repaint();
    window.GetReady();
    if (window.Controller().Ended())
        return 0;
    return app.exec();
}
