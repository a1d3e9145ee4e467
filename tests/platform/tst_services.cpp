#include "platform/ErrorOutputFile.h"
#include "platform/Launcher.h"
#include "platform/Pacer.h"
#include "platform/ProgramEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/StandInScript.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <utility>

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void scriptedAnswers();
    void unscriptedQuestionFails();
    void seedingNeverOverwrites();
    void seedFoundBesideTheProgram_data();
    void seedFoundBesideTheProgram();
    void pacerWaitEndsWithTheProgram();
    void randomBetween();
    void openUrlSaysWhetherABrowserOpened_data();
    void openUrlSaysWhetherABrowserOpened();
    void watchedProgramsErrorOutputIsRead();
    void errorOutputKeepsItsEnd();
    void programStartedByAWatchedOneWritesAfterItsEnd();
    void splashStepsAsideForABox_data();
    void splashStepsAsideForABox();
};

void ServicesTest::scriptedAnswers() {
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbYes);
    prompter.AnswerText(QStringLiteral("12345"));
    prompter.AnswerCancel();
    QCOMPARE(Services::prompter().MsgBox(QStringLiteral("Save changes first?"), vbYesNo),
             int(vbYes));
    QCOMPARE(Services::prompter().InputBox(QStringLiteral("Licence number?")).value(),
             QStringLiteral("12345"));
    QCOMPARE(Services::prompter().GetOpenFileName(nullptr, QStringLiteral("Open"), {}, {}),
             QString());
    QVERIFY(prompter.ScriptDone());
    // A box without a title carries the program's.
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Canticorama!")});
}

void ServicesTest::unscriptedQuestionFails() {
    ScriptedPrompter prompter;
    QEXPECT_FAIL("", "an unscripted question fails the test that asks it", Continue);
    const int answer = Services::prompter().MsgBox(QStringLiteral("Overwrite?"), vbYesNo);
    QCOMPARE(answer, int(vbCancel));
    QCOMPARE(prompter.Questions().size(), size_t(1));
    QCOMPARE(prompter.Questions().front().text, QStringLiteral("Overwrite?"));
}

void ServicesTest::seedingNeverOverwrites() {
    TestHome home(false);
    QDir().mkpath(home.File(QStringLiteral("graphics")));
    QFile mine(home.File(QStringLiteral("background.jpg")));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("my own picture");
    mine.close();

    QString error;
    QVERIFY2(ProgramFolder::Seed(&error), qPrintable(error));
    for (const char* folder : {"data", "data/macros", "graphics", "template", "help", "temp",
                               "Sound clips", "Bible versions"})
        QVERIFY2(QFileInfo(home.File(QString::fromLatin1(folder))).isDir(), folder);
    for (const char* file : {"Blank.ico", "Projector.jpg", "Cross.jpg"})
        QVERIFY2(QFileInfo::exists(home.File(QString::fromLatin1(file))), file);
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("my own picture"));
    QCOMPARE(ProgramFolder::Path(), home.Path());
}

void ServicesTest::seedFoundBesideTheProgram_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("seed");
    const QString installed = QStringLiteral("share/canticorama");
    const QString built = QStringLiteral("resources/seed");
    QTest::newRow("installed") << QStringList{installed} << installed;
    QTest::newRow("build tree") << QStringList{built} << built;
    // An installed tree that also holds a stray resources/seed uses its own.
    QTest::newRow("both") << QStringList{built, installed} << installed;
    // Neither: the installed path, which the missing-seed message names.
    QTest::newRow("neither") << QStringList{} << installed;
    // A file in the seed's place is no seed.
    QTest::newRow("file in the installed place")
        << QStringList{built, QStringLiteral("share/canticorama:file")} << built;
}

void ServicesTest::seedFoundBesideTheProgram() {
    QFETCH(QStringList, folders);
    QFETCH(QString, seed);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    for (const QString& entry : folders) {
        if (entry.endsWith(QLatin1String(":file"))) {
            const QString path = root.filePath(entry.chopped(5));
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir(root.path()).mkpath(entry));
        }
    }
    QCOMPARE(ProgramFolder::SeedDirBeside(root.filePath(QStringLiteral("bin"))),
             root.filePath(seed));
}

