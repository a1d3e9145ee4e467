#include "app/Main.h"
#include "app/FontWarmUp.h"
#include "platform/BoxOwner.h"
#include "platform/ChildReaper.h"
#include "platform/TerminationSignal.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // A desktop's SIGTERM or a terminal's Ctrl+C that comes while the program
    // starts waits for the start's steps and ends it as Exit does.
    TerminationSignal::Install();
    // What a companion starts in a session of its own is the program's to
    // end all the same once its parent is gone.
    ChildReaper::BecomeReaper();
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
