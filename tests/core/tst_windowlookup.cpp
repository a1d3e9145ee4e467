/*
 * Checks how window titles are matched, how the program's own forms are found by object name, and
 * how windows of other programs are found and activated on an X server. For the last part the test
 * starts a server of its own and runs this same executable a second time, where main shows a plain
 * window instead of running the tests. The tests that change DISPLAY put it back, since the whole
 * process shares it.
 */
#include "core/WindowLookup.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

class WindowLookupTest : public QObject {
    Q_OBJECT
private slots:
    void titleMatches_data();
    void titleMatches();
    void isFormLoaded();
    void noXServerFindsNothing();
    void findsAnotherProgramsWindow();
};

void WindowLookupTest::titleMatches_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("matches");
    QTest::newRow("prefix") << "PowerPoint - [talk.ppt]"
                            << "PowerPoint" << 0 << true << true;
    QTest::newRow("prefix longer than title") << "Power"
                                              << "PowerPoint" << 0 << true << false;
    QTest::newRow("prefix case counts") << "powerpoint"
                                        << "PowerPoint" << 0 << true << false;
    QTest::newRow("contains") << "Slide Show - talk"
                              << "Show" << 1 << true << true;
    QTest::newRow("exact ignoring case") << "Canticorama!"
                                         << "canticorama!" << 2 << false << true;
    QTest::newRow("exact differs") << "Canticorama! "
                                   << "Canticorama!" << 2 << true << false;
    // Kinds 0, 1 and 2 are prefix, contains and exact; another number matches nothing, even
    // between equal texts.
    QTest::newRow("unknown kind") << "abc"
                                  << "abc" << 3 << true << false;
    // An empty title never matches, although every text starts with an empty prefix.
    QTest::newRow("empty title") << ""
                                 << "" << 0 << true << false;
    // The title is cut to 255 characters but the search text is not. Here 255 characters are
    // compared with 256, so two equal texts fail the exact match.
    QTest::newRow("first 255 only")
        << QString(255, 'a') + "b" << QString(255, 'a') + "b" << 2 << true << false;
}

void WindowLookupTest::titleMatches() {
    QFETCH(QString, title);
    QFETCH(QString, search);
    QFETCH(int, kind);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, matches);
    QCOMPARE(TitleMatches(title, search, short(kind), caseSensitive), matches);
}

void WindowLookupTest::isFormLoaded() {
    QWidget w;
    // The widget is never shown: a form counts as loaded once it exists, visible or not.
    w.setObjectName(QStringLiteral("frmStartup"));
    QVERIFY(IsFormLoaded(QStringLiteral("frmStartup")));
    QVERIFY(!IsFormLoaded(QStringLiteral("FRMSTARTUP")));
    QVERIFY(!IsFormLoaded(QStringLiteral("frmQue")));
}

void WindowLookupTest::noXServerFindsNothing() {
    const QByteArray saved = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    QCOMPARE(FindWindowByTitle(QStringLiteral("Canticorama!"), MatchExact, true, false), 0u);
    QCOMPARE(ActivateWindowByTitle(QStringLiteral("Canticorama!"), MatchExact, true), 0u);
    // A null value means the variable was not set, and putting it back would set it to an empty
    // text.
    if (!saved.isNull())
        qputenv("DISPLAY", saved);
}

void WindowLookupTest::findsAnotherProgramsWindow() {
    XvfbServer x;
    if (!x.Start())
        QFAIL(qPrintable(x.ErrorString()));
    const QByteArray saved = qgetenv("DISPLAY");
    qputenv("DISPLAY", x.Display().toUtf8());

    // Another process shows a window on that server.
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    // The child must use a real X window even if the tests themselves run on another Qt platform.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    other.setProcessEnvironment(env);
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--own-window"), QStringLiteral("Queue list editor - Sunday.que")});
    QVERIFY(other.waitForStarted(30000));

    WindowHandle found = 0;
    // A started process may not have its window up yet, so the search is repeated. The assignment
    // keeps the handle from the try that succeeded for the comparisons below.
    QTRY_VERIFY_WITH_TIMEOUT(
        (found = FindWindowByTitle(QStringLiteral("queue LIST"), MatchContains, false, true)) != 0,
        30000);
    QCOMPARE(FindWindowByTitle(QStringLiteral("Queue list editor"), MatchPrefix, true, true),
             found);
    QCOMPARE(FindWindowByTitle(QStringLiteral("queue list editor"), MatchPrefix, true, true), 0u);
    QCOMPARE(
        ActivateWindowByTitle(QStringLiteral("Queue list editor - Sunday.que"), MatchExact, true),
        found);

    other.kill();
    other.waitForFinished(30000);
    if (saved.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", saved);
}

// Run with --own-window <title>, the test program is the other program: it
// shows one window with that title until it is killed.
int main(int argc, char** argv) {
    // Handled before QTest sees the arguments, as it would reject this option.
    if (argc == 3 && qstrcmp(argv[1], "--own-window") == 0) {
        QApplication app(argc, argv);
        QWidget w;
        w.setWindowTitle(QString::fromUtf8(argv[2]));
        w.resize(200, 100);
        w.show();
        return app.exec();
    }
    QApplication app(argc, argv);
    WindowLookupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlookup.moc"
