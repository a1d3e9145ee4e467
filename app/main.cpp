#include "app/Main.h"
#include "app/FontWarmUp.h"
#include "platform/BoxOwner.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    TraceStart("process");
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.ApplicationReady();
    TraceStart("application");
    QApplication::setApplicationName(QStringLiteral("Canticorama"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Boxes belong to the window the operator last worked in, from the first.
    BoxOwner::Follow();
    const int result = RunCanticorama();
    fonts.Finish();
    return result;
}
