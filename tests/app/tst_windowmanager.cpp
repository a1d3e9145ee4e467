#include "app/Main.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "console/LiveConsole.h"
#include "console/frmDisplayManager.h"
#include "core/CStopWatch.h"
#include "core/FormRegistry.h"
#include "core/MacroFile.h"
#include "core/frmAbout.h"
#include "core/frmNotice.h"
#include "core/frmProgress.h"
#include "editor/frmAddEdit.h"
#include "editor/frmSearch.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/ProgramFolder.h"
#include "platform/SoundPlayer.h"
#include "projector/ProjectorShowingPublisher.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/clsOptions.h"
#include "setups/frmFonts.h"
#include "setups/frmProjectorOptions.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/clsQue.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"
#include "tests/usage/UsageFiles.h"
#include "usage/frmCCLIOptions.h"
#include "usage/frmCCLIReportDisplay.h"
#include "verses/frmBVerse.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

// The navigation window on a real X server under a window manager (openbox),
// which frames it and places it as a desktop does, on a 1280 x 800 screen.
namespace {
QString serverError;

// The window that has the X server's input focus, which takes the keys a
// user types, as xdotool names it (a number).
QString FocusedWindow() {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
    xdotool.waitForFinished(EventTimeoutMs);
    return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
}

// The test's X server, for the windows of the companion programs.
XvfbServer* server = nullptr;

// Waits until the X server has the focus on the window (a number, as xdotool
// names it). A window of another program may be kept from taking the focus
// by the window manager: after a few seconds it is activated as a user's
// click on it would, and again now and then. False when the focus did not
// come.
bool WaitForFocus(const QString& id, bool activate) {
    QElapsedTimer clock;
    clock.start();
    qint64 nudged = 0;
    const bool focused = QTest::qWaitFor(
        [&] {
            if (FocusedWindow() == id)
                return true;
            if (activate && clock.elapsed() - nudged > 3000) {
                nudged = clock.elapsed();
                server->Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), id});
            }
            return false;
        },
        EventTimeoutMs);
    if (!focused)
        qWarning("the X focus is on %s, not on %s", qPrintable(FocusedWindow()), qPrintable(id));
    return focused;
}

// Types keys as a user does, X events to whichever window has the focus,
// once the X server has the focus on the window: Qt may hear of an
// activation before a busy window manager has set it. False when the focus
// did not come or xdotool failed.
bool TypeKeysTo(const QString& id, const QStringList& keys, bool activate) {
    return WaitForFocus(id, activate) &&
           QProcess::execute(
               QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} +
                   keys) == 0;
}

bool TypeKeys(const QWidget* window, const QStringList& keys) {
    return TypeKeysTo(QString::number(window->winId()), keys, false);
}

// A window of a companion program, keys and text typed into it as a user
// does.
bool TypeKeysToProgram(const QString& id, const QStringList& keys) {
    return TypeKeysTo(id, keys, true);
}

bool TypeTextToProgram(const QString& id, const QString& text) {
    return WaitForFocus(id, true) &&
           QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("type"), QStringLiteral("--delay"),
                              QStringLiteral("40"), text}) == 0;
}

// The window is gone: destroyed or no longer mapped.
bool WindowGone(const QString& id) {
    return !server->Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                .contains(QLatin1String("IsViewable"));
}

// Presses Return in a companion program's window until it goes: in a file
// dialog the name box's completion list may take the first one. Each press
// waits for the focus on the window, so none reaches the window that comes
// after it. False when it stays.
bool ReturnUntilGone(const QString& id) {
    for (int press = 0; press < 3; ++press) {
        if (!TypeKeysToProgram(id, {QStringLiteral("Return")}))
            return WindowGone(id);
        if (QTest::qWaitFor([&id] { return WindowGone(id); }, EventTimeoutMs / 3))
            return true;
    }
    return false;
}

// A companion program's window by its whole name; "" when none came. This
// program keeps handling its events meanwhile (the keys that start the
// companion program reach it as events).
QString ProgramWindow(const QString& name) {
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(name) + QLatin1Char('$');
    QString id;
    const bool came = QTest::qWaitFor(
        [&] {
            id = server
                     ->Run(QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--name"), pattern})
                     .section(QLatin1Char('\n'), 0, 0)
                     .trimmed();
            return !id.isEmpty();
        },
        EventTimeoutMs);
    if (!came)
        qWarning("no window named %s came", qPrintable(name));
    return id;
}

// A property of a window as xprop prints it.
QString WindowProperty(const QWidget* window, const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QString::fromLatin1(name)});
    xprop.waitForFinished(EventTimeoutMs);
    return QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
}

