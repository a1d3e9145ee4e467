// The Flash window: laid over the projector window wherever its monitor
// lies, its keys handed to the console, and its unload clearing the
// console's and the queue list editor's marks of a movie showing. Movies
// play through the companion program; one it refuses or cannot load is
// reported naming the file, and the window goes.
#include "console/MediaCommands.h"
#include "core/CompanionPrograms.h"
#include "core/FlashWindowLink.h"
#include "core/FormRegistry.h"
#include "core/MediaConsoleLink.h"
#include "live/LiveOutput.h"
#include "media/FlashPlayer.h"
#include "media/FlashWindowOpener.h"
#include "media/VideoForms.h"
#include "media/frmFlashWindow.h"
#include "platform/ProgramFolder.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"
#include "tests/console/ConsoleRig.h"
#include "tests/media/TestMovie.h"
#include "tests/media/TwoScreens.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

const QRect LeftScreen(-1024, 0, 1024, 768);

class KeyConsole : public MediaConsoleLink {
public:
    void MacroRecord(const QString&, const QString&) override {}
    bool SlideshowMode() const override { return false; }
    void Form_KeyDown(int& KeyCode, int Shift) override { keys << qMakePair(KeyCode, Shift); }
    bool ConsoleVisible() const override { return false; }
    void FocusConsole() override {}
    void MiniViewClean() override {}
    QList<QPair<int, int>> keys;
};

// Made before the console, which is handed it.
struct ProgramFlashWindow {
    FlashWindowOpener flash;
};

