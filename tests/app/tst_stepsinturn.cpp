#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongFileLayout.h"
#include "songs/clsQue.h"
#include "tests/app/ServiceDesk.h"
#include "tests/media/TestClip.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/StandInScript.h"
#include "tests/support/TestPdf.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <memory>
#include <optional>

// The whole program under a private X server with two monitors and a window
// manager, keys typed as a user types them while a step of the program
// waits: a key means what it meant when it was pressed, or nothing, and
// Clear all stays at hand while a slide deck is imported.
namespace {
// The slide converter standing in for LibreOffice takes this long over a
// deck: the import is still going when the test has seen what it looks for,
// also with every core busy, where a look at the screen alone has taken
// seconds (the projector was seen black 7 s after keypad 0).
constexpr int ConversionSeconds = 20;
} // namespace

class StepsInTurnTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void helpsOpenerIsNotWaitedFor();
    void escapeWhileTheFirstHelpAsksTheDesktopEndsNothing_data();
    void escapeWhileTheFirstHelpAsksTheDesktopEndsNothing();
    void clearAllDuringASlideImportBlanksAtOnce();
    void handOverWaitsForTheAnswerOfABox();
    void keypadFromTheVideoPanelActsOnTheConsole();
    void soundErrorOverAnImportIsAnswered();
    void songListCutAtTheConsolesOpeningIsAnswered_data();
    void songListCutAtTheConsolesOpeningIsAnswered();
    void programFailingWhileAQuestionIsUpIsToldAfterIt();
    void escapeWithAnUnsavedQueueAsks();
    void cleanup();

private:
    QString Home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString Xdotool(const QStringList& args) const {
        return m_x.Run(QStringLiteral("xdotool"), args);
    }
    QImage ProjectorMonitor() const {
        return m_x.Screenshot(m_dir.path()).copy(1280, 0, 1920, 1080);
    }
    // Starts the program, with a queue file when one is given; the id of the
    // window whose caption matches pattern once it shows, empty when none
    // came.
    QString Start(const QStringList& arguments, const QString& pattern);
    // The same with the program given (a copy beside a stand-in companion).
    QString StartProgram(const QString& program, const QStringList& arguments,
                         const QString& pattern);
    // Starts the program with the queue, its first song named in the
    // console's caption, NumLock on: the console's id.
    QString StartWithQueue(const QString& program, const QString& queue);
    // A deck whose conversion (the stand-in LibreOffice) takes its time,
    // touching converting as it starts.
    QString SlowDeck(const QString& converting, std::unique_ptr<ProgramOnPath>& converter);
    bool Running() const { return m_program.state() == QProcess::Running; }
    // The id of the window whose caption matches pattern once it shows;
    // empty when the program ended first or nothing came in time.
    QString WindowWhileRunning(const QString& pattern, int timeoutMs) const {
        QString id;
        const bool settled = QTest::qWaitFor(
            [&] {
                id = m_x.WaitForWindow(pattern, 0);
                return !id.isEmpty() || !Running();
            },
            timeoutMs);
        return settled ? id : QString();
    }
    // A queue of the test's own, named name, on the program's song file,
    // with the first sample song as its first item.
    void OnTheFirstSong(clsQue& que, const QString& name) const {
        que.SetFileName(m_dir.filePath(name));
        que.SetSongFilename(ProgramFolder::File(QStringLiteral("data/Songs.mdb")));
        que.AddItem(m_songs[0].title, m_songs[0].recordId);
    }
    // Starts the program with the queue; the console's id once its caption
    // names the queue's first song, with NumLock on (the keypad sends
    // digits, as the operator's does); empty when it did not come.
    QString ConsoleOnTheFirstSong(const QString& queue);
    // Help's wait, with an Escape typed during it, is over: the program runs
    // on, and Alt+Q typed now opens the queue list editor rather than
    // bringing in that Escape ahead of it.
    void EscapeWentWithHelpsWait(const QString& navigation);
    // Alt+Q on the navigation window: the queue list editor opened (false
    // also when the program ended first).
    bool QueueEditorOpens(const QString& navigation);
    // A key to the window, as a click on it and the key would send it.
    void KeyTo(const QString& id, const QString& key) const {
        Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
        Xdotool({QStringLiteral("key"), key});
    }
    QString FocusedWindowName() const {
        return Xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("-f"),
                        QStringLiteral("getwindowname")})
            .trimmed();
    }
    // A script the console launches as a queue item: body after its "#!".
    QString Script(const QString& name, const QString& body) const;
    // The names of the windows on the screen, for a failure's message.
    QString WindowNames() const { return m_x.VisibleWindowNames().join(u" | "); }
    QByteArray ErrorOutput() const {
        QFile file(m_dir.filePath(QStringLiteral("errors.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    XvfbServer m_x;
    WindowManager m_windowManager;
    QTemporaryDir m_dir;
    QProcess m_program;
    QList<SampleSong> m_songs;
};

QString StepsInTurnTest::Start(const QStringList& arguments, const QString& pattern) {
    return StartProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama"),
                        arguments, pattern);
}

QString StepsInTurnTest::StartWithQueue(const QString& program, const QString& queue) {
    const QString console = StartProgram(program, {queue}, QStringLiteral("^Canticorama -"));
    if (console.isEmpty())
        return {};
    if (!QTest::qWaitFor(
            [&] {
                return Xdotool({QStringLiteral("getwindowname"), console})
                    .trimmed()
                    .endsWith(m_songs[0].title);
            },
            ProgramStartTimeoutMs))
        return {};
    // With NumLock on the keypad sends digits, as the operator's does.
    if (!m_x.Run(QStringLiteral("xset"), {QStringLiteral("q")})
             .contains(QRegularExpression(QStringLiteral("Num Lock:\\s+on"))))
        Xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});
    return console;
}

