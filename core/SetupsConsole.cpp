#include "core/SetupsConsole.h"

SetupsConsole::~SetupsConsole() = default;

namespace {

class NoConsole : public SetupsConsole {
public:
    bool SongSelected() const override { return false; }
    QString SongSetupFile() const override { return QString(); }
    QString SongUseDefaultSetup() const override { return QString(); }
    void SetLiveControlsEnabled(bool) override {}
    bool ButtonEnabled(LiveButton) const override { return false; }
    void SetButtonEnabled(LiveButton, bool) override {}
    void FocusConsole() override {}
};

SetupsConsole*& Registered() {
    static SetupsConsole* console = nullptr;
    return console;
}

} // namespace

SetupsConsole& SetupsConsole::Current() {
    static NoConsole none;
    return Registered() ? *Registered() : none;
}

void SetupsConsole::Register(SetupsConsole* console) {
    Registered() = console;
}
