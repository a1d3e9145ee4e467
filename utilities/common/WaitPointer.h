#pragma once

// The hourglass from construction until Restore() or the end of the scope,
// where there is a screen to show it.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer() { Restore(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
    // The normal pointer again, before a message box.
    void Restore();

private:
    bool m_on = false;
};