// Asked to end, the program leaves its waits: one under way returns at once
// (a ten-minute one, which the test would not outlast otherwise), and one
// begun afterwards neither waits nor runs anything. No timer fires inside a
// wait, so the end is noted from another thread, as a signal's handler notes
// it whatever the program does.
void ServicesTest::pacerWaitEndsWithTheProgram() {
    const struct Cleared {
        ~Cleared() { ProgramEnd::Clear(); }
    } cleared;
    std::thread signal([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ProgramEnd::NoteFromSignal();
    });
    Services::pacer().Sleep(600000);
    signal.join();
    QVERIFY(ProgramEnd::Requested());
    QObject context;
    bool fired = false;
    QTimer::singleShot(0, &context, [&] { fired = true; });
    Services::pacer().Sleep(600000);
    Services::pacer().DoEvents();
    QVERIFY(!Services::pacer().WaitUntil([] { return false; }, 600000));
    QVERIFY(!fired);
}

void ServicesTest::randomBetween() {
    struct Fixed : RandomSource {
        double value;
        double Next() override { return value; }
    } fixed;
    for (double v : {0.0, 0.5, 0.999999}) {
        fixed.value = v;
        const int n = fixed.Between(1, 10);
        QVERIFY(n >= 1 && n <= 10);
    }
    fixed.value = 0.999999;
    QCOMPARE(fixed.Between(1, 10), 10);
    QCOMPARE(fixed.Between(5, 5), 5);
}

void ServicesTest::openUrlSaysWhetherABrowserOpened_data() {
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("opened");
    QTest::newRow("opened") << 0 << true;
    QTest::newRow("no browser") << 3 << false;
    QTest::newRow("opener failed") << 4 << false;
    // xdg-open with a browser that runs in a terminal takes over the
    // terminal it finds, where nobody looks; with none it needs a terminal
    // program of its own (here none: it fails and the program says so).
    QTest::newRow("terminal browser") << -1 << false;
}

// The desktop's opener (xdg-open) says by its exit code whether it found a
// browser; a stand-in for it on PATH answers here. The opener is not waited
// for: one that opened a browser is still running when OpenUrl returns (it
// waits for the test's word here), and a failure comes later, from the
// event loop.
void ServicesTest::openUrlSaysWhetherABrowserOpened() {
    QFETCH(int, exitCode);
    QFETCH(bool, opened);
    QTemporaryDir bin;
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    const QString exit = exitCode >= 0
                             ? QStringLiteral("exit %1").arg(exitCode)
                             : QStringLiteral("if ( : <>/dev/tty ) 2>/dev/null; then exit 0; fi\n"
                                              "exit 3");
    const QString go = bin.filePath(QStringLiteral("go"));
    const QString waits =
        opened ? QStringLiteral("while [ ! -e \"%1\" ]; do sleep 0.02; done\n").arg(go) : QString();
    opener.write(QStringLiteral("#!/bin/sh\necho $$ > \"%1\"\nprintf '%s' \"$1\" > \"%2\"\n%3%4\n")
                     .arg(bin.filePath(QStringLiteral("pid")),
                          bin.filePath(QStringLiteral("asked")), waits, exit)
                     .toUtf8());
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    Launcher launcher;
    bool failed = false;
    const bool result =
        launcher.OpenUrl(QUrl(QStringLiteral("https://example.org/a b")), [&] { failed = true; });
    qputenv("PATH", path);
    QVERIFY(result);
    const qint64 pid = IdWrittenTo(bin.filePath(QStringLiteral("pid")));
    if (opened) {
        QVERIFY(!ProcessGone(pid));
        QFile(go).open(QIODevice::WriteOnly);
    }
    QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(pid), EventTimeoutMs);
    QCOMPARE(failed, !opened);
    QFile asked(bin.filePath(QStringLiteral("asked")));
    QVERIFY(asked.open(QIODevice::ReadOnly));
    QCOMPARE(asked.readAll(), QByteArray("https://example.org/a%20b"));
}

