#include "core/QueConsoleLink.h"

namespace {
QueConsoleLink* installed = nullptr;
}

QueConsoleLink* QueConsoleLink::Instance() {
    return installed;
}

void QueConsoleLink::Install(QueConsoleLink* link) {
    installed = link;
}
