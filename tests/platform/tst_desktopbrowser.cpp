/*
 * Checks whether the desktop's default browser counts as one with a window of its own, as
 * DesktopBrowser judges it. A fake launcher supplies the xdg-mime answer, and initTestCase writes
 * desktop entries to a temporary folder and points the XDG variables there, so the result doesn't
 * hang on the browsers installed. The table test puts each row to Ask with a new launcher. The
 * other test goes through AskInBackground and HasWindow, whose answer is remembered between calls,
 * hence its calls to Forget.
 */
#include "platform/DesktopBrowser.h"
#include "platform/Launcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

// What xdg-mime answers and what is on PATH come from a launcher of the
// test's own; the desktop entries it names from a data folder of its own.
namespace {
struct AskedLauncher : Launcher {
    QByteArray handler;
    bool fallback = false;
    // Atomic because a question asked in the background may be counted on another thread than the
    // one reading it.
    std::atomic<int> asked = 0;
    std::optional<QByteArray> RunForOutput(const QString& program, const QStringList&,
                                           int) override {
        ++asked;
        // A null handler plays an xdg-mime that could not be run. QByteArray("") is empty but not
        // null, so it passes on as a run that printed nothing.
        if (program != QLatin1String("xdg-mime") || handler.isNull())
            return std::nullopt;
        return handler;
    }
    bool ProgramAvailable(const QString& program) override {
        return program == QLatin1String("x-www-browser") && fallback;
    }
};
} // namespace

class tst_DesktopBrowser : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    QByteArray m_oldData;
private slots:
    void initTestCase() {
        QVERIFY(QDir().mkpath(m_data.filePath(QStringLiteral("applications"))));
        const auto entry = [this](const char* name, const QByteArray& text) {
            QFile file(m_data.filePath(QStringLiteral("applications/") + QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        entry("lynx.desktop",
              "[Desktop Entry]\nName=Lynx\nExec=lynx %u\nTerminal=true\nType=Application\n");
        // Terminal=true stands in the action's group here, not in [Desktop Entry]. A reader that
        // ignored groups would take Firefox for a terminal program and fail the "graphical
        // handler" row.
        entry("firefox-esr.desktop",
              "[Desktop Entry]\nName=Firefox\nExec=firefox-esr %u\nType=Application\n"
              "[Desktop Action new-window]\nExec=firefox-esr --new-window %u\nTerminal=true\n");
        // Without an Exec line there is nothing to run, so Terminal=false alone must not make it a
        // browser with a window.
        entry("broken.desktop", "[Desktop Entry]\nName=Broken\nTerminal=false\n");
        m_oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        qputenv("XDG_DATA_DIRS", m_data.path().toUtf8());
    }
    void cleanupTestCase() { qputenv("XDG_DATA_HOME", m_oldData); }

    void hasWindow_data() {
        QTest::addColumn<QByteArray>("handler");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("window");
        QTest::newRow("graphical handler") << QByteArray("firefox-esr.desktop\n") << false << true;
        QTest::newRow("terminal handler") << QByteArray("lynx.desktop\n") << false << false;
        QTest::newRow("terminal handler, x-www-browser")
            << QByteArray("lynx.desktop\n") << true << true;
        QTest::newRow("handler without a program")
            << QByteArray("broken.desktop\n") << false << false;
        QTest::newRow("entry not installed") << QByteArray("gone.desktop\n") << false << false;
        // Lynx comes first and runs in a terminal, so the answer is false although the graphical
        // Firefox follows it.
        QTest::newRow("several, first counts")
            << QByteArray("lynx.desktop;firefox-esr.desktop;\n") << false << false;
        QTest::newRow("no handler") << QByteArray("") << false << false;
        QTest::newRow("no xdg-mime") << QByteArray() << false << false;
        QTest::newRow("no xdg-mime, x-www-browser") << QByteArray() << true << true;
    }
    void hasWindow() {
        QFETCH(QByteArray, handler);
        QFETCH(bool, fallback);
        QFETCH(bool, window);
        AskedLauncher launcher;
        launcher.handler = handler;
        launcher.fallback = fallback;
        QCOMPARE(DesktopBrowser::Ask(launcher), window);
    }

    // The desktop is asked once a run (xdg-mime takes its time), in the
    // background when asked early; the answer waited for is that one.
    void askedOncePerRun() {
        DesktopBrowser::Forget();
        AskedLauncher launcher;
        launcher.handler = "firefox-esr.desktop\n";
        DesktopBrowser::AskInBackground(launcher);
        QVERIFY(DesktopBrowser::HasWindow(launcher));
        const int asked = launcher.asked;
        QVERIFY(asked > 0);
        // Asking again would now find Lynx and answer false, so the answers below stay true only
        // if the first one is kept.
        launcher.handler = "lynx.desktop\n";
        QVERIFY(DesktopBrowser::HasWindow(launcher));
        DesktopBrowser::AskInBackground(launcher);
        QVERIFY(DesktopBrowser::HasWindow(launcher));
        QCOMPARE(launcher.asked, asked);
        // Another launcher, or a fresh start, asks again.
        AskedLauncher other;
        // This launcher has neither handler nor fallback: false shows that the true remembered for
        // the first one was not reused.
        QVERIFY(!DesktopBrowser::HasWindow(other));
        QVERIFY(other.asked > 0);
        DesktopBrowser::Forget();
        // Once forgotten, the question reaches the launcher again and meets the Lynx handler set
        // above.
        QVERIFY(!DesktopBrowser::HasWindow(launcher));
        QVERIFY(launcher.asked > asked);
        DesktopBrowser::Forget();
    }
};

QTEST_MAIN(tst_DesktopBrowser)
#include "tst_desktopbrowser.moc"
