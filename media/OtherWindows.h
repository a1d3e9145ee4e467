#pragma once

#include <QString>

// Other programs' top-level windows as the slide show closer sees them: found
// by their titles (compared case-sensitively, visible or not, topmost
// first), and asked to close. Desktop() is the X server's; without one it
// finds nothing.
class OtherWindows {
public:
    virtual ~OtherWindows() = default;
    // The first window whose title begins or ends with the text; 0 for none.
    virtual quint32 FindTitlePrefix(const QString& prefix) = 0;
    virtual quint32 FindTitleSuffix(const QString& suffix) = 0;
    virtual void RequestClose(quint32 window) = 0;

    static OtherWindows& Desktop();
};
