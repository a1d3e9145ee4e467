#pragma once

#include "platform/Clipboard.h"

// The clipboard of a test: a text it is given (empty stands for a clipboard
// holding a picture or nothing). It is the program's clipboard while it
// exists.
class FakeClipboard : public Clipboard {
public:
    FakeClipboard();
    ~FakeClipboard() override;
    QString Text() override { return text; }
    void SetText(const QString& t) override { text = t; }

    QString text;
};
