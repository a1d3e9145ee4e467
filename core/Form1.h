#pragma once

#include <QWidget>

// The hidden window of the file dialogs, made at start-up and never shown:
// its load turns the dialogs' automatic preview off until a dialog takes the
// choice from the settings. (The projector window's caption is "Form1" too;
// this is the window of that name.)
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
};
