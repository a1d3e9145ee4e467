#pragma once

#include <QString>

class QWidget;

// Importing a slide deck: the slide pictures exported (SlideExport), loaded
// into the slide window and the window shown, owned by the caller's window.
// A slide window already open is closed first, when the operator agrees.
class SlideImport {
public:
    static void ImportPowerPointShow(const QString& path, QWidget* owner);
};
