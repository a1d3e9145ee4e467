#pragma once

#include <QString>
#include <QtGlobal>

// What the verse display options panel uses of the live console, which sits
// above it: the console's colour dialog, its macro recorder and its picker of
// the Bible verse transition. The panel is handed it when it is built.
class VersePanelConsole {
public:
    virtual ~VersePanelConsole() = default;
    // The colour chosen in a dialog titled Title starting on InitColor (RGB
    // with red in the low byte); -1 after a cancel.
    virtual qint32 DoColor(const QString& Title, qint32 InitColor) = 0;
    // Appends the event while a macro is being recorded; else nothing.
    virtual void MacroRecord(const QString& event, const QString& fileName) = 0;
    // Lets the operator pick the transition Bible verses are shown with and
    // stores it in the settings at once.
    virtual void mnuBibleTransition_Click() = 0;
};
