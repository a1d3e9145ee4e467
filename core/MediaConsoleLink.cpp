#include "core/MediaConsoleLink.h"

namespace {
class MediaConsoleStandIn : public MediaConsoleLink {
public:
    void MacroRecord(const QString&, const QString&) override {}
    bool SlideshowMode() const override { return false; }
    void Form_KeyDown(int&, int) override {}
    bool ConsoleVisible() const override { return false; }
    void FocusConsole() override {}
    void MiniViewClean() override {}
};

MediaConsoleLink* installed = nullptr;
} // namespace

MediaConsoleLink& MediaConsoleLink::Instance() {
    static MediaConsoleStandIn standIn;
    return installed ? *installed : standIn;
}

void MediaConsoleLink::Install(MediaConsoleLink* link) {
    installed = link;
}
