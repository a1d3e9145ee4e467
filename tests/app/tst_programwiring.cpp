#include "app/Main.h"
#include "app/ProgramWiring.h"
#include "app/WindowLinks.h"
#include "app/frmStartup.h"
#include "console/frmDisplayManager.h"
#include "core/FormRegistry.h"
#include "queue/frmQue.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/TestHome.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>

// The console the program builds is joined to the windows below it.
class ProgramWiringTest : public QObject {
    Q_OBJECT
private slots:
    void relaysFollowTheConsoleWhileItLives();
    void playOrderCloseBoxUnticksTheConsole();
    void mainWindowsAreThereWhileLoaded_data();
    void mainWindowsAreThereWhileLoaded();
};

// The windows below the console reach the console the program built until
// it is unloaded; then they reach none, and a console built again is
// reached in its turn. So does the setups window, for the console's current
// song and its live controls.
void ProgramWiringTest::relaysFollowTheConsoleWhileItLives() {
    TestHome home;
    ProgramStart start;
    const ConsoleRelays& relays = ProgramLinks().Console();
    const WindowLinks& links = ProgramWindowLinks();
    // The console relays, the setups window's song and its controls.
    const auto attached = [&] {
        return QList<bool>{relays.Attached(), links.SetupsSong.Attached(),
                           links.SetupsControls.Attached()};
    };
    const QList<bool> none{false, false, false};
    const QList<bool> all{true, true, true};
    const QString console = QStringLiteral("frmDisplayManager");
    QCOMPARE(attached(), none);
    for (int round = 0; round < 2; ++round) {
        QVERIFY(LoadForm(console));
        QCOMPARE(attached(), all);
        UnloadForm(console);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindForm(console));
        QCOMPARE(attached(), none);
    }
}

// The play order window the program loads, closed with its close box,
// unticks the console's "Play order" entry through the program's relay.
void ProgramWiringTest::playOrderCloseBoxUnticksTheConsole() {
    TestHome home;
    ProgramStart start;
    QWidget* console = LoadForm(QStringLiteral("frmDisplayManager"));
    QVERIFY(console);
    auto* entry = console->findChild<QAction*>(QStringLiteral("mnuViewPlayOrder"));
    QVERIFY(entry);
    QWidget* window = LoadForm(QStringLiteral("frmShowPlayOrder"));
    QVERIFY(window);
    entry->setChecked(true);
    window->show();
    QVERIFY(!window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(!entry->isChecked());
    UnloadForm(QStringLiteral("frmShowPlayOrder"));
    UnloadForm(QStringLiteral("frmDisplayManager"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramWiringTest::mainWindowsAreThereWhileLoaded_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("navigation") << QStringLiteral("frmStartup");
    QTest::newRow("queue list editor") << QStringLiteral("frmQue");
    QTest::newRow("console") << QStringLiteral("frmDisplayManager");
}

// Start-up and the navigation window reach the main window the program
// built while it is loaded: as for the window registry, one being unloaded
// is gone at once, though Qt deletes it later, and one built again is
// reached in its turn.
void ProgramWiringTest::mainWindowsAreThereWhileLoaded() {
    QFETCH(QString, name);
    TestHome home;
    ProgramStart start;
    const ProgramWindows& windows = ProgramLinks().Windows();
    const auto there = [&windows, &name]() -> QWidget* {
        if (name == QLatin1String("frmStartup"))
            return windows.Navigation();
        if (name == QLatin1String("frmQue"))
            return windows.QueueEditor();
        return windows.Console();
    };
    QVERIFY(!there());
    for (int round = 0; round < 2; ++round) {
        QWidget* window = LoadForm(name);
        QVERIFY(window);
        QCOMPARE(there(), window);
        UnloadForm(name);
        QVERIFY(!there());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!there());
    }
}

QTEST_MAIN(ProgramWiringTest)
#include "tst_programwiring.moc"
