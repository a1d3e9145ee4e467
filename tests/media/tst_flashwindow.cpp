// The Flash window: laid over the projector window wherever its monitor
// lies, its keys handed to the console, and its unload clearing the
// console's and the queue list editor's marks of a movie showing. No player
// for Flash movies exists here: a movie is refused, reported, and the
// window goes.
#include "console/MediaCommands.h"
#include "core/FlashWindowLink.h"
#include "core/FormRegistry.h"
#include "core/MediaConsoleLink.h"
#include "media/FlashPlayer.h"
#include "media/VideoForms.h"
#include "media/frmFlashWindow.h"
#include "projector/frmProjector.h"
#include "tests/console/ConsoleRig.h"
#include "tests/media/TwoScreens.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QtTest>

namespace {

const QRect PrimaryScreen(0, 0, 1280, 800);
const QRect LeftScreen(-1024, 0, 1024, 768);

class KeyConsole : public MediaConsoleLink {
public:
    void MacroRecord(const QString&, const QString&) override {}
    bool SlideshowMode() const override { return false; }
    void Form_KeyDown(int& KeyCode, int Shift) override { keys << qMakePair(KeyCode, Shift); }
    bool ConsoleVisible() const override { return false; }
    void FocusConsole() override {}
    QList<QPair<int, int>> keys;
};

// The console driving a projector on the monitor left of the primary one:
// monitors are numbered from the desktop's top left, so that one is 1.
class FlashRig : public LiveConsoleRig {
public:
    FlashRig() {
        clsProjector& engine = clsProjector::Instance();
        console->UseEngine(&engine);
        engine.SetProjectorMonitorNumber(1);
        engine.InitializeDisplayBox();
        Open();
        movie = home.File(QStringLiteral("intro.swf"));
        QFile f(movie);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("The sample movie could not be written");
    }
    ~FlashRig() {
        UnloadForm(QStringLiteral("frmFlashWindow"));
        console->UseEngine(nullptr);
    }
    QRect Projector() { return clsProjector::Instance().Window().geometry(); }
    frmFlashWindow* Window() {
        return qobject_cast<frmFlashWindow*>(FindForm(QStringLiteral("frmFlashWindow")));
    }
    QString movie;
};

} // namespace

class TestFlashWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoForms(); }

    void CoversTheProjectorLeftOfThePrimary() {
        FlashRig rig;
        QCOMPARE(rig.Projector(), LeftScreen);
        FlashWindowLink::Instance().Load();
        frmFlashWindow* w = rig.Window();
        QVERIFY(w);
        QCOMPARE(w->geometry(), LeftScreen);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->ShockwaveFlash1->geometry(), QRect(QPoint(0, 0), LeftScreen.size()));
        // The editor's quarter of the primary screen: the player fills it.
        FlashWindowLink::Instance().SetGeometry(QRect(0, 0, 320, 200));
        QTRY_COMPARE_WITH_TIMEOUT(w->ShockwaveFlash1->geometry(), QRect(0, 0, 320, 200),
                                  EventTimeoutMs);
    }

    // Every key goes to the console's hot keys, from the window and from its
    // player alike.
    void KeysReachTheConsole() {
        FlashRig rig;
        KeyConsole keys;
        MediaConsoleLink::Install(&keys);
        FlashWindowLink::Instance().Load();
        frmFlashWindow* w = rig.Window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClick(w, Qt::Key_Escape);
        QTest::keyClick(w->ShockwaveFlash1, Qt::Key_PageDown, Qt::ShiftModifier);
        MediaConsoleLink::Install(nullptr);
        QCOMPARE(keys.keys, (QList<QPair<int, int>>{{27, 0}, {34, 1}}));
    }

    // The console's Escape closes the movie through its own steps.
    void EscapeClosesThroughTheConsole() {
        FlashRig rig;
        rig.console->RecordMacro = true;
        rig.console->MacroEvents.clear();
        rig.console->PlayFlash = true;
        FlashWindowLink::Instance().Load();
        int key = 27;
        MediaConsoleLink::Instance().Form_KeyDown(key, 0);
        QCOMPARE(key, 0);
        QVERIFY(!rig.console->PlayFlash);
        QVERIFY(!rig.Window());
        QVERIFY(rig.console->MacroEvents.join(QLatin1Char('\n')).contains(QLatin1String("NFlash")));
    }

    // However the window goes, both marks go with it.
    void UnloadClearsBothMarks() {
        FlashRig rig;
        bool editorMark = true;
        const int watch = FlashWindowLink::Watch([&editorMark] { editorMark = false; });
        rig.console->PlayFlash = true;
        FlashWindowLink::Instance().Load();
        QVERIFY(FlashWindowLink::Instance().IsLoaded());
        FlashWindowLink::Instance().Unload();
        FlashWindowLink::Unwatch(watch);
        QVERIFY(!rig.console->PlayFlash);
        QVERIFY(!editorMark);
        QVERIFY(!FlashWindowLink::Instance().IsLoaded());
    }

    // A movie from the console: refused with the reason, and the window
    // unloads through its unload step, so nothing is left over the projector
    // and no movie is marked as showing.
    void AFailedMovieUnloadsTheWindow_data() {
        QTest::addColumn<QString>("loop");
        QTest::newRow("the menu's tick") << "";
        QTest::newRow("given") << "True";
    }
    void AFailedMovieUnloadsTheWindow() {
        QFETCH(QString, loop);
        FlashRig rig;
        rig.prompter.AnswerMsgBox(vbOK);
        rig.console->Media().ShowFlash(rig.movie, loop);
        QCOMPARE(rig.prompter.Questions().size(), size_t(1));
        QCOMPARE(rig.prompter.Questions()[0].text,
                 QStringLiteral("Flash movies cannot be played on this system."));
        QVERIFY(!rig.console->PlayFlash);
        QVERIFY(!rig.Window());
        QVERIFY(!FlashWindowLink::Instance().IsLoaded());
    }

    void ThePlayerRefusesEveryMovie() {
        FlashPlayer player;
        player.SetLoop(true);
        QCOMPARE(player.SetMovie(QStringLiteral("/m/intro.swf")), FlashPlayer::CannotPlay());
        player.SetPlaying(true);
        QVERIFY(!player.Playing());
        QVERIFY(player.Loop());
    }
};

int main(int argc, char* argv[]) {
    TestFlashWindow test;
    return RunOnTwoScreens(test, argc, argv, LeftScreen);
}

#include "tst_flashwindow.moc"