QString StepsInTurnTest::SlowDeck(const QString& converting,
                                  std::unique_ptr<ProgramOnPath>& converter) {
    const QString media = m_dir.filePath(QStringLiteral("media"));
    QDir().mkpath(media);
    // A deck of its own: one imported before would be offered again.
    const QString deck = media + QStringLiteral("/Announcements.pps");
    QFile file(deck);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("a deck");
    file.close();
    const QString pdf = m_dir.filePath(QStringLiteral("deck.pdf"));
    if (!WriteTestPdf(pdf, {QSizeF(720, 540), QSizeF(720, 540)}))
        return {};
    converter = std::make_unique<ProgramOnPath>(
        QStringLiteral("soffice"),
        QStringLiteral("out=\nwhile [ $# -gt 0 ]; do\n"
                       "  [ \"$1\" = --outdir ] && out=$2\n  shift\ndone\n"
                       "touch '%1'\nsleep %2\nmkdir -p \"$out\" && cp '%3' \"$out/deck.pdf\"\n")
            .arg(converting)
            .arg(ConversionSeconds)
            .arg(pdf));
    return converter->IsReady() ? deck : QString();
}

QString StepsInTurnTest::StartProgram(const QString& program, const QStringList& arguments,
                                      const QString& pattern) {
    m_program.setProcessEnvironment(m_x.ProgramEnvironment(m_dir.path()));
    m_program.setStandardOutputFile(QProcess::nullDevice());
    m_program.setStandardErrorFile(m_dir.filePath(QStringLiteral("errors.txt")));
    m_program.start(program, arguments);
    if (!m_program.waitForStarted(EventTimeoutMs))
        return {};
    return WindowWhileRunning(pattern, ProgramStartTimeoutMs);
}

QString StepsInTurnTest::ConsoleOnTheFirstSong(const QString& queue) {
    return StartWithQueue(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama"),
                          queue);
}

void StepsInTurnTest::initTestCase() {
    QString error;
    QVERIFY2(StartServiceDesktop(m_x, m_windowManager, m_dir.path(), &error), qPrintable(error));
    QVERIFY2(SeedServiceFolder(Home(), false, &error), qPrintable(error));
    // The navigation window's buttons work from the start, without the
    // welcome panel of a first start.
    clsOptions options;
    options.LoadMisc();
    options.Misc.Intro = false;
    QVERIFY(options.SaveMisc());
    m_songs = FirstSampleSongs(2);
    QCOMPARE(m_songs.size(), 2);
}

void StepsInTurnTest::songListCutAtTheConsolesOpeningIsAnswered_data() {
    QTest::addColumn<bool>("withAQueue");
    QTest::newRow("from the navigation window") << false;
    QTest::newRow("with a queue") << true;
}

