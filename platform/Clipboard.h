#pragma once

#include <QString>

// The desktop's clipboard, as text. Tests put their own in its place, so no
// test reads or changes the clipboard of the desktop it runs on.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The clipboard's text; empty when it holds none (a picture, nothing).
    virtual QString Text();
    virtual void SetText(const QString& text);
};
