#pragma once

#include "core/OperatorShell.h"

// The queue list editor window. Until the editor itself is built it carries
// what start-up, the navigation window and the hand-over reach.
class frmQue : public OperatorShell {
    Q_OBJECT
public:
    frmQue();

    // A Flash preview opened by this window is open.
    bool PlayFlash = false;
};