// A song file of more songs than a list holds, the default one, opened in
// the console from the navigation window, or a queue's: the console says so
// in its box as it opens, and that box takes its own keys: Return answers it
// and the console comes up.
void StepsInTurnTest::songListCutAtTheConsolesOpeningIsAnswered() {
    QFETCH(bool, withAQueue);
    using L = SongFileLayout;
    const QString crowded = Home() + QStringLiteral("/data/Crowded.mdb");
    QVERIFY(QFile::copy(Home() + QStringLiteral("/data/Songs.mdb"), crowded));
    {
        SQLite::Database db(crowded.toStdString(), SQLite::OPEN_READWRITE);
        const auto quoted = [](const QString& name) {
            return QLatin1Char('"') + name + QLatin1Char('"');
        };
        db.exec((QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n "
                                "WHERE k < 100001) INSERT INTO %1(%2, %3, %4) SELECT "
                                "printf('Song %07d', k), 900000 + k, 'la' FROM n")
                     .arg(quoted(L::SongTable()), quoted(L::FieldName(L::Title)),
                          quoted(L::FieldName(L::RecordId)), quoted(L::FieldName(L::Verse(1)))))
                    .toStdString());
    }
    clsOptions options;
    options.LoadMisc();
    const QString defaultBefore = options.Misc.DefaultSongFile;
    options.Misc.DefaultSongFile = crowded;
    QVERIFY(options.SaveMisc());
    const auto restore = qScopeGuard([&] {
        cleanup();
        options.Misc.DefaultSongFile = defaultBefore;
        options.SaveMisc();
        QFile::remove(crowded);
    });
    QString box;
    if (withAQueue) {
        clsQue que;
        que.SetFileName(m_dir.filePath(QStringLiteral("crowded.que")));
        que.SetSongFilename(crowded);
        que.AddItem(m_songs[0].title, m_songs[0].recordId);
        QVERIFY(que.Save());
        box = Start({que.FileName()}, QStringLiteral("^Song list cut!$"));
    } else {
        const QString navigation = Start({}, QStringLiteral("^Canticorama  Navigation$"));
        QVERIFY2(!navigation.isEmpty(), ErrorOutput().right(4000).constData());
        KeyTo(navigation, QStringLiteral("Return"));
        box = m_x.WaitForWindow(QStringLiteral("^Song list cut!$"), ProgramStartTimeoutMs);
    }
    QVERIFY2(!box.isEmpty(), ErrorOutput().right(4000).constData());
    KeyTo(box, QStringLiteral("Return"));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return m_x.WaitForWindow(QStringLiteral("^Song list cut!$"), 0).isEmpty() &&
                            !m_x.WaitForWindow(QStringLiteral("^Canticorama -"), 0).isEmpty();
                 },
                 ProgramStartTimeoutMs),
             "the box read no key, or the console did not come up");
    QVERIFY(Running());
}

