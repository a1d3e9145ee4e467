#include "core/PlayOrderLink.h"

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

std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}
} // namespace

PlayOrderLink& PlayOrderLink::Instance() {
    static PlayOrderStandIn standIn;
    return installed ? *installed : standIn;
}

void PlayOrderLink::Install(PlayOrderLink* link) {
    installed = link;
}

void PlayOrderLink::SetClosedListener(std::function<void()> listener) {
    Listener() = std::move(listener);
}

void PlayOrderLink::ClosedByOperator() {
    if (Listener())
        Listener()();
}
