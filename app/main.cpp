#include "app/Main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    TraceStart("process");
    QApplication app(argc, argv);
    TraceStart("application");
    QApplication::setApplicationName(QStringLiteral("Canticorama"));
    QApplication::setQuitOnLastWindowClosed(false);
    return RunCanticorama();
}
