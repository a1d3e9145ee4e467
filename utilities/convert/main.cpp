#include "core/FormRegistry.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "platform/TerminationSignal.h"
#include "utilities/common/frmBackdrop.h"
#include "utilities/convert/ConvertMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // SIGTERM (a desktop logging out) or Ctrl+C ends a conversion as its
    // failure does, the song file as it was and the backup copy gone, and
    // closes a box or dialog as its Cancel would; the program then ends as
    // it always does.
    TerminationSignal::Install();
    QApplication app(argc, argv);
    TerminationSignal::Watch([] { ProgramEnd::Request(); });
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
