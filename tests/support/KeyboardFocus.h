#pragma once

class QWidget;
class XvfbServer;

// Makes the window the active one on the private X server, with the X
// server's keyboard focus on it, so that xdotool's keys reach it. A window
// manager may take a programmatic activation for focus stealing on a busy
// machine; a pager's request (xdotool windowactivate) it always follows.
// False when the window did not get the keyboard in time.
bool TakeKeyboard(const XvfbServer& server, QWidget* window);
