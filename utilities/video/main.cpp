// canticorama-video: the clip and sound player of canticorama, which starts
// it and drives it over standard input and output (ClipCompanion.h). Only
// this program runs the media framework: its threads, locks and decoders stay
// out of the program the operator works in.
#include "utilities/video/ClipCompanion.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("canticorama-video"));
    QApplication::setQuitOnLastWindowClosed(false);
    ClipCompanion companion;
    return app.exec();
}
