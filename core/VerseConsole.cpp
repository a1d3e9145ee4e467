#include "core/VerseConsole.h"

namespace {
class VerseConsoleStandIn : public VerseConsole {
public:
    void MacroRecord(const QString&, const QString&) override {}
    void ClearCurrentSong() override {}
    void SetDisplayedText(const QString&) override {}
    QString CurrentSongTransition() const override { return {}; }
    void NewTextShown(bool) override {}
    void ResetTextBoxColors() override {}
    bool RS232FreezeTicked() const override { return false; }
};

VerseConsole* installed = nullptr;
} // namespace

VerseConsole& VerseConsole::Instance() {
    static VerseConsoleStandIn standIn;
    return installed ? *installed : standIn;
}

void VerseConsole::Install(VerseConsole* console) {
    installed = console;
}
