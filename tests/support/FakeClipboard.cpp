#include "tests/support/FakeClipboard.h"

#include "platform/Services.h"

FakeClipboard::FakeClipboard() {
    Services::SetClipboard(this);
}

FakeClipboard::~FakeClipboard() {
    Services::SetClipboard(nullptr);
}