QString StepsInTurnTest::Script(const QString& name, const QString& body) const {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body.toUtf8() + "\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

// A program launched from the queue fails while "Start a program?" is up for
// the next item: one box at a time. The failure waits for the question,
// which its own key answers (Alt+N: No); then "Error!" tells of the failure,
// and Return answers it.
void StepsInTurnTest::programFailingWhileAQuestionIsUpIsToldAfterIt() {
    const QString started = m_dir.filePath(QStringLiteral("failing-started"));
    const QString go = m_dir.filePath(QStringLiteral("failing-go"));
    const QString failed = m_dir.filePath(QStringLiteral("failing-failed"));
    const QString failing =
        Script(QStringLiteral("Failing.sh"),
               QStringLiteral("touch '%1'\nwhile [ ! -e '%2' ]; do sleep 0.1; done\n"
                              "echo 'cannot open display' >&2\ntouch '%3'\nexit 2")
                   .arg(started, go, failed));
    const QString next = Script(QStringLiteral("Countdown.sh"), QStringLiteral("exit 0"));
    QVERIFY(!failing.isEmpty() && !next.isEmpty());
    clsQue que;
    OnTheFirstSong(que, QStringLiteral("launch.que"));
    que.AddItem(QStringLiteral("Failing"),
                QueItemCode::FileCode(QueItemCode::OtherPrimary, failing));
    que.AddItem(QStringLiteral("Countdown"),
                QueItemCode::FileCode(QueItemCode::OtherPrimary, next));
    QVERIFY(que.Save());

    const QString console = ConsoleOnTheFirstSong(que.FileName());
    QVERIFY2(!console.isEmpty(), ErrorOutput().right(4000).constData());
    const QString questionCaption = QStringLiteral("^Start a program\\?$");
    const QString errorCaption = QStringLiteral("^Error!$");
    // The failing item, agreed to.
    KeyTo(console, QStringLiteral("KP_3"));
    QString question = m_x.WaitForWindow(questionCaption, EventTimeoutMs);
    QVERIFY2(!question.isEmpty(), ErrorOutput().right(4000).constData());
    KeyTo(question, QStringLiteral("alt+y"));
    QVERIFY(
        QTest::qWaitFor([&] { return QFileInfo::exists(started) || !Running(); }, EventTimeoutMs));
    // The next item asks; the program fails meanwhile.
    QVERIFY(QTest::qWaitFor([&] { return m_x.WaitForWindow(questionCaption, 0).isEmpty(); },
                            EventTimeoutMs));
    KeyTo(console, QStringLiteral("KP_3"));
    question = m_x.WaitForWindow(questionCaption, EventTimeoutMs);
    QVERIFY(!question.isEmpty());
    QFile(go).open(QIODevice::WriteOnly);
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(failed); }, EventTimeoutMs));
    // The program hears the end under the question; it tells of it only once
    // the question is answered. A while to show that it waits.
    QElapsedTimer watch;
    watch.start();
    while (watch.elapsed() < 3000) {
        QVERIFY2(m_x.WaitForWindow(errorCaption, 0).isEmpty(),
                 "\"Error!\" opened while \"Start a program?\" was up");
        QTest::qWait(200);
    }
    QVERIFY(!m_x.WaitForWindow(questionCaption, 0).isEmpty());
    KeyTo(question, QStringLiteral("alt+n"));
    const QString error = WindowWhileRunning(errorCaption, EventTimeoutMs);
    QVERIFY2(!error.isEmpty(), "no \"Error!\" once the question was answered");
    QVERIFY(m_x.WaitForWindow(questionCaption, 0).isEmpty());
    KeyTo(error, QStringLiteral("Return"));
    QVERIFY2(QTest::qWaitFor([&] { return m_x.WaitForWindow(errorCaption, 0).isEmpty(); },
                             EventTimeoutMs),
             "\"Error!\" read no Return");
    QVERIFY(Running());
    QVERIFY(m_x.WaitForWindow(questionCaption, 0).isEmpty());
}

// A queue built in the queue list editor and left unsaved (Done, and No to
// saving it); Escape on the navigation window asks rather than ending the
// program and losing it: Escape on the box (Cancel) stays, and the next
// Escape asks again, where Alt+N (No) lets the queue go and ends the
// program.
void StepsInTurnTest::escapeWithAnUnsavedQueueAsks() {
    QString navigation = Start({}, QStringLiteral("^Canticorama  Navigation$"));
    QVERIFY2(!navigation.isEmpty(), ErrorOutput().right(4000).constData());
    KeyTo(navigation, QStringLiteral("alt+q"));
    const QString editor =
        m_x.WaitForWindow(QStringLiteral("^Canticorama  Editing queue"), EventTimeoutMs);
    QVERIFY(!editor.isEmpty());
    // A song found by its title's start in the song list's box, Return to
    // add it, then Done.
    KeyTo(editor, QStringLiteral("alt+l"));
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
             m_songs[0].title.left(6)});
    Xdotool({QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("alt+d")});
    const QString caption = QStringLiteral("^Save First\\?$");
    const QString leaving = m_x.WaitForWindow(caption, EventTimeoutMs);
    QVERIFY2(!leaving.isEmpty(), "Done did not ask: no song was added");
    KeyTo(leaving, QStringLiteral("alt+n"));
    navigation = m_x.WaitForWindow(QStringLiteral("^Canticorama  Navigation$"), EventTimeoutMs);
    QVERIFY(!navigation.isEmpty());
    for (const char* answer : {"Escape", "alt+n"}) {
        KeyTo(navigation, QStringLiteral("Escape"));
        const QString box = WindowWhileRunning(caption, EventTimeoutMs);
        QVERIFY2(!box.isEmpty() || Running(), "the program ended on Escape with the queue unsaved");
        QVERIFY2(!box.isEmpty(),
                 qPrintable(QStringLiteral("no question came; the focus on \"%1\"; up: %2")
                                .arg(FocusedWindowName(), WindowNames())));
        KeyTo(box, QString::fromLatin1(answer));
        QVERIFY(QTest::qWaitFor([&] { return m_x.WaitForWindow(caption, 0).isEmpty(); },
                                EventTimeoutMs));
        if (QLatin1String(answer) == QLatin1String("Escape")) {
            QVERIFY2(Running(), "Cancel ended the program");
            QVERIFY(!m_x.WaitForWindow(QStringLiteral("^Canticorama  Navigation$"), 0).isEmpty());
        }
    }
    QVERIFY2(m_program.waitForFinished(ProgramStartTimeoutMs), "No left the program running");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

