#pragma once

#include <QColor>

// The colours the console's part boxes, their labels and its buttons take:
// the desktop's with "Use Windows defaults", otherwise the look's own.
class ConsoleColors {
public:
    static QColor Text();
    static QColor Label();
    static QColor Button();
};
