#include "utilities/flash/FlashPage.h"

#include <cstdio>

void FlashPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                         const QString& message, int lineNumber,
                                         const QString& sourceID) {
    const QLatin1String mark("canticorama: ");
    if (level == InfoMessageLevel && message.startsWith(mark)) {
        emit Said(message.mid(mark.size()));
        return;
    }
    std::fprintf(stderr, "canticorama-flash: %s:%d: %s\n", qPrintable(sourceID), lineNumber,
                 qPrintable(message));
}
