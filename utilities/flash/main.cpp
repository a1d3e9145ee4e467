// canticorama-flash: plays Shockwave/Flash movies through Ruffle for the
// Flash window of canticorama, which starts it and drives it over standard
// input and output (FlashCompanion.h). Only this program carries the web
// engine, so the main program starts and runs without it.
#include "utilities/flash/FlashCompanion.h"
#include "utilities/flash/FlashScheme.h"

#include <QApplication>
#include <QDir>
#include <unistd.h>

int main(int argc, char* argv[]) {
    // The software path unless told otherwise: a projector PC's graphics
    // driver is not something a service should depend on, and Flash-era
    // movies need no GPU.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Chromium's sandbox refuses to run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    FlashScheme::Register();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("canticorama-flash"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Beside the program in a build and in an installed package alike.
    const QString ruffle = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/../share/canticorama-flash/ruffle"));
    FlashCompanion companion(ruffle);
    return app.exec();
}