// Where the X server has the window's inside, as xwininfo prints it.
QRect ServerGeometry(const QWidget* window) {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-id"), QString::number(window->winId())});
    xwininfo.waitForFinished(EventTimeoutMs);
    const QString info = QString::fromLatin1(xwininfo.readAllStandardOutput());
    const auto value = [&info](const char* name) {
        const QRegularExpression line(
            QStringLiteral("^\\s*%1:\\s*(-?\\d+)$").arg(QLatin1String(name)),
            QRegularExpression::MultilineOption);
        return line.match(info).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

// The window manager has framed the window (its frame has a size) and Qt
// has heard where it put it (its geometry is the X server's): only then does
// the window's place say where it stays.
bool Settled(const QWidget* window) {
    return window->frameGeometry().height() > window->geometry().height() &&
           window->geometry() == ServerGeometry(window);
}

// The numbers of the Motif hints a window gives the window manager: flags,
// functions, decorations.
QList<uint> MotifHints(const QWidget* window) {
    const QString text = WindowProperty(window, "_MOTIF_WM_HINTS");
    QList<uint> values;
    for (const QString& item : text.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
        values << item.trimmed().toUInt(nullptr, 0);
    return values;
}

// Counts the keys that reach a window.
class KeyCounter : public QObject {
public:
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            ++keys;
        return false;
    }
};

// A start of the whole program in the test's program folder, ended when the
// test leaves it whatever happened.
class WholeStart {
public:
    WholeStart() {
        started = Main();
        // The test's own arguments (a test function's name) are no queue
        // file for the program's hand-over.
        CommandLine.clear();
    }
    ~WholeStart() {
        ShutDown();
        ProgramStart::Ended();
    }
    frmSplash* Splash() { return dynamic_cast<frmSplash*>(FindForm(QStringLiteral("frmSplash"))); }
    frmStartup* Navigation() {
        return dynamic_cast<frmStartup*>(FindForm(QStringLiteral("frmStartup")));
    }
    // The splash hands over as at its five-second tick.
    frmStartup* HandOver() {
        if (frmSplash* splash = Splash())
            splash->Timer1_Timer();
        return Navigation();
    }
    ScriptedPrompter prompter;
    bool started = false;
};

// Writes settings for the next start.
template <class F> void Prepare(F change) {
    ProgramStart start;
    clsOptions& o = clsOptions::Instance();
    change(o);
    o.SaveMisc();
}
// The navigation window's Alt+A: the song editor, shown and active; nullptr
// when it did not come.
frmAddEdit* EnterSongEditorByKeyboard(WholeStart& start) {
    frmStartup* nav = start.HandOver();
    if (!nav || !QTest::qWaitForWindowActive(nav, EventTimeoutMs) ||
        !TypeKeys(nav, {QStringLiteral("alt+a")}))
        return nullptr;
    frmAddEdit* editor = nullptr;
    const bool shown = QTest::qWaitFor(
        [&editor] {
            editor = dynamic_cast<frmAddEdit*>(FindForm(QStringLiteral("frmAddEdit")));
            return editor && editor->isVisible();
        },
        EventTimeoutMs);
    return shown && QTest::qWaitForWindowActive(editor, EventTimeoutMs) ? editor : nullptr;
}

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

// The first songs of a song file by title, with their record ids.
QStringList SongsByTitle(const QString& songFile, int count, QStringList* recordIds = nullptr) {
    DbConnection db;
    db.Open(songFile, DbConnection::ReadOnly);
    DbTable songs(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
    QStringList titles;
    for (bool more = songs.MoveFirst(); more && titles.size() < count; more = songs.MoveNext()) {
        titles << songs.Text(SongFileLayout::Title);
        if (recordIds)
            *recordIds << songs.Text(SongFileLayout::RecordId);
    }
    return titles;
}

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

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void navigationKeepsItsPlaceOverTenStarts();
    void aKeyHandsTheSplashOver();
    void enterAfterSkipItOpensTheConsole();
    void maximisedStartShowsTheCrossScaled();
    void mainWindowsKeepTheirPlaceBetweenOpenings_data();
    void mainWindowsKeepTheirPlaceBetweenOpenings();
    void fixedDialogsHaveNoMinimiseOrMaximise();
    void songEditorImportsACCLIFileByKeyboard();
    void songEditorSearchesAndSelectsByKeyboard();
    void secondStartBringsTheProgramForward();
    void songUsageReportPrintAndPurgeByKeyboard();
    void projectorSetupsFollowedAndKept();
    void consoleShowsTheLogoAPictureAndRunsSlideshowMode();
    void consoleKeepsOperatorNotesBesideIt();
    void consoleRecordsSavesAndPlaysAMacroAndAClipByKeyboard();
    void newcomerFindsAVerseSavesAndLoadsIt();
    void queueListCopiedEmailedAndPrintCancelledByKeyboard();
    void convertUpgradesAVersion10FileByKeyboard();
    void mergeCopiesTheTickedSongsByKeyboard();
};

void WindowManagerTest::initTestCase() {
    // Without the X server or the window manager this test proves nothing:
    // it fails rather than passing by default.
    if (!serverError.isEmpty())
        QFAIL(qPrintable(serverError));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void WindowManagerTest::navigationKeepsItsPlaceOverTenStarts() {
    TestHome home;
    const QRect place(200, 150, 500, 360);
    {
        ProgramStart start;
        clsOptions& o = clsOptions::Instance();
        o.Misc.Intro = false;
        o.Misc.STWindowState = qint16(0);
        o.Misc.STLeft = place.left() * 15;
        o.Misc.STTop = place.top() * 15;
        o.Misc.STWidth = place.width() * 15;
        o.Misc.STHEight = place.height() * 15;
        o.SaveMisc();
    }
    for (int run = 1; run <= 10; ++run) {
        const QByteArray when = "start " + QByteArray::number(run);
        ScriptedPrompter prompter;
        QVERIFY2(Main(), when);
        // A failed check still ends this start before the next test.
        const auto end = qScopeGuard([] {
            ShutDown();
            ProgramStart::Ended();
        });
        auto* splash = dynamic_cast<frmSplash*>(FindForm(QStringLiteral("frmSplash")));
        QVERIFY2(splash, when);
        splash->Timer1_Timer();
        auto* nav = dynamic_cast<frmStartup*>(FindForm(QStringLiteral("frmStartup")));
        QVERIFY2(nav && nav->isVisible(), when);
        QVERIFY2(QTest::qWaitForWindowExposed(nav, EventTimeoutMs), when);
        QTRY_VERIFY2_WITH_TIMEOUT(Settled(nav), when, EventTimeoutMs);
        QCOMPARE(nav->geometry(), place);
        if (run == 1)
            VERIFY_CAPTIONS_FIT(nav);
        nav->Form().cmdExit->click();
        QVERIFY2(ProgramStart::Ended(), when);
        QVERIFY2(prompter.Questions().empty(), when);
        const auto saved = ProgramStart::Saved();
        QCOMPARE(
            QRect(saved->Misc.STLeft, saved->Misc.STTop, saved->Misc.STWidth, saved->Misc.STHEight),
            QRect(place.topLeft() * 15, place.size() * 15));
    }
}

void WindowManagerTest::aKeyHandsTheSplashOver() {
    TestHome home;
    WholeStart start;
    QVERIFY(start.started);
    frmSplash* splash = start.Splash();
    QVERIFY(splash);
    // Only the key may hand over here.
    splash->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    KeyCounter projectorKeys;
    clsProjector::Instance().Window().installEventFilter(&projectorKeys);
    QVERIFY(QTest::qWaitForWindowActive(splash, EventTimeoutMs));
    // The splash goes once it hands over.
    const QString splashId = QString::number(splash->winId());
    QVERIFY(TypeKeys(splash, {QStringLiteral("space")}));
    QTRY_VERIFY2_WITH_TIMEOUT(start.Navigation() && start.Navigation()->isVisible(),
                              qPrintable(QStringLiteral("%1 keys reached the projector window; "
                                                        "the focus is on %2, the splash is %3")
                                             .arg(projectorKeys.keys)
                                             .arg(FocusedWindow(), splashId)),
                              EventTimeoutMs);
    QCOMPARE(projectorKeys.keys, 0);
}

// By keyboard alone: Tab to "Skip it", Space, then Enter opens the console.
void WindowManagerTest::enterAfterSkipItOpensTheConsole() {
    TestHome home;
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav && nav->Form().fraIntro->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QCOMPARE(nav->focusWidget(), nav->Form().cmdReadIntro);
    QVERIFY(TypeKeys(nav, {QStringLiteral("Tab"), QStringLiteral("space")}));
    QTRY_VERIFY_WITH_TIMEOUT(nav->Form().fraIntro->isHidden(), EventTimeoutMs);
    QCOMPARE(nav->focusWidget(), nav->Form().cmdRozadid);
    QVERIFY(TypeKeys(nav, {QStringLiteral("Return")}));
    QWidget* console = FindForm(QStringLiteral("frmDisplayManager"));
    QTRY_VERIFY_WITH_TIMEOUT(console && console->isVisible(), EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(console, EventTimeoutMs));
    // Back from the console, the focus is where it was and Enter works again.
    console->close();
    QTRY_VERIFY_WITH_TIMEOUT(nav->isActiveWindow(), EventTimeoutMs);
    QCOMPARE(nav->focusWidget(), nav->Form().cmdRozadid);
    QVERIFY(TypeKeys(nav, {QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(console->isVisible(), EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(console, EventTimeoutMs));
    console->close();
    QTRY_VERIFY_WITH_TIMEOUT(nav->isActiveWindow(), EventTimeoutMs);
    QVERIFY(start.prompter.Questions().empty());
}

void WindowManagerTest::maximisedStartShowsTheCrossScaled() {
    TestHome home;
    Prepare([](clsOptions& o) {
        o.Misc.Intro = false;
        o.Misc.STWindowState = qint16(2);
    });
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav);
    QVERIFY(QTest::qWaitForWindowExposed(nav, EventTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(nav->isMaximized() && nav->width() > 1000, EventTimeoutMs);
    // The cross's beam spans the window as it spans the design's 401 pixels.
    const double ratio = nav->width() / 401.0;
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(nav->Form().shpCrossHorizontal->width() - 364 * ratio) < 4,
                              qPrintable(QStringLiteral("beam %1 wide in a window %2 wide")
                                             .arg(nav->Form().shpCrossHorizontal->width())
                                             .arg(nav->width())),
                              EventTimeoutMs);
}

void WindowManagerTest::mainWindowsKeepTheirPlaceBetweenOpenings_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("song editor") << "cmdAddEdit"
                                 << "frmAddEdit";
    QTest::newRow("queue list editor") << "cmdEditQue"
                                       << "frmQue";
    QTest::newRow("live console") << "cmdRozadid"
                                  << "frmDisplayManager";
}

void WindowManagerTest::mainWindowsKeepTheirPlaceBetweenOpenings() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    auto* open = nav->findChild<QPushButton*>(button);
    QVERIFY(open);
    QRect first;
    for (int opening = 1; opening <= 4; ++opening) {
        const QByteArray when = "opening " + QByteArray::number(opening);
        open->click();
        QWidget* form = FindForm(window);
        QVERIFY2(form && form->isVisible(), when);
        QVERIFY2(QTest::qWaitForWindowExposed(form, EventTimeoutMs), when);
        QTRY_VERIFY2_WITH_TIMEOUT(Settled(form), when, EventTimeoutMs);
        if (opening == 1)
            first = form->geometry();
        QCOMPARE(form->geometry(), first);
        // Closed from its frame, as a user closes it.
        QVERIFY2(QTest::qWaitForWindowActive(form, EventTimeoutMs), when);
        QVERIFY2(TypeKeys(form, {QStringLiteral("alt+F4")}), when);
        QTRY_VERIFY2_WITH_TIMEOUT(nav->isVisible(), when, EventTimeoutMs);
        QVERIFY2(QTest::qWaitForWindowActive(nav, EventTimeoutMs), when);
    }
}

// A newcomer's road: Alt+A opens the song editor, Ctrl+I imports a lyric
// file (the file dialog scripted) as a new song with its verse and chorus.
void WindowManagerTest::songEditorImportsACCLIFileByKeyboard() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString lyrics = home.File(QStringLiteral("Downloaded Hymn.txt"));
    {
        QFile file(lyrics);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Downloaded Hymn\r\nSome Writer\r\n\r\nVerse 1\r\nFirst, the verse\r\n\r\n"
                   "Chorus 1\r\nThen the chorus\r\n\r\nCCLI Song # 55\r\n");
    }
    WholeStart start;
    QVERIFY(start.started);
    frmAddEdit* editor = EnterSongEditorByKeyboard(start);
    QVERIFY(editor);
    start.prompter.AnswerFiles({lyrics});
    QVERIFY(TypeKeys(editor, {QStringLiteral("ctrl+i")}));
    QTRY_COMPARE_WITH_TIMEOUT(editor->Form().txtSongName->text(), QStringLiteral("Downloaded Hymn"),
                              EventTimeoutMs);
    QCOMPARE(editor->Form().txtAuthor->text(), QStringLiteral("Some Writer"));
    QCOMPARE(editor->Form().txtStanzas->toPlainText(), QStringLiteral("First, the verse"));
    QCOMPARE(editor->Form().txtRefrains->toPlainText(), QStringLiteral("Then the chorus"));
    QVERIFY(start.prompter.ScriptDone());
}

// A newcomer finds the sample songs that hold a word and takes one into the
// song editor, by keyboard alone: Ctrl+S, the word and Enter, Tab to the
// list, Down to the first song (which previews it), Tab past the preview and
// "Print list" to "Select", and Space.
void WindowManagerTest::songEditorSearchesAndSelectsByKeyboard() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    WholeStart start;
    QVERIFY(start.started);
    frmAddEdit* editor = EnterSongEditorByKeyboard(start);
    QVERIFY(editor);
    QVERIFY(TypeKeys(editor, {QStringLiteral("ctrl+s")}));
    frmSearch* search = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (search = qobject_cast<frmSearch*>(FindForm(QStringLiteral("frmSearch")))) &&
            search->isVisible(),
        EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(search, EventTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(search->Form().txtSearchPhrase->hasFocus(), EventTimeoutMs);
    QVERIFY(TypeKeys(search, {"h", "o", "l", "y", "Return"}));
    QTRY_VERIFY_WITH_TIMEOUT(search->Form().lstResults->model()->rowCount() > 0, EventTimeoutMs);
    const QString first = search->Form().lstResults->model()->index(0, 0).data().toString();
    QVERIFY(TypeKeys(search, {"Tab", "Tab", "Tab", "Down"}));
    QTRY_VERIFY_WITH_TIMEOUT(search->Form().cmdSelect->isEnabled(), EventTimeoutMs);
    QVERIFY(search->Form().txtSongText->toPlainText().contains(first));
    QVERIFY(TypeKeys(search, {"Tab", "Tab", "Tab", "space"}));
    QTRY_COMPARE_WITH_TIMEOUT(editor->Form().txtSongName->text(), first, EventTimeoutMs);
    QVERIFY(start.prompter.Questions().empty());
}

void WindowManagerTest::fixedDialogsHaveNoMinimiseOrMaximise() {
    TestHome home;
    ProgramStart start;
    frmStartup* nav = start.Navigation();
    nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(nav, EventTimeoutMs));
    frmAbout about(nav);
    frmSearch search;
    frmNotice* notice = frmNotice::Load(nav);
    frmProgress* progress = frmProgress::Load(nav);
    const auto end = qScopeGuard([notice, progress] {
        notice->Unload();
        progress->Unload();
    });
    // Motif: functions minimise 0x8 and maximise 0x10, decorations minimise
    // 0x20 and maximise 0x40.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&about, &search, notice, progress}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, EventTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(
            WindowProperty(dialog, "_NET_WM_ALLOWED_ACTIONS").contains("_ACTION_MOVE"),
            EventTimeoutMs);
        const QString actions = WindowProperty(dialog, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!actions.contains(QStringLiteral("MAXIMIZE")) &&
                     !actions.contains(QStringLiteral("_ACTION_RESIZE")),
                 qPrintable(dialog->objectName() + QStringLiteral(": ") + actions));
        const QList<uint> motif = MotifHints(dialog);
        QVERIFY2(motif.size() >= 3, qPrintable(dialog->objectName()));
        QVERIFY2(!(motif[1] & 0x18) && !(motif[2] & 0x60),
                 qPrintable(dialog->objectName() + QStringLiteral(": ") +
                            WindowProperty(dialog, "_MOTIF_WM_HINTS")));
        dialog->hide();
    }
}