void StepsInTurnTest::cleanup() {
    if (m_program.state() == QProcess::NotRunning)
        return;
    m_program.terminate();
    if (!m_program.waitForFinished(ProgramStartTimeoutMs)) {
        m_program.kill();
        m_program.waitForFinished(EventTimeoutMs);
    }
}

bool StepsInTurnTest::QueueEditorOpens(const QString& navigation) {
    KeyTo(navigation, QStringLiteral("alt+q"));
    return QTest::qWaitFor(
        [&] {
            return !m_x.WaitForWindow(QStringLiteral("^Canticorama  Editing queue"), 0).isEmpty() ||
                   !Running();
        },
        EventTimeoutMs);
}

void StepsInTurnTest::EscapeWentWithHelpsWait(const QString& navigation) {
    // The wait is over once its status line has gone.
    QVERIFY(
        QTest::qWaitFor([&] { return m_x.WaitForWindow(QStringLiteral("^Status:$"), 0).isEmpty(); },
                        EventTimeoutMs));
    QVERIFY2(Running(), "the program ended on the Escape typed during help's wait");
    const bool editorOpened = QueueEditorOpens(navigation);
    QVERIFY2(Running(), "the program ended on the Escape typed during help's wait");
    QVERIFY(editorOpened);
}

// F2 on the navigation window with a desktop opener that takes its time:
// the opener is not waited for, so the program answers the next key while
// the opener still runs (Alt+Q opens the queue list editor). The Escape
// typed while the desktop is asked goes with that wait (below).
void StepsInTurnTest::helpsOpenerIsNotWaitedFor() {
    const QString opened = m_dir.filePath(QStringLiteral("help-opened"));
    const QString release = m_dir.filePath(QStringLiteral("opener-may-end"));
    ProgramOnPath browser(QStringLiteral("x-www-browser"));
    ProgramOnPath mime(QStringLiteral("xdg-mime"), QStringLiteral("exit 1"));
    // Runs until the test lets it end (a minute at most).
    ProgramOnPath opener(QStringLiteral("xdg-open"),
                         QStringLiteral("touch '%1'\nfor i in $(seq 600); do [ -e '%2' ] && "
                                        "break; sleep 0.1; done")
                             .arg(opened, release));
    QVERIFY(browser.IsReady() && mime.IsReady() && opener.IsReady());
    const QString navigation = Start({}, QStringLiteral("^Canticorama  Navigation$"));
    QVERIFY2(!navigation.isEmpty(), ErrorOutput().right(4000).constData());
    KeyTo(navigation, QStringLiteral("F2"));
    QVERIFY(
        QTest::qWaitFor([&] { return QFileInfo::exists(opened) || !Running(); }, EventTimeoutMs));
    const bool editorOpened = QueueEditorOpens(navigation);
    QFile letEnd(release);
    QVERIFY(letEnd.open(QIODevice::WriteOnly));
    letEnd.close();
    QVERIFY2(Running(), "the program ended after help was opened");
    QVERIFY2(editorOpened, "the program did not answer while the desktop's opener ran");
}

void StepsInTurnTest::escapeWhileTheFirstHelpAsksTheDesktopEndsNothing_data() {
    QTest::addColumn<int>("delayMs");
    for (const int ms : {100, 500, 1000, 2000, 3000})
        QTest::addRow("Escape %d ms after F2", ms) << ms;
}

