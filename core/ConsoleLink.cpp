#include "core/ConsoleLink.h"

namespace {
class ConsoleStandIn : public ConsoleLink {
public:
    bool MacroPause() const override { return m_pause; }
    void SetMacroPause(bool pause) override { m_pause = pause; }
    bool MacroPaused() const override { return m_paused; }
    void ResumeMacro() override { m_pause = m_paused = false; }
    void ResetFromSingleEdit(qint64) override {}

private:
    bool m_pause = false;
    bool m_paused = false;
};

ConsoleStandIn& StandIn() {
    static ConsoleStandIn standIn;
    return standIn;
}
ConsoleLink* installed = nullptr;
} // namespace

ConsoleLink& ConsoleLink::Instance() {
    // Chosen at each call: a reference taken earlier does not follow a later Install.
    return installed ? *installed : StandIn();
}

void ConsoleLink::Install(ConsoleLink* link) {
    installed = link;
}