// Starting the program again while it runs, say to open another queue file
// from the desktop, brings its minimised window back to the front.
void WindowManagerTest::secondStartBringsTheProgramForward() {
    TestHome home;
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav);
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    nav->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(nav->isMinimized(), EventTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!nav->isActiveWindow(), EventTimeoutMs);
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama"), {});
    QVERIFY(second.waitForFinished(EventTimeoutMs));
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!nav->isMinimized(), EventTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(nav->isActiveWindow(), EventTimeoutMs);
    QVERIFY(start.prompter.Questions().empty());
}

// Song usage by keyboard: the options from the navigation window, a period
// typed, the report of a song file whose songs were projected, printed in two
// copies, the period's records purged, the options saved on Done.
void WindowManagerTest::songUsageReportPrintAndPurgeByKeyboard() {
    TestHome home;
    // The dates are typed in the form of the user's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto locale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString path = home.File(QStringLiteral("data/Projected.mdb"));
    UsageFiles::Create(path, {{"Amen", "1:4321"}, {"Morning Light", "2"}});
    UsageFiles::Uses(path, QStringLiteral("Amen"), QStringLiteral("2004-03-03"), 3);
    UsageFiles::Uses(path, QStringLiteral("Morning Light"), QStringLiteral("2004-12-31"), 1);
    UsageFiles::Uses(path, QStringLiteral("Amen"), QStringLiteral("2005-01-01"), 2);
    WholeStart start;
    QVERIFY(start.started);
    RecordingPrinter printer;
    frmStartup* nav = start.HandOver();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));

    // The windows are modal, so the steps run from a timer inside them.
    int step = 0;
    bool busy = false;
    QString shown;
    QStringList leftAfterPurge;
    QTimer steps;
    connect(&steps, &QTimer::timeout, this, [&] {
        if (busy)
            return;
        busy = true;
        const auto done = qScopeGuard([&busy] { busy = false; });
        QWidget* modal = QApplication::activeModalWidget();
        auto* options = dynamic_cast<frmCCLIOptions*>(modal);
        auto* report = dynamic_cast<frmCCLIReportDisplay*>(modal);
        switch (step) {
        case 0:
            if (options && options->isActiveWindow() &&
                TypeKeys(options, {"alt+a", "ctrl+a", "1",     "slash",  "1", "slash", "2",     "0",
                                   "0",     "4",      "alt+e", "ctrl+a", "1", "2",     "slash", "3",
                                   "1",     "slash",  "2",     "0",      "0", "4"}))
                step = 1;
            break;
        case 1:
            if (options && options->Form().txtAuditEnd->text() == QLatin1String("12/31/2004")) {
                start.prompter.AnswerText(path);
                if (TypeKeys(options, {"alt+g"}))
                    step = 2;
            }
            break;
        case 2:
            if (report && report->isActiveWindow()) {
                shown = report->Report();
                start.prompter.AnswerPrint(2);
                if (TypeKeys(report, {"alt+p"}))
                    step = 3;
            }
            break;
        case 3:
            if (report && printer.EndedJobs() == 2 && TypeKeys(report, {"alt+d"}))
                step = 4;
            break;
        case 4:
            if (options && options->isActiveWindow() &&
                options->windowTitle() == QLatin1String("Song tracking options")) {
                start.prompter.AnswerText(path);
                start.prompter.AnswerMsgBox(vbYes);
                if (TypeKeys(options, {"alt+d"}))
                    step = 5;
            }
            break;
        case 5:
            if (options && start.prompter.ScriptDone() &&
                UsageFiles::UsageTitles(path).size() == 2) {
                leftAfterPurge = UsageFiles::UsageTitles(path);
                start.prompter.AnswerMsgBox(vbYes);
                if (TypeKeys(options, {"alt+n"}))
                    step = 6;
            }
            break;
        default:
            break;
        }
    });
    steps.start(100);
    // Should a step never come, the windows close and the test fails. The
    // timer goes with this test, so that it never closes a later test's.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, this, [] {
        for (const char* name : {"frmCCLIReportDisplay", "frmCCLIOptions"})
            if (QWidget* window = FindForm(QString::fromLatin1(name)))
                window->hide();
    });
    giveUp.start(4 * EventTimeoutMs);
    QVERIFY(TypeKeys(nav, {QStringLiteral("alt+s")}));
    QTRY_VERIFY_WITH_TIMEOUT(step == 6 && !FindForm(QStringLiteral("frmCCLIOptions")),
                             4 * EventTimeoutMs);
    steps.stop();
    QVERIFY2(shown.contains(QStringLiteral("Report period is from 1/1/2004 to 12/31/2004.")),
             qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Amen          4321     3")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Morning Light  -       1")), qPrintable(shown));
    QCOMPARE(printer.EndedJobs(), 2);
    QCOMPARE(printer.Lines(1).value(4),
             QStringLiteral("Report period is from 1/1/2004 to 12/31/2004."));
    QCOMPARE(leftAfterPurge, (QStringList{"Amen", "Amen"}));
    QCOMPARE(start.prompter.Titles(),
             (QStringList{"Purge usage tracking data?", "Save changes first?"}));
    clsOptions::Instance().LoadCCLI();
    QCOMPARE(clsOptions::Instance().Tracking.CCLIAuditPeriodStart, QStringLiteral("1/1/2004"));
    QCOMPARE(clsOptions::Instance().Tracking.CCLIAuditPeriodEnd, QStringLiteral("12/31/2004"));
}

