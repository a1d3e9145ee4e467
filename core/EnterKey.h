#pragma once

class QEvent;
class QObject;

// Enter (the main keyboard's Return or the keypad's Enter) pressed.
bool IsEnterPress(const QEvent* event);

// Enter on a focused push button presses it, as Space does; true when it did,
// so the window's event filter takes the key.
bool EnterClicksButton(QObject* watched, const QEvent* event);
