#include "app/frmStartup.h"
#include "console/LiveConsole.h"
#include "console/frmDisplayManager.h"
#include "core/CStopWatch.h"
#include "core/FormRegistry.h"
#include "core/MacroFile.h"
#include "core/frmProgress.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/ProgramFolder.h"
#include "platform/SoundPlayer.h"
#include "projector/ProjectorShowingPublisher.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "songs/clsQue.h"
#include "tests/app/UnderWindowManager.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"
#include "verses/frmBVerse.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

// A service by keyboard on a real X server under a window manager: the live
// console with its logo, pictures, slideshow mode, notes and macros, the
// verse window, and the queue list editor.
namespace {

// The user at a modal window: its exec() runs an event loop of its own
// inside the step that opened it, so the test acts there from a timer, once
// the window is up and active. Acted says the action ran; Typed what it
// returned. A window still open long after the action (its keys lost) is
// closed, and Stuck says so: the test's own wait runs below that event loop
// and would never end.
class ModalUser {
public:
    ModalUser(const QString& title, std::function<bool(QWidget*)> act) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, title, act] {
            QWidget* modal = QApplication::activeModalWidget();
            const bool open = modal && modal->windowTitle() == title;
            if (acted) {
                if (!open)
                    m_timer.stop();
                else if (m_clock.elapsed() > 2 * EventTimeoutMs && qobject_cast<QDialog*>(modal)) {
                    stuck = true;
                    qobject_cast<QDialog*>(modal)->reject();
                }
                return;
            }
            if (!open || !modal->isActiveWindow())
                return;
            acted = true;
            m_clock.start();
            typed = act(modal);
        });
        m_timer.start(50);
    }
    bool acted = false;
    bool typed = false;
    bool stuck = false;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
};

// The keys that type a plain word (letters and digits).
QStringList Letters(const QString& word) {
    QStringList keys;
    for (const QChar c : word)
        keys << QString(c);
    return keys;
}

// Alt+R in the navigation window opens the console, which becomes the
// active window; nullptr when it did not come.
frmDisplayManager* ConsoleByKeyboard(WholeStart& start) {
    frmStartup* nav = start.HandOver();
    if (!nav || !QTest::qWaitForWindowActive(nav, EventTimeoutMs) ||
        !TypeKeys(nav, {QStringLiteral("alt+r")}))
        return nullptr;
    frmDisplayManager* console = nullptr;
    const bool shown = QTest::qWaitFor(
        [&console] {
            console =
                dynamic_cast<frmDisplayManager*>(FindForm(QStringLiteral("frmDisplayManager")));
            return console && console->isVisible();
        },
        EventTimeoutMs);
    return shown && QTest::qWaitForWindowActive(console, EventTimeoutMs) ? console : nullptr;
}

} // namespace

class WindowManagerConsoleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void consoleShowsTheLogoAPictureAndRunsSlideshowMode();
    void consoleKeepsOperatorNotesBesideIt();
    void consoleRecordsSavesAndPlaysAMacroAndAClipByKeyboard();
    void newcomerFindsAVerseSavesAndLoadsIt();
    void queueListCopiedEmailedAndPrintCancelledByKeyboard();
};

