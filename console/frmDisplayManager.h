#pragma once

#include "core/OperatorShell.h"

class QAction;
class QPlainTextEdit;
class QTimer;
class PictureHolder;

// The live console window. Until the console itself is built it carries
// what start-up, the navigation window and the hand-over reach, and shows the
// settings that concern it.
class frmDisplayManager : public OperatorShell {
    Q_OBJECT
public:
    frmDisplayManager();

    // Opens a queue file in the console; "" asks for one.
    void OpenQueueFile(const QString& path);
    // Captions the licence number command with a newly entered number.
    void ShowCCLINumber(const QString& number);

    QString QueListToLoad;
    bool DoingActivate = false;

    // The part boxes, found by name as "txtStanza(0)" .. "txtRefrain(2)".
    QPlainTextEdit* txtStanza[3];
    QPlainTextEdit* txtRefrain[3];
    // Fixed 130 x 94 pixel box the file dialog's preview draws into.
    PictureHolder* Picture2;
    QTimer* tmrFlashSlow;

    QAction* mnuCCLINumber;
    QAction* mnuControlMouseButtonsOnly;
    QAction* mnu640X480;
    QAction* mnu800x600;
    QAction* mnu1024x768;
    QAction* mnu1280x960;
    QAction* mnu1600x1200;

private:
    // The visual preferences and the text box font; with fontSizes, the
    // recorded layout takes the text box font size too.
    void ApplyGeneral(ControlLayout* fontSizes);
};
