/*
 * Walks all descendants of a window and gathers one line per offender, so an empty list is a pass.
 */
#include "tests/support/WhatsThisCheck.h"

#include <QWidget>

QStringList ControlsWithoutWhatsThis(QWidget* window) {
    QStringList missing;
    int numbered = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->property("WhatsThisHelpID").isValid())
            continue;
        ++numbered;
        if (control->whatsThis().trimmed().isEmpty())
            missing << QStringLiteral("%1: %2 (%3)")
                           .arg(window->objectName(), control->objectName(),
                                control->property("WhatsThisHelpID").toString());
    }
    // With no numbered control the loop finds nothing to report, and the empty list would pass.
    if (numbered == 0)
        missing << window->objectName() + QStringLiteral(": no control has a what's-this number");
    return missing;
}