// What a watched program wrote on its error output comes with its end, its
// exit code too.
void ServicesTest::watchedProgramsErrorOutputIsRead() {
    Launcher launcher;
    std::optional<std::pair<int, QString>> end;
    const Launcher::Stop stop = launcher.StartWatched(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral("echo warming up >&2; echo 'No player.' >&2; exit 4")},
        [&end](int code, const QString& errors) { end.emplace(code, errors); });
    QVERIFY(stop);
    QVERIFY(stop.Group() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), EventTimeoutMs);
    QCOMPARE(end->first, 4);
    QCOMPARE(end->second, QStringLiteral("warming up\nNo player.\n"));
}

// A program that writes its errors without end costs no more than the last
// of them, while it runs and after; its last words still come with its end.
void ServicesTest::errorOutputKeepsItsEnd() {
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written"));
    Launcher launcher;
    std::optional<QString> said;
    const Launcher::Stop stop = launcher.StartWatched(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral("head -c 20000000 /dev/zero | tr '\\0' e >&2; echo 'last words' >&2; "
                        "echo done > '%1'; exec sleep 600")
             .arg(written)},
        [&said](int, const QString& errors) { said = errors; });
    QVERIFY(stop);
    const auto cleanUp = qScopeGuard([&stop] { stop(); });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(written).size() > 0, EventTimeoutMs);
    // The error output as the program holds it.
    const QString shared = QStringLiteral("/proc/%1/fd/2").arg(stop.Group());
    QCOMPARE(QFileInfo(shared).size(), qint64(20000000 + 11));
    const auto held = [&shared] {
        struct stat info {};
        return ::stat(QFile::encodeName(shared).constData(), &info) == 0
                   ? qint64(info.st_blocks) * 512
                   : qint64(-1);
    };
    QTRY_VERIFY_WITH_TIMEOUT(held() >= 0 && held() <= 2 * ErrorOutputFile::KeptBytes,
                             EventTimeoutMs);
    stop();
    QTRY_VERIFY_WITH_TIMEOUT(said.has_value(), EventTimeoutMs);
    QVERIFY(said->endsWith(QStringLiteral("eeelast words\n")));
}

// A watched program (gio launch, xdg-open, xdg-email) starts another that
// goes on after it ended and writes on the error output it inherited: it
// must not be killed for it (as by SIGPIPE on a pipe closed behind it).
void ServicesTest::programStartedByAWatchedOneWritesAfterItsEnd() {
    QTemporaryDir dir;
    const QString go = dir.filePath(QStringLiteral("go"));
    const QString alive = dir.filePath(QStringLiteral("alive"));
    Launcher launcher;
    bool ended = false;
    const Launcher::Stop stop = launcher.StartWatched(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral("( while [ ! -e '%1' ]; do sleep 0.05; done; echo late >&2; "
                        "echo late; echo written > '%2' ) & exit 0")
             .arg(go, alive)},
        [&ended](int, const QString&) { ended = true; });
    QVERIFY(stop);
    const auto cleanUp = qScopeGuard([&stop] { stop(); });
    QTRY_VERIFY_WITH_TIMEOUT(ended, EventTimeoutMs);
    // Whatever the launcher kept of the watched program is gone by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QFile(go).open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(alive).size() > 0, EventTimeoutMs);
}

void ServicesTest::splashStepsAsideForABox_data() {
    QTest::addColumn<bool>("closedMeanwhile");
    QTest::newRow("back after the box") << false;
    QTest::newRow("closed while the box was up") << true;
}

// A box asked while the splash window is up opens where it can be read: the
// splash, which stays above every window, is away while the box is open.
void ServicesTest::splashStepsAsideForABox() {
    QFETCH(bool, closedMeanwhile);
    QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash.resize(300, 300);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash, EventTimeoutMs));
    bool splashShownWithTheBox = true;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        splashShownWithTheBox = splash.isVisible();
        if (closedMeanwhile)
            splash.setProperty("Unloading", true);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    Prompter real;
    QCOMPARE(real.MsgBox(QStringLiteral("Settings file written again."), vbExclamation,
                         QStringLiteral("Settings not saved!")),
             int(vbOK));
    QVERIFY(!poll.isActive());
    QVERIFY(!splashShownWithTheBox);
    QCOMPARE(splash.isVisible(), !closedMeanwhile);
}

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
