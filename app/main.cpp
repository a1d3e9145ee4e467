#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Canticorama"));
    Prompter::SetDefaultTitle(QStringLiteral("Canticorama!"));

    QString error;
    if (!ProgramFolder::Seed(&error))
        Services::prompter().MsgBox(error, vbExclamation, QStringLiteral("Program folder error!"));

    // The start-up sequence and the navigation window come next; until then the
    // program says plainly what it can do.
    QWidget window;
    window.setObjectName(QStringLiteral("frmStartup"));
    window.setWindowTitle(QStringLiteral("Canticorama!"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(
        QStringLiteral("Canticorama is being set up.\n\nThe program folder is ready at %1.\n"
                       "The song editor, queue list editor and live console are not built yet.")
            .arg(ProgramFolder::Path())));
    window.resize(520, 200);
    window.show();
    return app.exec();
}
