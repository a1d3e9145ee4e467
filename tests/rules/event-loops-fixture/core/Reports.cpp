// A launched program's end told straight from its process's signal: the box
// opens under whatever box is open, and inside a wait.
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QProcess>

void Watch(QProcess* process) {
    QObject::connect(process, &QProcess::finished, process, [](int code) {
        if (code != 0)
            Services::prompter().MsgBox(QStringLiteral("It failed."), vbExclamation,
                                        QStringLiteral("Error!"));
    });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [] { Services::prompter().MsgBox({}, vbExclamation, {}); });
}