// The first help of a run asks the desktop for its browser, here a slow
// desktop: F2, then Escape at a delay a user may take, while it asks. The
// Escape goes with the wait, however late in it: the program runs on, and a
// key typed after the wait acts (Alt+Q opens the queue list editor) rather
// than bringing in a parked Escape ahead of it.
void StepsInTurnTest::escapeWhileTheFirstHelpAsksTheDesktopEndsNothing() {
    QFETCH(int, delayMs);
    const QString opened = m_dir.filePath(QStringLiteral("help-opened"));
    QFile::remove(opened);
    ProgramOnPath browser(QStringLiteral("x-www-browser"));
    // Each of the two questions takes two seconds: the wait lasts past the
    // latest Escape.
    ProgramOnPath mime(QStringLiteral("xdg-mime"), QStringLiteral("sleep 2\nexit 1"));
    ProgramOnPath opener(QStringLiteral("xdg-open"), QStringLiteral("touch '%1'").arg(opened));
    QVERIFY(browser.IsReady() && mime.IsReady() && opener.IsReady());
    const QString navigation = Start({}, QStringLiteral("^Canticorama  Navigation$"));
    QVERIFY2(!navigation.isEmpty(), ErrorOutput().right(4000).constData());
    KeyTo(navigation, QStringLiteral("F2"));
    QTest::qWait(delayMs);
    Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(
        QTest::qWaitFor([&] { return QFileInfo::exists(opened) || !Running(); }, EventTimeoutMs));
    EscapeWentWithHelpsWait(navigation);
}

// Keypad 0 while a slide deck is being imported (LibreOffice converting it)
// blanks the projector at once; the import goes on behind and its slide
// window comes up when it is done. An Alt+F4 given meanwhile closes nothing.
void StepsInTurnTest::clearAllDuringASlideImportBlanksAtOnce() {
    const QString media = m_dir.filePath(QStringLiteral("media"));
    QVERIFY(QDir().mkpath(media));
    const QString deck = media + QStringLiteral("/Notices.pps");
    {
        QFile file(deck);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a deck");
    }
    const QString pdf = m_dir.filePath(QStringLiteral("deck.pdf"));
    QVERIFY(WriteTestPdf(pdf, {QSizeF(720, 540), QSizeF(720, 540)}));
    const QString converting = m_dir.filePath(QStringLiteral("converting"));
    const QString converted = m_dir.filePath(QStringLiteral("converted"));
    ProgramOnPath converter(
        QStringLiteral("soffice"),
        QStringLiteral("out=\nwhile [ $# -gt 0 ]; do\n"
                       "  [ \"$1\" = --outdir ] && out=$2\n  shift\ndone\n"
                       "touch '%1'\nsleep %2\nmkdir -p \"$out\" && cp '%3' \"$out/deck.pdf\"\n"
                       "touch '%4'")
            .arg(converting)
            .arg(ConversionSeconds)
            .arg(pdf, converted));
    QVERIFY(converter.IsReady());
    clsQue que;
    OnTheFirstSong(que, QStringLiteral("import.que"));
    que.AddItem(QStringLiteral("Notices"),
                QueItemCode::FileCode(QueItemCode::PowerPointImport, deck));
    QVERIFY(que.Save());

    const QString console = ConsoleOnTheFirstSong(que.FileName());
    QVERIFY2(!console.isEmpty(), ErrorOutput().right(4000).constData());
    // The song's first part on the projector.
    KeyTo(console, QStringLiteral("KP_2"));
    QVERIFY(QTest::qWaitFor([&] { return !AllBlack(ProjectorMonitor()); }, EventTimeoutMs));
    // The deck: LibreOffice converts it.
    KeyTo(console, QStringLiteral("KP_3"));
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(converting) || !Running(); },
                            EventTimeoutMs));
    QVERIFY(!AllBlack(ProjectorMonitor()));
    // Alt+F4 on the console meanwhile would close it (Done) once the import
    // is over: it goes with the wait.
    KeyTo(console, QStringLiteral("alt+F4"));
    // Keypad 0 to whichever window has the keyboard now.
    QElapsedTimer clock;
    clock.start();
    Xdotool({QStringLiteral("key"), QStringLiteral("KP_0")});
    QVERIFY(QTest::qWaitFor([&] { return AllBlack(ProjectorMonitor()); }, EventTimeoutMs));
    qInfo("the projector was black %lld ms after keypad 0", clock.elapsed());
    QVERIFY2(!QFileInfo::exists(converted), "the projector went black only after the import");
    // The import went on.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !m_x.WaitForWindow(QStringLiteral("^PowerPoint slides from"), 0).isEmpty() ||
                   !Running();
        },
        ProgramStartTimeoutMs));
    QVERIFY(Running());
    QVERIFY(AllBlack(ProjectorMonitor()));
    QVERIFY2(!m_x.WaitForWindow(QStringLiteral("^Canticorama -"), 0).isEmpty(),
             "the console closed on an Alt+F4 given during the import");
}

