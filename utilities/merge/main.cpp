#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("canticorama-merge"));
    Prompter::SetDefaultTitle(QStringLiteral("Merge"));
    Services::prompter().MsgBox(
        QStringLiteral("The merge program is not built yet: no song file was changed."),
        vbInformation);
    return 0;
}
