#include "core/FlashWindowLink.h"

#include <map>

namespace {
class FlashStandIn : public FlashWindowLink {
public:
    void Load() override {}
    bool IsLoaded() const override { return false; }
    void SetGeometry(const QRect&) override {}
    void Show(QWidget*) override {}
    void SetLoop(bool) override {}
    QString SetMovie(const QString&) override {
        return QStringLiteral("There is no Shockwave/Flash window.");
    }
    void SetPlaying(bool) override {}
    void Unload() override {}
};

FlashWindowLink* installed = nullptr;

std::map<int, std::function<void()>>& Watchers() {
    static std::map<int, std::function<void()>> watchers;
    return watchers;
}
} // namespace

FlashWindowLink& FlashWindowLink::Instance() {
    static FlashStandIn standIn;
    return installed ? *installed : standIn;
}

void FlashWindowLink::Install(FlashWindowLink* link) {
    installed = link;
}

int FlashWindowLink::Watch(std::function<void()> watcher) {
    static int next = 0;
    Watchers()[++next] = std::move(watcher);
    return next;
}

void FlashWindowLink::Unwatch(int id) {
    Watchers().erase(id);
}

void FlashWindowLink::Unloaded() {
    // A copy: a watcher may stop watching while it is told.
    const auto watchers = Watchers();
    for (const auto& entry : watchers)
        entry.second();
}