// The console driving a projector on the monitor left of the primary one:
// monitors are numbered from the desktop's top left, so that one is 1. The
// console reaches the program's Flash window.
class FlashRig : public ProgramFlashWindow, public LiveConsoleRig {
public:
    FlashRig() : LiveConsoleRig([this](WindowLinkStandIns& links) { links.Flash = &flash; }) {
        clsProjector& engine = clsProjector::Instance();
        console->UseEngine(&engine);
        engine.InitializeDisplayBox(1);
        Open();
        movie = home.File(QStringLiteral("intro.swf"));
        if (!TestMovie::Write(movie))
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

// The web engine starts, compiles Ruffle and draws in software: slow on a
// busy machine, and well inside the test's own limits.
constexpr int MovieTimeoutMs = 120000;

bool Near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

// What the player reported when it failed, and whether its web engine had
// come up by then: the player goes with its window right after.
struct FlashFailure {
    explicit FlashFailure(FlashPlayer* player) {
        QObject::connect(player, &FlashPlayer::Failed, player, [this, player](const QString& m) {
            message = m;
            engineStarted = player->EngineStarted();
        });
    }
    QString message;
    bool engineStarted = false;
};

// Only a machine where the companion's web engine never came up skips.
#define SkipWhereTheEngineCannotStart(failure)                                                     \
    if (!(failure).message.isEmpty() && !(failure).engineStarted)                                  \
    QSKIP(qPrintable(QStringLiteral("The web engine could not start here: ") + (failure).message))

// A stand-in for the companion program, in a folder of the test's own: it
// says the page is up, notes every command, and draws a movie's first frame
// only once the test has it do so.
class StandInCompanion {
public:
    explicit StandInCompanion(const TestHome& home)
        : m_folder(home.File(QStringLiteral("programs"))) {
        QDir().mkpath(m_folder);
        QFile script(m_folder + QStringLiteral("/canticorama-flash"));
        if (!script.open(QIODevice::WriteOnly) ||
            script.write("#!/bin/sh\n"
                         "dir=$(dirname \"$0\")\n"
                         "echo ready\n"
                         "while IFS= read -r line; do\n"
                         "  echo \"$line\" >> \"$dir/commands\"\n"
                         "  case \"$line\" in\n"
                         "    movie*) while [ ! -e \"$dir/draw\" ]; do sleep 0.05; done\n"
                         "            echo 'shown 2 12';;\n"
                         "    quit) exit 0;;\n"
                         "  esac\n"
                         "done\n") < 0)
            qFatal("The stand-in companion could not be written");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
        SetProgramsFolder(m_folder);
    }
    ~StandInCompanion() { SetProgramsFolder(QString()); }
    QStringList Commands() const {
        QFile file(m_folder + QStringLiteral("/commands"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void DrawFirstFrame() { QFile(m_folder + QStringLiteral("/draw")).open(QIODevice::WriteOnly); }

private:
    QString m_folder;
};

} // namespace

class TestFlashWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoForms(RigLinks(), RigLinks()); }

    void CoversTheProjectorLeftOfThePrimary() {
        FlashRig rig;
        QCOMPARE(rig.Projector(), LeftScreen);
        rig.flash.Load();
        frmFlashWindow* w = rig.Window();
        QVERIFY(w);
        QCOMPARE(w->geometry(), LeftScreen);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->ShockwaveFlash1->geometry(), QRect(QPoint(0, 0), LeftScreen.size()));
        // The editor's quarter of the primary screen: the player fills it.
        rig.flash.SetGeometry(QRect(0, 0, 320, 200));
        QTRY_COMPARE_WITH_TIMEOUT(w->ShockwaveFlash1->geometry(), QRect(0, 0, 320, 200),
                                  EventTimeoutMs);
    }

    // Until the movie's first frame is drawn the projector keeps its
    // picture: the companion has the window's place at once (and keeps its
    // own window out of sight until then), the Flash window shows with the
    // first frame.
    void TheProjectorKeepsItsPictureUntilTheFirstFrame() {
        FlashRig rig;
        StandInCompanion companion(rig.home);
        QString loop = QStringLiteral("False");
        rig.console->Media().ShowFlash(rig.movie, loop);
        QVERIFY(rig.console->Marks().PlayFlash());
        QPointer<frmFlashWindow> w = rig.Window();
        QVERIFY(w);
        const QString place = QStringLiteral("place %1 %2 %3 %4")
                                  .arg(LeftScreen.x())
                                  .arg(LeftScreen.y())
                                  .arg(LeftScreen.width())
                                  .arg(LeftScreen.height());
        QTRY_VERIFY_WITH_TIMEOUT(
            companion.Commands().contains(QStringLiteral("movie ") + rig.movie), EventTimeoutMs);
        QVERIFY2(companion.Commands().contains(place), qPrintable(companion.Commands().join('|')));
        QVERIFY(!w->ShockwaveFlash1->FrameShown());
        QVERIFY(!w->isVisible());
        companion.DrawFirstFrame();
        QTRY_VERIFY_WITH_TIMEOUT(w && w->ShockwaveFlash1->FrameShown(), EventTimeoutMs);
        QVERIFY(w->isVisible());
        QCOMPARE(w->geometry(), LeftScreen);
        // Up, the movie covers the projector: a clear (keypad 0, Clear all)
        // takes it off at once, as anything else that goes up would.
        LiveOutput& live = LiveOutput::Of(clsProjector::Instance());
        QVERIFY(live.Covered());
        rig.console->cmdClear_Click();
        QVERIFY(!w || !w->isVisible());
        QVERIFY(!live.Covered());
        QVERIFY(!rig.console->Marks().PlayFlash());
    }

    // The menu's dialog opens in the folder of the Flash file last chosen,
    // kept in the settings file: in the program folder only the first time.
    void TheDialogOpensWhereTheLastMovieCameFrom() {
        FlashRig rig;
        StandInCompanion companion(rig.home);
        const QString movie = rig.home.File(QStringLiteral("movies/intro.swf"));
        QVERIFY(QDir().mkpath(rig.home.File(QStringLiteral("movies"))));
        QVERIFY(QFile::copy(rig.movie, movie));
        clsOptions::Instance().Misc.FlashFolder.clear();
        clsOptions::Instance().SaveMisc();
        rig.prompter.AnswerText(movie);
        rig.console->Media().mnuShowFlash_Click();
        QCOMPARE(rig.prompter.FileDialogs().back().Folder, ProgramFolder::Path());
        QTRY_VERIFY_WITH_TIMEOUT(rig.Window(), EventTimeoutMs);
        rig.flash.Unload();
        // As the next start of the program reads it.
        clsOptions::Instance().LoadMisc();
        rig.prompter.AnswerText(QString());
        rig.console->Media().mnuShowFlash_Click();
        QCOMPARE(QDir(rig.prompter.FileDialogs().back().Folder),
                 QDir(rig.home.File(QStringLiteral("movies"))));
    }

    // Every key goes to the console's hot keys, from the window and from its
    // player alike.
    void KeysReachTheConsole() {
        FlashRig rig;
        KeyConsole keys;
        RegisterForm(QStringLiteral("frmFlashWindow"),
                     [&keys] { return new frmFlashWindow(keys); });
        // The later tests' windows reach the rig's console again.
        const auto registerAgain = qScopeGuard([] { RegisterVideoForms(RigLinks(), RigLinks()); });
        rig.flash.Load();
        frmFlashWindow* w = rig.Window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClick(w, Qt::Key_Escape);
        QTest::keyClick(w->ShockwaveFlash1, Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(keys.keys, (QList<QPair<int, int>>{{27, 0}, {34, 1}}));
    }

    // The console's Escape closes the movie through its own steps.
    void EscapeClosesThroughTheConsole() {
        FlashRig rig;
        rig.console->Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
        rig.console->Tape().Clear();
        rig.console->Marks().SetPlayFlash(true);
        rig.flash.Load();
        int key = 27;
        RigLinks().Form_KeyDown(key, 0);
        QCOMPARE(key, 0);
        QVERIFY(!rig.console->Marks().PlayFlash());
        QVERIFY(!rig.Window());
        QVERIFY(
            rig.console->Tape().Events().join(QLatin1Char('\n')).contains(QLatin1String("NFlash")));
    }

    // However the window goes, both marks go with it.
    void UnloadClearsBothMarks() {
        FlashRig rig;
        bool editorMark = true;
        const int watch = FlashWindowLink::Watch([&editorMark] { editorMark = false; });
        rig.console->Marks().SetPlayFlash(true);
        rig.flash.Load();
        QVERIFY(rig.flash.IsLoaded());
        rig.flash.Unload();
        FlashWindowLink::Unwatch(watch);
        QVERIFY(!rig.console->Marks().PlayFlash());
        QVERIFY(!editorMark);
        QVERIFY(!rig.flash.IsLoaded());
    }

    // A movie the player refuses before it starts: reported naming the
    // file, and the window unloads through its unload step, so nothing is
    // left over the projector and no movie is marked as showing.
    void ARefusedMovieUnloadsTheWindow_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("loop");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Director, the menu's tick")
            << "intro.dcr"
            << ""
            << "It is a Shockwave Director movie, which this system cannot play.";
        QTest::newRow("missing, loop given") << "gone.swf"
                                             << "True"
                                             << "The file cannot be found.";
    }
    void ARefusedMovieUnloadsTheWindow() {
        QFETCH(QString, file);
        QFETCH(QString, loop);
        QFETCH(QString, reason);
        FlashRig rig;
        const QString path = rig.home.File(file);
        if (file.endsWith(QLatin1String(".dcr")))
            QFile::copy(rig.movie, path);
        rig.prompter.AnswerMsgBox(vbOK);
        rig.console->Media().ShowFlash(path, loop);
        QCOMPARE(rig.prompter.Questions().size(), size_t(1));
        QCOMPARE(rig.prompter.Questions()[0].text, FlashPlayer::CannotPlay(path, reason));
        QVERIFY(rig.prompter.Questions()[0].text.contains(file));
        QVERIFY(!rig.console->Marks().PlayFlash());
        QVERIFY(!rig.Window());
        QVERIFY(!rig.flash.IsLoaded());
    }

    // The movie plays over the projector: its background and its shape are
    // on the player's picture, and a movie that does not loop reports its end.
    void AMoviePlays() {
        SkipWhereRuffleIsMissing();
        FlashRig rig;
        QString loop = QStringLiteral("False");
        rig.console->Media().ShowFlash(rig.movie, loop);
        QVERIFY(rig.console->Marks().PlayFlash());
        frmFlashWindow* w = rig.Window();
        QVERIFY(w);
        FlashPlayer* player = w->ShockwaveFlash1;
        QSignalSpy ended(player, &FlashPlayer::Ended);
        FlashFailure failure(player);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.Window() || player->FrameShown(), MovieTimeoutMs);
        SkipWhereTheEngineCannotStart(failure);
        QVERIFY2(failure.message.isEmpty(), qPrintable(failure.message));
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, MovieTimeoutMs);
        QVERIFY(!player->Playing());