// A newcomer opens the projector setups from the console, changes the text
// colour and font, and the projector window follows at once; the look saved
// as a setup file and as the default is there at the next start.
void WindowManagerTest::projectorSetupsFollowedAndKept() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString file = home.File(QStringLiteral("data/Evening.prj"));
    {
        WholeStart start;
        QVERIFY(start.started);
        frmStartup* nav = start.HandOver();
        QVERIFY(nav);
        QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
        nav->Form().cmdRozadid->click();
        QWidget* console = FindForm(QStringLiteral("frmDisplayManager"));
        QTRY_VERIFY_WITH_TIMEOUT(console && console->isVisible(), EventTimeoutMs);
        QVERIFY(QTest::qWaitForWindowActive(console, EventTimeoutMs));
        QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+d")}));
        frmProjectorOptions* setups = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((setups = dynamic_cast<frmProjectorOptions*>(
                                      FindForm(QStringLiteral("frmProjectorOptions")))) &&
                                     setups->isVisible(),
                                 EventTimeoutMs);
        QVERIFY(QTest::qWaitForWindowActive(setups, EventTimeoutMs));
        QCOMPARE(setups->windowTitle(), QStringLiteral("Projector setups -Default"));

        QWidget* projector = &clsProjector::Instance().Window();
        start.prompter.AnswerColor(QColor(255, 0, 0));
        QTest::mouseClick(setups->Form().lblSongTextForeColor, Qt::LeftButton);
        QCOMPARE(projector->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        setups->cmdFonts_Click();
        auto* fonts = dynamic_cast<frmFonts*>(FindForm(QStringLiteral("frmFonts")));
        QVERIFY(fonts && fonts->isVisible());
        start.prompter.AnswerFont(QFont(QStringLiteral("Liberation Serif"), 40));
        QTest::mouseClick(fonts->Form().cmdSongTextFont, Qt::LeftButton);
        QCOMPARE(projector->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(setups->windowTitle(), QStringLiteral("Projector Setups  -Custom"));

        start.prompter.AnswerMsgBox(vbYes); // overwrite the default settings
        QTest::mouseClick(setups->Form().cmdSave, Qt::LeftButton);
        QTest::mouseClick(setups->Form().cmdDone, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!setups->isVisible(), EventTimeoutMs);
        QVERIFY(!fonts->isVisible());

        // The same look saved as a setup file.
        QTRY_VERIFY_WITH_TIMEOUT(console->isActiveWindow(), EventTimeoutMs);
        QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+p")}));
        QTRY_VERIFY_WITH_TIMEOUT(setups->isVisible(), EventTimeoutMs);
        start.prompter.AnswerText(file);
        setups->Form().mnuSaveAs->trigger();
        QCOMPARE(setups->windowTitle(), QStringLiteral("Projector setups -Evening.prj"));
        QTest::mouseClick(setups->Form().cmdDone, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!setups->isVisible(), EventTimeoutMs);
        QVERIFY(start.prompter.ScriptDone());
        console->close();
    }
    // The next start takes the default look, and the setup file holds it.
    ProgramStart start;
    clsOptions& o = clsOptions::Instance();
    QCOMPARE(o.LoadProjector(ProjectorSetupFile::DefaultProfilePath(), false),
             ProjectorSetupLoad::Loaded);
    QCOMPARE(o.Look.DefaultForeColor, 255);
    QCOMPARE(o.Look.DefaultFontName, QStringLiteral("Liberation Serif"));
    QCOMPARE(o.Look.PreferredFontSize, 40);
    QCOMPARE(o.LoadProjector(file, false), ProjectorSetupLoad::Loaded);
    QCOMPARE(o.Look.DefaultForeColor, 255);
    QCOMPARE(o.Look.DefaultFontName, QStringLiteral("Liberation Serif"));
}

// A newcomer opens the verse window from the console with Ctrl+B, finds a
// verse by the search, and saves it as a verse file that loads again.
void WindowManagerTest::newcomerFindsAVerseSavesAndLoadsIt() {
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

int main(int argc, char** argv) {
    XvfbServer x;
    WindowManager manager;
    server = &x;
    if (!x.Start(QStringLiteral("1280x800x24")))
        serverError = QStringLiteral("Xvfb: ") + x.ErrorString();
    else if (!manager.Start(x.Display()))
        serverError = QStringLiteral("window manager: ") + manager.ErrorString();
    if (serverError.isEmpty()) {
        qputenv("DISPLAY", x.Display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"

// A newcomer's service by keyboard: the console shows the logo (Ctrl+X) and
// a picture (Ctrl+I, the file dialog scripted) on the projector, then runs
// slideshow mode (Ctrl+L) on this one monitor, where the projector window
// takes the keys, until Escape brings the console back.
void WindowManagerTest::consoleShowsTheLogoAPictureAndRunsSlideshowMode() {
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
void WindowManagerTest::consoleKeepsOperatorNotesBesideIt() {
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
void WindowManagerTest::consoleRecordsSavesAndPlaysAMacroAndAClipByKeyboard() {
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

// A newcomer's queue list by keyboard: Alt+Q opens the queue list editor,
// File > Open queue file loads a queue of sample songs (the file dialog
// scripted), Edit > Copy queue list puts their titles on the clipboard,
// File > Email queue list > As attachment hands the date and leader typed in
// the query window and the queue file to the mail program (a fake
// xdg-email on PATH that records its arguments), and File > Print queue list
// walks to the print dialog, which is cancelled.
void WindowManagerTest::queueListCopiedEmailedAndPrintCancelledByKeyboard() {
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

// A newcomer upgrades an old song file: Tools > Convert starts the convert
// program, whose file dialog takes the file's path and Enter, and whose
// message says it succeeded; the file is version 1.5 after, with a backup of
// the old one beside it.
void WindowManagerTest::convertUpgradesAVersion10FileByKeyboard() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString old = home.File(QStringLiteral("data/Old songs.mdb"));
    SongFileGenerator::Write(old, 8, SongFileLayout::Version10);
    QCOMPARE(SongFileVersion(old), SongFileVersion10);
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav && QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QVERIFY(TypeKeys(nav, {QStringLiteral("alt+t"), QStringLiteral("o")}));
    const QString dialog = ProgramWindow(QStringLiteral("Select song file to convert"));
    QVERIFY(!dialog.isEmpty());
    QVERIFY(TypeTextToProgram(dialog, old));
    QVERIFY(ReturnUntilGone(dialog));
    const QString success = ProgramWindow(QStringLiteral("Success!"));
    QVERIFY(!success.isEmpty());
    QVERIFY(ReturnUntilGone(success));
    QCOMPARE(SongFileVersion(old), SongFileVersion15);
    QVERIFY(QFileInfo::exists(home.File(QStringLiteral("data/Old songs backup 1.mdb"))));
    QCOMPARE(SongsByTitle(old, 100).size(), 8);
    QVERIFY(start.prompter.Questions().empty());
}

// A newcomer merges two song files: Tools > Merge starts the merge program,
// whose prompts take Enter and whose file dialogs take the source's and the
// destination's paths; in the merge window Home, Down and Space tick the
// second and fifth source songs, Enter merges, and Esc answers "no more";
// the destination has gained just those two songs.
void WindowManagerTest::mergeCopiesTheTickedSongsByKeyboard() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString source = home.File(QStringLiteral("data/Source songs.mdb"));
    const QString destination = home.File(QStringLiteral("data/Destination songs.mdb"));
    SongFileGenerator::Write(source, 12);
    SongFileGenerator::Write(destination, 3);
    const QStringList sourceTitles = SongsByTitle(source, 100);
    QStringList expected = SongsByTitle(destination, 100);
    QCOMPARE(sourceTitles.size(), 12);
    expected << sourceTitles[1] << sourceTitles[4];
    expected.sort();
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav && QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QVERIFY(TypeKeys(nav, {QStringLiteral("alt+t"), QStringLiteral("m")}));
    const struct {
        const char* prompt;
        const char* dialog;
        QString file;
    } choices[] = {{"Source file", "Select source file", source},
                   {"Destination file", "Select destination file", destination}};
    for (const auto& choice : choices) {
        const QString prompt = ProgramWindow(QString::fromLatin1(choice.prompt));
        QVERIFY2(!prompt.isEmpty() && ReturnUntilGone(prompt), choice.prompt);
        const QString dialog = ProgramWindow(QString::fromLatin1(choice.dialog));
        QVERIFY2(!dialog.isEmpty() && TypeTextToProgram(dialog, choice.file) &&
                     ReturnUntilGone(dialog),
                 choice.dialog);
    }
    const QString window = ProgramWindow(QStringLiteral("Merging Canticorama! song files"));
    QVERIFY(!window.isEmpty());
    QVERIFY(TypeKeysToProgram(window, {QStringLiteral("Home"), QStringLiteral("Down"),
                                       QStringLiteral("space"), QStringLiteral("Down"),
                                       QStringLiteral("Down"), QStringLiteral("Down"),
                                       QStringLiteral("space"), QStringLiteral("Return")}));
    const QString merged = ProgramWindow(QStringLiteral("Merge successful!"));
    QVERIFY(!merged.isEmpty());
    QVERIFY(TypeKeysToProgram(merged, {QStringLiteral("Escape")}));
    QTRY_VERIFY_WITH_TIMEOUT(WindowGone(merged) && WindowGone(window), EventTimeoutMs);
    QStringList titles = SongsByTitle(destination, 100);
    titles.sort();
    QCOMPARE(titles, expected);
    QVERIFY(start.prompter.Questions().empty());
}
