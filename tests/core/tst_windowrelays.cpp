#include "core/ProjectorControlSwitchRelay.h"

#include <QTest>

namespace {
struct CountingSwitch : ProjectorControlSwitch {
    void mnuProjectorControl_Click() override { ++clicks; }
    int clicks = 0;
};
} // namespace

// The relays to the windows that exist only while they are open: a call
// reaches the window attached now, or the stand-in while there is none.
class tst_WindowRelays : public QObject {
    Q_OBJECT
private slots:
    void reachesTheWindowAttachedNow();
};

// A window going after a newer one took its place leaves the newer one
// attached; the last one's going leaves the stand-in.
void tst_WindowRelays::reachesTheWindowAttachedNow() {
    ProjectorControlSwitchRelay relay;
    relay.mnuProjectorControl_Click();
    QVERIFY(!relay.Attached());
    CountingSwitch first;
    CountingSwitch second;
    relay.Attach(first);
    relay.mnuProjectorControl_Click();
    relay.Attach(second);
    relay.Detach(&first);
    QVERIFY(relay.Attached());
    relay.mnuProjectorControl_Click();
    relay.Detach(&second);
    QVERIFY(!relay.Attached());
    relay.mnuProjectorControl_Click();
    QCOMPARE(first.clicks, 1);
    QCOMPARE(second.clicks, 1);
}

QTEST_GUILESS_MAIN(tst_WindowRelays)
#include "tst_windowrelays.moc"
