#pragma once

class QWidget;

// The print dialog a printout shows before it prints, as the windows keep it
// (a window's "common dialog"): of its choices only the number of copies is
// used, each copy then printed as a job of its own on the program's printer.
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
