#include "app/Main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Canticorama"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Main())
        return 0;
    const int result = ShutDownRequested() ? 0 : app.exec();
    // Windows unloaded at shut-down go once the event loop has ended.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
