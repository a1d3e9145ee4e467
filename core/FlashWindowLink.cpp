#include "core/FlashWindowLink.h"

#include <map>

namespace {
std::map<int, std::function<void()>>& Watchers() {
    static std::map<int, std::function<void()>> watchers;
    return watchers;
}
} // namespace

void FlashWindowLink::StandIn::Load() {}

bool FlashWindowLink::StandIn::IsLoaded() const {
    return false;
}

void FlashWindowLink::StandIn::SetGeometry(const QRect&) {}

void FlashWindowLink::StandIn::Show(QWidget*) {}

void FlashWindowLink::StandIn::SetLoop(bool) {}

QString FlashWindowLink::StandIn::SetMovie(const QString&) {
    // A non-empty answer means failure, so callers take the path for a movie that cannot play.
    return QStringLiteral("There is no Shockwave/Flash window.");
}

void FlashWindowLink::StandIn::SetPlaying(bool) {}

void FlashWindowLink::StandIn::Unload() {}

int FlashWindowLink::Watch(std::function<void()> watcher) {
    static int next = 0;
    // Numbers start at 1 and are not reused, so 0 can mark no watch.
    Watchers()[++next] = std::move(watcher);
    return next;
}

void FlashWindowLink::Unwatch(int id) {
    // An unknown or already removed number does nothing.
    Watchers().erase(id);
}

void FlashWindowLink::Unloaded() {
    // A copy: a watcher may stop watching while it is told.
    const auto watchers = Watchers();
    // A watcher removed during this round is still called from the copy, so what it captured must
    // still be alive.
    for (const auto& entry : watchers)
        entry.second();
}