// "File not found!" up for a queue's missing picture; the program started
// again with another queue meanwhile: the console behind the box keeps its
// queue while the box waits, and takes the new one once it is answered.
void StepsInTurnTest::handOverWaitsForTheAnswerOfABox() {
    clsQue first;
    OnTheFirstSong(first, QStringLiteral("first.que"));
    first.AddItem(QStringLiteral("Gone"),
                  QueItemCode::FileCode(QueItemCode::Picture, m_dir.filePath("gone.png")));
    QVERIFY(first.Save());
    clsQue second;
    second.SetFileName(m_dir.filePath(QStringLiteral("second.que")));
    second.SetSongFilename(first.SongFilename());
    second.AddItem(m_songs[1].title, m_songs[1].recordId);
    QVERIFY(second.Save());

    const QString console = ConsoleOnTheFirstSong(first.FileName());
    QVERIFY2(!console.isEmpty(), ErrorOutput().right(4000).constData());
    const auto caption = [&] {
        return Xdotool({QStringLiteral("getwindowname"), console}).trimmed();
    };
    KeyTo(console, QStringLiteral("KP_3"));
    const QString box = WindowWhileRunning(QStringLiteral("^File not found!$"), EventTimeoutMs);
    QVERIFY(!box.isEmpty());

    // The second start hands its line over and ends.
    QProcess again;
    again.setProcessEnvironment(m_x.ProgramEnvironment(m_dir.path()));
    again.setStandardOutputFile(QProcess::nullDevice());
    again.setStandardErrorFile(m_dir.filePath(QStringLiteral("again.txt")));
    again.start(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama"),
                {second.FileName()});
    QVERIFY(again.waitForFinished(ProgramStartTimeoutMs));
    // The hand-over's timer comes every 1.5 s: a few of its turns pass under
    // the box, and the console behind it keeps its queue.
    QElapsedTimer turns;
    turns.start();
    while (turns.elapsed() < 5000) {
        QVERIFY2(caption().endsWith(m_songs[0].title), qPrintable(caption()));
        QTest::qWait(250);
    }
    QVERIFY(!m_x.WaitForWindow(QStringLiteral("^File not found!$"), 0).isEmpty());
    // Answered, the box closes and the console takes the queue handed over.
    KeyTo(box, QStringLiteral("Return"));
    const bool taken =
        QTest::qWaitFor([&] { return caption().endsWith(m_songs[1].title); }, EventTimeoutMs);
    if (!taken) {
        QFile f(m_dir.filePath(QStringLiteral("again.txt")));
        f.open(QIODevice::ReadOnly);
        qWarning("second start: %s; box still %s; program: %s", f.readAll().constData(),
                 qPrintable(m_x.WaitForWindow(QStringLiteral("^File not found!$"), 0)),
                 ErrorOutput().right(3000).constData());
    }
    QVERIFY2(taken, qPrintable(caption()));
    QVERIFY(Running());
}

QTEST_MAIN(StepsInTurnTest)
#include "tst_stepsinturn.moc"

