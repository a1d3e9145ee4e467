#include "app/Main.h"
#include "app/ProgramWiring.h"
#include "core/FormRegistry.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/TestHome.h"

#include <QCoreApplication>
#include <QTest>

// The console the program builds is joined to the windows below it.
class ProgramWiringTest : public QObject {
    Q_OBJECT
private slots:
    void relaysFollowTheConsoleWhileItLives();
};

// The windows below the console reach the console the program built until
// it is unloaded; then they reach none, and a console built again is
// reached in its turn.
void ProgramWiringTest::relaysFollowTheConsoleWhileItLives() {
    TestHome home;
    ProgramStart start;
    const ConsoleRelays& relays = ProgramLinks().Console();
    const QString console = QStringLiteral("frmDisplayManager");
    QVERIFY(!relays.Attached());
    for (int round = 0; round < 2; ++round) {
        QVERIFY(LoadForm(console));
        QVERIFY(relays.Attached());
        UnloadForm(console);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindForm(console));
        QVERIFY(!relays.Attached());
    }
}

QTEST_MAIN(ProgramWiringTest)
#include "tst_programwiring.moc"
