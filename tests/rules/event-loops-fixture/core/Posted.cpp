// Work left for the next turn that opens a box: Qt runs it in whatever turn
// comes next, inside a wait of a step or under an open box.
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QTimer>

void Later(QObject* context) {
    QTimer::singleShot(0, context, [] {
        Services::prompter().MsgBox(QStringLiteral("Done."), vbInformation, {});
    });
    QMetaObject::invokeMethod(
        context, [] { Services::prompter().MsgBox({}, vbInformation, {}); }, Qt::QueuedConnection);
}