        // The web engine hands the window its frames on its own time, so on a
        // busy machine the first picture may still be the empty page: grab
        // again until the movie's last frame is there, or the limit passes.
        const QString picture = rig.home.File(QStringLiteral("picture.png"));
        const QPoint middle(LeftScreen.width() / 2, LeftScreen.height() / 2);
        const QPoint corner(LeftScreen.width() / 10, LeftScreen.height() / 10);
        QImage image;
        QDeadlineTimer deadline(MovieTimeoutMs);
        do {
            QSignalSpy grabbed(player, &FlashPlayer::Grabbed);
            player->Grab(picture);
            QTRY_COMPARE_WITH_TIMEOUT(grabbed.size(), 1, MovieTimeoutMs);
            image = QImage(picture);
            if (Near(image.pixelColor(middle), TestMovie::Shape) &&
                Near(image.pixelColor(corner), TestMovie::Background))
                break;
            QTest::qWait(200);
        } while (!deadline.hasExpired());
        // The stage is 4:3 like the projector: it fills the window.
        QCOMPARE(image.size(), LeftScreen.size());
        if (!Near(image.pixelColor(middle), TestMovie::Shape) ||
            !Near(image.pixelColor(corner), TestMovie::Background))
            image.save(QDir(QCoreApplication::applicationDirPath()).filePath("flash-picture.png"));
        QVERIFY2(Near(image.pixelColor(middle), TestMovie::Shape),
                 qPrintable(image.pixelColor(middle).name()));
        QVERIFY2(Near(image.pixelColor(corner), TestMovie::Background),
                 qPrintable(image.pixelColor(corner).name()));

