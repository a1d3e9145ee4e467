#pragma once

class QWidget;

// The print dialog a printout shows before it prints, as the windows keep it
// (a window's "common dialog"): the printer (or PDF file) chosen in it becomes
// the program printer's, and each of the copies asked for is then printed as
// a job of its own there.
class PrintSetupDialog {
public:
    // Lets pending window events run (the menu that asked closes first), then
    // asks through the prompter. True when the user confirmed; Copies() then
    // holds the number asked for.
    bool Show(QWidget* parent);
    // The copies of the last confirmed dialog; 1 before any.
    int Copies() const { return m_copies; }

private:
    int m_copies = 1;
};
