#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("canticorama-convert"));
    Prompter::SetDefaultTitle(QStringLiteral("Convert"));
    Services::prompter().MsgBox(
        QStringLiteral("The convert program is not built yet: no song file was changed."),
        vbInformation);
    return 0;
}