        // The console's close takes the window and the companion's picture.
        int key = 27;
        RigLinks().Form_KeyDown(key, 0);
        QVERIFY(!rig.console->Marks().PlayFlash());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.Window(), EventTimeoutMs);
    }

    // Bytes Ruffle cannot read: reported naming the file once the player
    // finds out, and the window goes as for a refused movie.
    void AMovieThatFailsToLoadUnloadsTheWindow() {
        SkipWhereRuffleIsMissing();
        FlashRig rig;
        const QString broken = rig.home.File(QStringLiteral("broken.swf"));
        {
            QFile f(broken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("XFIR") + QByteArray(200, '\x5a'));
        }
        rig.prompter.AnswerMsgBox(vbOK);
        QString loop;
        rig.console->Media().ShowFlash(broken, loop);
        frmFlashWindow* w = rig.Window();
        QVERIFY(w);
        FlashFailure failure(w->ShockwaveFlash1);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.Window(), MovieTimeoutMs);
        SkipWhereTheEngineCannotStart(failure);
        QCOMPARE(rig.prompter.Questions().size(), size_t(1));
        QVERIFY2(
            rig.prompter.Questions()[0].text.startsWith(FlashPlayer::CannotPlay(broken, QString())),
            qPrintable(rig.prompter.Questions()[0].text));
        QVERIFY(!rig.console->Marks().PlayFlash());
    }
};

int main(int argc, char* argv[]) {
    TestFlashWindow test;
    return RunOnTwoScreens(test, argc, argv, LeftScreen);
}

#include "tst_flashwindow.moc"