void WindowManagerConsoleTest::initTestCase() {
    // Without the X server or the window manager this test proves nothing:
    // it fails rather than passing by default.
    if (!serverError.isEmpty())
        QFAIL(qPrintable(serverError));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

// A newcomer's service by keyboard: the console shows the logo (Ctrl+X) and
// a picture (Ctrl+I, the file dialog scripted) on the projector, then runs
// slideshow mode (Ctrl+L) on this one monitor, where the projector window
// takes the keys, until Escape brings the console back.
void WindowManagerConsoleTest::consoleShowsTheLogoAPictureAndRunsSlideshowMode() {
    TestHome home;
    Prepare([&home](clsOptions& o) {
        o.Misc.Intro = false;
        o.Misc.ShowMoreThanThreeMessage = false;
        o.Misc.DefaultSongFile = home.File(QStringLiteral("data/Songs.mdb"));
    });
    WholeStart start;
    QVERIFY(start.started);
    frmDisplayManager* console = ConsoleByKeyboard(start);
    QVERIFY(console);
    clsProjector& projector = clsProjector::Instance();

    QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+x")}));
    QTRY_VERIFY_WITH_TIMEOUT(projector.ShowingCross(), EventTimeoutMs);

    start.prompter.AnswerText(home.File(QStringLiteral("Projector.jpg")));
    QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+i")}));
    QTRY_VERIFY_WITH_TIMEOUT(projector.ShowingImage(), EventTimeoutMs);
    QCOMPARE(console->Console().Marks().ShowingImageFileName(),
             home.File(QStringLiteral("Projector.jpg")));

    // A song to show: the type-ahead box picks it, Enter loads it.
    QVERIFY(TypeKeys(console, {QStringLiteral("A"), QStringLiteral("m"), QStringLiteral("a"),
                               QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(console->Console().Position().Song().SongSelected, EventTimeoutMs);
    start.prompter.AnswerMsgBox(vbOK);
    QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+l")}));
    QTRY_VERIFY_WITH_TIMEOUT(!console->isVisible(), EventTimeoutMs);
    QVERIFY(console->Console().Modes().Ticked(ConsoleView::Mode::Slideshow));
    QCOMPARE(start.prompter.Titles(), QStringList{"Slideshow on single monitor system!"});
    frmProjector& window = projector.Window();
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(&window, EventTimeoutMs));
    QVERIFY(TypeKeys(&window, {QStringLiteral("Escape")}));
    QTRY_VERIFY_WITH_TIMEOUT(console->isVisible(), EventTimeoutMs);
    QVERIFY(!console->Console().Modes().Ticked(ConsoleView::Mode::Slideshow));
    QVERIFY(start.prompter.ScriptDone());
}

// A newcomer keeps operator notes beside the console: Ctrl+N shows the notes
// window with the song's notes, what is typed there (the window activated as
// a click on it does) is in the song file at once, and Ctrl+N in the console
// hides the window again.
void WindowManagerConsoleTest::consoleKeepsOperatorNotesBesideIt() {
    TestHome home;
    const QString songFile = home.File(QStringLiteral("data/Songs.mdb"));
    Prepare([&songFile](clsOptions& o) {
        o.Misc.Intro = false;
        o.Misc.ShowMoreThanThreeMessage = false;
        o.Misc.OperatorNotesVisible = false;
        o.Misc.DefaultSongFile = songFile;
    });
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QVERIFY(TypeKeys(nav, {QStringLiteral("alt+r")}));
    auto* console = dynamic_cast<frmDisplayManager*>(FindForm(QStringLiteral("frmDisplayManager")));
    QTRY_VERIFY_WITH_TIMEOUT(console && console->isVisible(), EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(console, EventTimeoutMs));
    QVERIFY(TypeKeys(console, {QStringLiteral("A"), QStringLiteral("m"), QStringLiteral("a"),
                               QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(console->Console().Position().Song().SongSelected, EventTimeoutMs);
    const QString title = console->Console().Position().Song().Fields.SongName;

    QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+n")}));
    QWidget* notes = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((notes = FindForm(QStringLiteral("frmOperatorNotes"))) &&
                                 notes->isVisible(),
                             EventTimeoutMs);
    QCOMPARE(notes->windowTitle(), QStringLiteral("Notes for: ") + title);
    VERIFY_CAPTIONS_FIT(notes);
    auto* box = notes->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(box);
    box->clear();
    QVERIFY(TypeTextToProgram(QString::number(notes->winId()), QStringLiteral("Capo two")));
    QTRY_COMPARE_WITH_TIMEOUT(console->Console().Position().Song().Fields.Notes,
                              QStringLiteral("Capo two"), EventTimeoutMs);
    {
        DbConnection db;
        db.Open(songFile, DbConnection::ReadOnly);
        DbTable songs(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
        QVERIFY(songs.FindFirst(SongFileLayout::Title,
                                [&title](const QVariant& v) { return v.toString() == title; }));
        QCOMPARE(songs.Text(SongFileLayout::OperatorNotes), QStringLiteral("Capo two"));
    }
    QVERIFY(TypeKeysToProgram(QString::number(console->winId()), {QStringLiteral("ctrl+n")}));
    QTRY_VERIFY_WITH_TIMEOUT(!notes->isVisible(), EventTimeoutMs);
    QVERIFY(start.prompter.ScriptDone());
    QVERIFY(start.prompter.Questions().empty());
}

// A newcomer's macro by keyboard: Control > Macros > Record a macro, three
// verses projected with Ctrl and their digits while the status window says
// the recording is on (the console keeps the keys), Escape saves it in
// data/macros (the save dialog scripted); Play a macro plays them back in
// their order and never sooner than recorded. Show > Play sound file plays
// the clip, or says why it cannot where there is no audio output.
void WindowManagerConsoleTest::consoleRecordsSavesAndPlaysAMacroAndAClipByKeyboard() {
    TestHome home;
    Prepare([&home](clsOptions& o) {
        o.Misc.Intro = false;
        o.Misc.ShowMoreThanThreeMessage = false;
        o.Misc.MacrosLoopContinuously = false;
        o.Misc.PlayMacrosInPrimaryMonitor = false;
        o.Misc.DefaultSongFile = home.File(QStringLiteral("data/Songs.mdb"));
    });
    QVERIFY(QDir().mkpath(home.File(QStringLiteral("Sound clips"))));
    QCOMPARE(
        QProcess::execute(QStringLiteral("sox"),
                          {QStringLiteral("-n"), home.File(QStringLiteral("Sound clips/Chime.wav")),
                           QStringLiteral("synth"), QStringLiteral("1"), QStringLiteral("sine"),
                           QStringLiteral("440")}),
        0);
    WholeStart start;
    QVERIFY(start.started);
    frmDisplayManager* console = ConsoleByKeyboard(start);
    QVERIFY(console);
    LiveConsole& lc = console->Console();
    QVERIFY(TypeKeys(console, {QStringLiteral("A"), QStringLiteral("m"), QStringLiteral("a"),
                               QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(lc.Position().Song().SongSelected, EventTimeoutMs);

    QVERIFY(TypeKeys(console, {QStringLiteral("alt+c"), QStringLiteral("m"), QStringLiteral("e")}));
    QTRY_VERIFY_WITH_TIMEOUT(lc.Modes().RecordMacro(), EventTimeoutMs);
    QWidget* status = FindForm(QStringLiteral("frmProgress"));
    QVERIFY(status && status->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(status, EventTimeoutMs));
    QCOMPARE(FocusedWindow(), QString::number(console->winId()));
    const QStringList verses{"Verse 1", "Verse 3", "Verse 2"};
    for (const QString& verse : verses) {
        QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+") + verse.right(1)}));
        QTRY_COMPARE_WITH_TIMEOUT(lc.Position().Song().DisplayedText, verse, EventTimeoutMs);
    }
    const QString macro = home.File(QStringLiteral("data/macros/service.mro"));
    start.prompter.AnswerText(macro);
    QVERIFY(TypeKeys(console, {QStringLiteral("Escape")}));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(macro), EventTimeoutMs);
    QVERIFY(!lc.Modes().RecordMacro());
    QCOMPARE(start.prompter.FileDialogs().back().Folder, home.File(QStringLiteral("data/macros")));
    const auto recorded = MacroFile::Read(macro, nullptr);
    QVERIFY(recorded);
    QCOMPARE(recorded->Events, verses + QStringList{"Pause"});

    // Each screen the playback puts up, with the time its entry began: the
    // player restarts its stopwatch as it begins an entry.
    QStringList shown;
    QList<qint64> began;
    QElapsedTimer clock;
    clock.start();
    connect(&clsProjector::Instance().Publisher(), &ProjectorShowingPublisher::Changed, this,
            [&](const ProjectorShowing&) {
                if (lc.Modes().PlayMacro() && lc.Tape().HasStopwatch() &&
                    (shown.isEmpty() || shown.last() != lc.Position().Song().DisplayedText)) {
                    shown << lc.Position().Song().DisplayedText;
                    began << clock.elapsed() - lc.Tape().Stopwatch().Elapsed();
                }
            });
    start.prompter.AnswerText(macro);
    start.prompter.AnswerMsgBox(vbOK);
    QVERIFY(TypeKeys(console, {QStringLiteral("alt+c"), QStringLiteral("m"), QStringLiteral("p")}));
    QTRY_VERIFY_WITH_TIMEOUT(lc.Modes().PlayMacro(), EventTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!lc.Modes().PlayMacro(), EventTimeoutMs);
    QCOMPARE(start.prompter.Titles().last(), QStringLiteral("Macro ready"));
    QCOMPARE(shown, verses);
    for (int i = 1; i < verses.size(); ++i)
        QVERIFY2(began[i] - began[i - 1] >= recorded->Delays[i] - 2,
                 qPrintable(QStringLiteral("%1 after %2 ms, recorded %3 ms")
                                .arg(verses[i])
                                .arg(began[i] - began[i - 1])
                                .arg(recorded->Delays[i])));

    const bool audio = SoundPlayer::HasAudioOutput();
    if (!audio)
        start.prompter.AnswerMsgBox(vbOK);
    QVERIFY(TypeKeys(console,
                     {QStringLiteral("alt+s"), QStringLiteral("y"), QStringLiteral("Return")}));
    if (!audio)
        QTRY_VERIFY_WITH_TIMEOUT(
            start.prompter.Questions().back().text.contains(QStringLiteral("audio output")),
            EventTimeoutMs);
    QVERIFY(start.prompter.ScriptDone());
}

// A newcomer opens the verse window from the console with Ctrl+B, finds a
// verse by the search, and saves it as a verse file that loads again.
void WindowManagerConsoleTest::newcomerFindsAVerseSavesAndLoadsIt() {
    TestHome home;
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QVERIFY(TypeKeys(nav, {QStringLiteral("Tab"), QStringLiteral("space")}));
    QTRY_VERIFY_WITH_TIMEOUT(nav->Form().fraIntro->isHidden(), EventTimeoutMs);
    QVERIFY(TypeKeys(nav, {QStringLiteral("Return")}));
    QWidget* console = FindForm(QStringLiteral("frmDisplayManager"));
    QTRY_VERIFY_WITH_TIMEOUT(console && console->isVisible(), EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(console, EventTimeoutMs));
    QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+b")}));
    frmBVerse* verse = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (verse = dynamic_cast<frmBVerse*>(FindForm(QStringLiteral("frmBVerse")))) &&
            verse->isVisible(),
        EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(verse, EventTimeoutMs));
    VERIFY_CAPTIONS_FIT(verse);
    QCOMPARE(verse->Form().cboVersion->currentText(), QStringLiteral("KJV"));

    verse->Form().txtSearch->setFocus();
    QTest::keyClicks(verse->Form().txtSearch, QStringLiteral("perceive we the love of god"));
    QTest::keyClick(verse->Form().txtSearch, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(verse->Form().lstResults->count(), 1, EventTimeoutMs);
    verse->Form().lstResults->setCurrentRow(0);
    QTRY_VERIFY_WITH_TIMEOUT(verse->VerseText().startsWith(QLatin1String("1 John 3:16\r\n")),
                             EventTimeoutMs);
    QTest::mouseClick(verse->Form().cmdFormat, Qt::LeftButton);
    const QString text = verse->VerseText();

    start.prompter.AnswerText(home.File(QStringLiteral("data/Bible/Love")));
    QTest::mouseClick(verse->Form().cmdSave, Qt::LeftButton);
    QVERIFY(QFile::exists(home.File(QStringLiteral("data/Bible/Love.qxb"))));
    QTest::mouseClick(verse->Form().cmdClearText, Qt::LeftButton);
    QVERIFY(verse->VerseText().isEmpty());
    start.prompter.AnswerMsgBox(vbYes); // the cleared box counts as changed
    start.prompter.AnswerText(home.File(QStringLiteral("data/Bible/Love.qxb")));
    QTest::mouseClick(verse->Form().cmdLoad, Qt::LeftButton);
    QCOMPARE(verse->VerseText(), text);
    QVERIFY(start.prompter.ScriptDone());
}

// A newcomer's queue list by keyboard: Alt+Q opens the queue list editor,
// File > Open queue file loads a queue of sample songs (the file dialog
// scripted), Edit > Copy queue list puts their titles on the clipboard,
// File > Email queue list > As attachment hands the date and leader typed in
// the query window and the queue file to the mail program (a fake
// xdg-email on PATH that records its arguments), and File > Print queue list
// walks to the print dialog, which is cancelled.
void WindowManagerConsoleTest::queueListCopiedEmailedAndPrintCancelledByKeyboard() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    QStringList ids;
    const QStringList titles =
        SongsByTitle(ProgramFolder::File(QStringLiteral("data/Songs.mdb")), 3, &ids);
    QCOMPARE(titles.size(), 3);
    const QString queueFile = home.File(QStringLiteral("data/Sunday.que"));
    {
        clsQue que;
        que.SetFileName(queueFile);
        que.SetSongFilename(ProgramFolder::File(QStringLiteral("data/Songs.mdb")));
        for (int i = 0; i < titles.size(); ++i)
            que.AddItem(titles[i], ids[i]);
        QVERIFY(que.Save());
    }
    // The mail program: records its arguments.
    ProgramOnPath mailer(QStringLiteral("xdg-email"));
    QVERIFY(mailer.IsReady());

    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav && QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QVERIFY(TypeKeys(nav, {QStringLiteral("alt+q")}));
    QWidget* que = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((que = FindForm(QStringLiteral("frmQue"))) && que->isVisible(),
                             EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(que, EventTimeoutMs));
    auto* list = que->findChild<QTreeWidget*>(QStringLiteral("List2"));
    QVERIFY(list);

    start.prompter.AnswerText(queueFile);
    QVERIFY(TypeKeys(que, {QStringLiteral("alt+f"), QStringLiteral("q")}));
    QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 3, EventTimeoutMs);
    QCOMPARE(que->windowTitle(), QStringLiteral("Canticorama  Editing queue: Sunday.que"));

    QGuiApplication::clipboard()->clear();
    QVERIFY(TypeKeys(que, {QStringLiteral("alt+e"), QStringLiteral("l")}));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text().contains(titles.last()),
                             EventTimeoutMs);
    const QString copied = QGuiApplication::clipboard()->text();
    for (const QString& title : titles)
        QVERIFY2(copied.contains(title), qPrintable(copied));
    QVERIFY(copied.indexOf(titles[0]) < copied.indexOf(titles[1]) &&
            copied.indexOf(titles[1]) < copied.indexOf(titles[2]));

    {
        ModalUser user(QStringLiteral("Email queue list"), [](QWidget* query) {
            return TypeKeys(query, Letters(QStringLiteral("Easter")) + QStringList{"Tab"} +
                                       Letters(QStringLiteral("Ann")) + QStringList{"Return"});
        });
        QVERIFY(TypeKeys(que, {QStringLiteral("alt+f"), QStringLiteral("e"), QStringLiteral("t")}));
        QTRY_VERIFY_WITH_TIMEOUT(mailer.Ran(), EventTimeoutMs);
        QVERIFY(user.acted && user.typed && !user.stuck);
    }
    const QList<QByteArray> arguments = mailer.Arguments();
    QCOMPARE(arguments.size(), 7);
    QCOMPARE(arguments[1], QByteArray("--subject"));
    QCOMPARE(arguments[2], QByteArray("Canticorama queue list"));
    QVERIFY2(arguments[4].startsWith(
                 ".\nPerformance queue list for: Easter\n\nRozadid leader is: Ann\n"),
             arguments[4].constData());
    QCOMPARE(arguments[5], QByteArray("--attach"));
    QCOMPARE(arguments[6], QFile::encodeName(queueFile));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), EventTimeoutMs);

    // No printer in tests: the print dialog comes, and the user cancels it.
    start.prompter.AnswerCancel();
    {
        ModalUser user(QStringLiteral("Print queue list"),
                       [](QWidget* query) { return TypeKeys(query, {QStringLiteral("Return")}); });
        QVERIFY(QTest::qWaitForWindowActive(que, EventTimeoutMs));
        QVERIFY(TypeKeys(que, {QStringLiteral("alt+f"), QStringLiteral("p")}));
        QTRY_VERIFY_WITH_TIMEOUT(start.prompter.ScriptDone(), EventTimeoutMs);
        QVERIFY(user.acted && user.typed && !user.stuck);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), EventTimeoutMs);
    QStringList asked;
    for (const auto& question : start.prompter.Questions())
        asked << question.kind;
    QCOMPARE(asked, (QStringList{"Open", "Print"}));
    QVERIFY(start.prompter.Titles().isEmpty());
}

int main(int argc, char** argv) {
    return RunUnderWindowManager<WindowManagerConsoleTest>(argc, argv);
}

#include "tst_windowmanagerconsole.moc"
