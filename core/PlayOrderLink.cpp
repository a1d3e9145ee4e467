#include "core/PlayOrderLink.h"

#include <map>

namespace {
class PlayOrderStandIn : public PlayOrderLink {
public:
    void PrintPlayOrder(const QString&, int) override {}
    void RefreshPlayOrder() override {}
    bool IsShown() const override { return false; }
    void Show() override {}
    void Hide() override {}
};

PlayOrderLink* installed = nullptr;

std::map<const void*, std::function<void()>>& Listeners() {
    static std::map<const void*, std::function<void()>> listeners;
    return listeners;
}
} // namespace

PlayOrderLink& PlayOrderLink::Instance() {
    static PlayOrderStandIn standIn;
    return installed ? *installed : standIn;
}

bool PlayOrderLink::Installed() {
    return installed != nullptr;
}

void PlayOrderLink::Install(PlayOrderLink* link) {
    installed = link;
}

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