// Keypad 3 opens a clip item: the video panel comes up focused, the clip
// loading. Keypad 0 typed there acts on the console: the projector goes
// black at once.
void StepsInTurnTest::keypadFromTheVideoPanelActsOnTheConsole() {
    const QString media = m_dir.filePath(QStringLiteral("clips"));
    QVERIFY(QDir().mkpath(media));
    const QString clip = MakeTestClip(media, EventTimeoutMs);
    QVERIFY2(!clip.isEmpty(), "gst-launch-1.0 could not make the test clip");
    clsQue que;
    OnTheFirstSong(que, QStringLiteral("video.que"));
    que.AddItem(QStringLiteral("Clip"), QueItemCode::FileCode(QueItemCode::Video, clip));
    QVERIFY(que.Save());
    const QString console = ConsoleOnTheFirstSong(que.FileName());
    QVERIFY2(!console.isEmpty(), ErrorOutput().right(4000).constData());
    KeyTo(console, QStringLiteral("KP_2"));
    QVERIFY(QTest::qWaitFor([&] { return !AllBlack(ProjectorMonitor()); }, EventTimeoutMs));
    KeyTo(console, QStringLiteral("KP_3"));
    QVERIFY(QTest::qWaitFor(
        [&] { return FocusedWindowName().startsWith(QStringLiteral("Playing: clip.avi")); },
        EventTimeoutMs));
    QVERIFY(!AllBlack(ProjectorMonitor()));
    QElapsedTimer clock;
    clock.start();
    Xdotool({QStringLiteral("key"), QStringLiteral("KP_0")});
    QVERIFY(QTest::qWaitFor([&] { return AllBlack(ProjectorMonitor()); }, EventTimeoutMs));
    qInfo("the projector was black %lld ms after keypad 0 on the video panel", clock.elapsed());
    QVERIFY(Running());
}

// A sound item whose player fails (no audio device) a moment later, then a
// slide deck 0.4 s after it: the player's news comes during the import's
// wait, and its box once the wait is over, never inside it; Return answers
// it and the import goes on to its slides.
void StepsInTurnTest::soundErrorOverAnImportIsAnswered() {
    // A copy of the program beside a sound player that has no audio output.
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString program = bin + QStringLiteral("/canticorama");
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama"),
                        program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama-pdf.so"),
                bin + QStringLiteral("/canticorama-pdf.so"));
    QVERIFY(!WriteStandIn(bin + QStringLiteral("/canticorama-video"),
                          "echo ready 0\nwhile read word id rest; do case \"$word\" in sound) echo "
                          "\"sounding $id\"; sleep 2; echo \"error No audio output device is "
                          "available to play the file.\";; ping) echo \"pong $id\";; esac; done\n")
                 .isEmpty());
    const QString sound = m_dir.filePath(QStringLiteral("hymn.wav"));
    {
        QFile file(sound);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    const QString converting = m_dir.filePath(QStringLiteral("converting-2"));
    std::unique_ptr<ProgramOnPath> converter;
    const QString deck = SlowDeck(converting, converter);
    QVERIFY(!deck.isEmpty());
    clsQue que;
    OnTheFirstSong(que, QStringLiteral("sound.que"));
    que.AddItem(QStringLiteral("Hymn"), QueItemCode::FileCode(QueItemCode::Audio, sound));
    que.AddItem(QStringLiteral("Announcements"),
                QueItemCode::FileCode(QueItemCode::PowerPointImport, deck));
    QVERIFY(que.Save());
    const QString console = StartWithQueue(program, que.FileName());
    QVERIFY2(!console.isEmpty(), ErrorOutput().right(4000).constData());
    KeyTo(console, QStringLiteral("KP_3"));
    QTest::qWait(400);
    Xdotool({QStringLiteral("key"), QStringLiteral("KP_3")});
    // The sound's box, answered by Return whenever it shows.
    const QString box = WindowWhileRunning(QStringLiteral("^Canticorama!$"), ProgramStartTimeoutMs);
    QVERIFY2(!box.isEmpty(), ErrorOutput().right(4000).constData());
    KeyTo(box, QStringLiteral("Return"));
    QVERIFY(QTest::qWaitFor(
        [&] { return m_x.WaitForWindow(QStringLiteral("^Canticorama!$"), 0).isEmpty(); },
        EventTimeoutMs));
    // The import goes on to its slides.
    QVERIFY2(
        QTest::qWaitFor(
            [&] {
                return !m_x.WaitForWindow(QStringLiteral("^PowerPoint slides from"), 0).isEmpty() ||
                       !Running();
            },
            ProgramStartTimeoutMs),
        qPrintable(WindowNames()));
    QVERIFY(Running());
}
