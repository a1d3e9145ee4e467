#pragma once

#include "console/QueueItemOpen.h"

// The console window's own handlers, for the steps that press its buttons
// and menu entries as the operator would: the slideshow control window's
// keys and mouse, the hot keys and macro playback. Each runs exactly as the
// click on the console does.
class ConsoleHandlers : public QueueItemOpen {
public:
    virtual void cmdNextSub_Click() = 0;
    virtual void cmdPrevSub_Click() = 0;
    virtual void cmdNextFull_Click() = 0;
    virtual void cmdPrevFull_Click() = 0;
    virtual void cmdNextQue_Click() = 0;
    virtual void cmdPrevQue_Click() = 0;
    virtual void cmdFreeze_Click() = 0;
    virtual void cmdClear_Click() = 0;
    virtual void cmdClearWords_Click() = 0;
    virtual void cmdProjWindowToggle_Click() = 0;
    // "Show logo".
    virtual void mnuShowCross_Click() = 0;
    virtual void lstSongList_DBLClick() = 0;
    // The part box Index (0 to 2) of the verses' or the refrains' row.
    virtual void txtStanza_Click(int Index) = 0;
    virtual void txtRefrain_Click(int Index) = 0;
    // The message label, which takes the message off the projector.
    virtual void lblMessage_Click() = 0;
    // Entry n (from 1) of the play order window.
    virtual void PlayOrderClickItem(int n) = 0;
    // A key as the console's key preview takes it; KeyCode comes back 0
    // when the key is used up.
    virtual void Form_KeyDown(int& KeyCode, int Shift) = 0;
};
