#include "core/FormRegistry.h"
#include "platform/Prompter.h"
#include "utilities/common/frmBackdrop.h"
#include "utilities/convert/ConvertMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("canticorama-convert"));
    Prompter::SetDefaultTitle(QStringLiteral("Convert"));
    RegisterForm(QStringLiteral("frmBackdrop"), [] {
        return new frmBackdrop(
            QStringLiteral("Canticorama! song file version 1.0 -> 1.5 converter"));
    });
    auto* backdrop = LoadFormAs<frmBackdrop>(QStringLiteral("frmBackdrop"));
    backdrop->show();
    backdrop->repaint();
    ConvertMain::Main(ConvertMain::ArgumentText(QCoreApplication::arguments()), backdrop);
    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
