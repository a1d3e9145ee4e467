/*
 * Creates a plain widget whose construction also resets the shared DialogAutoPreview flag.
 */
#include "core/Form1.h"

#include "core/Dialogs.h"

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    DialogAutoPreview = false;
}
