#pragma once

#include "platform/Prompter.h"

#include <cstdio>
#include <cstdlib>

// Any message would stop the figure: it counts as a failed run.
class FailingPrompter : public Prompter {
public:
    int MsgBox(const QString& text, int, const QString&) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::abort();
    }
};
