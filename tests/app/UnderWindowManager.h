#pragma once

#include "app/Main.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "core/FormRegistry.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

// What the tests of the whole program on a real X server under a window
// manager (openbox) share: the window manager frames and places the windows
// as a desktop does, on a 1280 x 800 screen, and the keys reach them as a
// user types them (xdotool), to whichever window has the focus.

// Why the X server or the window manager did not start; empty when both
// run.
inline QString serverError;

// The test's X server, for the windows of the companion programs.
inline XvfbServer* server = nullptr;

// The window that has the X server's input focus, which takes the keys a
// user types, as xdotool names it (a number).
inline QString FocusedWindow() {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
    xdotool.waitForFinished(EventTimeoutMs);
    return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
}

// Waits until the X server has the focus on the window (a number, as xdotool
// names it). A window of another program may be kept from taking the focus
// by the window manager: after a few seconds it is activated as a user's
// click on it would, and again now and then. False when the focus did not
// come.
inline bool WaitForFocus(const QString& id, bool activate) {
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
inline bool TypeKeysTo(const QString& id, const QStringList& keys, bool activate) {
    return WaitForFocus(id, activate) &&
           QProcess::execute(
               QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} +
                   keys) == 0;
}

inline bool TypeKeys(const QWidget* window, const QStringList& keys) {
    return TypeKeysTo(QString::number(window->winId()), keys, false);
}

// A window of a companion program, keys and text typed into it as a user
// does.
inline bool TypeKeysToProgram(const QString& id, const QStringList& keys) {
    return TypeKeysTo(id, keys, true);
}

inline bool TypeTextToProgram(const QString& id, const QString& text) {
    return WaitForFocus(id, true) &&
           QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("type"), QStringLiteral("--delay"),
                              QStringLiteral("40"), text}) == 0;
}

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

// The first songs of a song file by title, with their record ids.
inline QStringList SongsByTitle(const QString& songFile, int count,
                                QStringList* recordIds = nullptr) {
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

// The test program's main: the X server and the window manager first, then
// the test under them. Without either the test's initTestCase fails on
// serverError rather than passing by default.
template <class Test> int RunUnderWindowManager(int argc, char** argv) {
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
    Test test;
    return QTest::qExec(&test, argc, argv);
}
