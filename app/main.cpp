#include "app/Main.h"
#include "app/FontWarmUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    TraceStart("process");
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.ApplicationReady();
    TraceStart("application");
    QApplication::setApplicationName(QStringLiteral("Canticorama"));
    QApplication::setQuitOnLastWindowClosed(false);
    const int result = RunCanticorama();
    fonts.Finish();
    return result;
}
