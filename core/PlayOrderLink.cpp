#include "core/PlayOrderLink.h"

#include <map>

namespace {
std::map<const void*, std::function<void()>>& Listeners() {
    static std::map<const void*, std::function<void()>> listeners;
    return listeners;
}
} // namespace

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

void PlayOrderLink::SetClosedListener(const void* owner, std::function<void()> listener) {
    if (listener)
        Listeners()[owner] = std::move(listener);
    else
        Listeners().erase(owner);
}

void PlayOrderLink::ClosedByOperator() {
    // A listener may remove itself or another as it runs.
    const auto listeners = Listeners();
    for (const auto& entry : listeners)
        entry.second();
}
