#include "core/PlayOrderLink.h"

bool PlayOrderLink::StandIn::Loaded() const {
    return false;
}

void PlayOrderLink::StandIn::PrintPlayOrder(const QString&, int) {}

void PlayOrderLink::StandIn::RefreshPlayOrder() {}

bool PlayOrderLink::StandIn::IsShown() const {
    return false;
}

void PlayOrderLink::StandIn::Show() {}

void PlayOrderLink::StandIn::Hide() {}

void PlayOrderLink::SetClosedListener(const void*, std::function<void()>) {}
