#pragma once

#include <functional>

class QWidget;

// Calls activate each time the window becomes the active window. Where no
// activation follows a show (no window manager, an offscreen test), it is
// also called once after the show while firstPending() says the window's
// first activation has not run yet, so its loading still happens.
void CallOnActivation(QWidget* window, std::function<void()> activate,
                      std::function<bool()> firstPending);
