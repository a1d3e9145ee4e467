// The video panel as the console opens it: from its menu, for a clip that
// cannot be opened, and from a replayed macro, over a fake player.
#include "console/ConsoleMacroActions.h"
#include "console/MediaCommands.h"
#include "console/frmDisplayManager.h"
#include "core/FormRegistry.h"
#include "core/VideoWindowLink.h"
#include "media/VideoForms.h"
#include "media/VideoWindowOpener.h"
#include "media/frmVideo.h"
#include "songs/clsQue.h"
#include "tests/console/ConsoleRig.h"
#include "tests/media/VideoFakes.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Made before the console, which is handed it.
struct ProgramPanel {
    VideoWindowOpener video;
};

// The console with the program's video panel over a fake player.
class VideoRig : public ProgramPanel, public LiveConsoleRig {
public:
    explicit VideoRig(FakeClip clip = {})
        : LiveConsoleRig([this](WindowLinkStandIns& links) { links.Video = &video; }) {
        VideoPlayer::SetMaker([this, clip](QWidget*) {
            auto made = std::make_unique<FakeVideoPlayer>(clip);
            player = made.get();
            return made;
        });
        console->UseEngine(&clsProjector::Instance());
        Open();
        QDir().mkpath(home.File(QStringLiteral("clips")));
        file = home.File(QStringLiteral("clips/hymn.avi"));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("The sample clip could not be written");
    }
    ~VideoRig() {
        UnloadForm(QStringLiteral("frmVideo"));
        QTest::qWait(0);
        VideoPlayer::SetMaker(nullptr);
        console->UseEngine(nullptr);
    }
    frmVideo* Panel() { return qobject_cast<frmVideo*>(FindForm(QStringLiteral("frmVideo"))); }

    FakeVideoPlayer* player = nullptr;
    QString file;
};

// The console's own window with the program's video panel over a fake
// player, shown and active.
class WindowVideoRig : public ProgramPanel, public ConsoleRig {
public:
    WindowVideoRig() : ConsoleRig([this](WindowLinkStandIns& links) { links.Video = &video; }) {
        VideoPlayer::SetMaker(
            [](QWidget*) { return std::make_unique<FakeVideoPlayer>(FakeClip{}); });
        console->show();
        Open();
        QDir().mkpath(home.File(QStringLiteral("clips")));
        file = home.File(QStringLiteral("clips/hymn.avi"));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("The sample clip could not be written");
    }
    ~WindowVideoRig() {
        // The queue stays in the model for the console opened next.
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
        UnloadForm(QStringLiteral("frmVideo"));
        QTest::qWait(0);
        VideoPlayer::SetMaker(nullptr);
    }
    frmVideo* Panel() { return qobject_cast<frmVideo*>(FindForm(QStringLiteral("frmVideo"))); }

    QString file;
};

} // namespace

class TestVideoConsole : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoForms(RigLinks(), RigLinks()); }

    // The menu: the clip's folder kept, "LVideo" with the path recorded, the
    // panel shown with the clip loaded and nothing playing yet.
    void MenuOpensTheClip() {
        VideoRig rig;
        rig.console->Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
        rig.console->Tape().Clear();
        clsOptions::Instance().Misc.VideoDirectory = rig.home.File(QStringLiteral("gone"));
        rig.prompter.AnswerText(rig.file);
        rig.console->Media().mnuShowVideo_Click();
        QCOMPARE(rig.prompter.Questions().size(), size_t(1));
        QCOMPARE(rig.prompter.Questions()[0].title, QStringLiteral("Select video file"));
        // The dialog starts on "All supported", the fourth file type.
        QCOMPARE(rig.prompter.FileDialogs().back().SelectedFilter, 3);
        QVERIFY(
            rig.console->Tape().Events().first().startsWith(QStringLiteral("LVideo ") + rig.file));
        QCOMPARE(clsOptions::Instance().Misc.VideoDirectory,
                 rig.home.File(QStringLiteral("clips/")));
        frmVideo* panel = rig.Panel();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->Form().Label1->text(), QStringLiteral("Loaded - hymn.avi"));
        QCOMPARE(rig.player->plays, 0);
        QVERIFY(!rig.video.Playing());
    }

    // Opening another clip from the menu closes the one shown first.
    void MenuClosesTheShownPanelFirst() {
        VideoRig rig;
        rig.prompter.AnswerText(rig.file);
        rig.console->Media().mnuShowVideo_Click();
        QPointer<frmVideo> first = rig.Panel();
        first->Command1_Click();
        rig.prompter.AnswerText(rig.file);
        rig.console->Media().mnuShowVideo_Click();
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), EventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(rig.Panel() && rig.Panel()->isVisible(), EventTimeoutMs);
    }

    void AClipThatCannotBeOpened_data() {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("packages");
        QTest::newRow("a plug-in missing")
            << "No decoder available for type 'video/x-ms-asf'." << true;
        QTest::newRow("not a clip") << "Could not determine type of stream." << false;
        QTest::newRow("a hung player")
            << "The media player (canticorama-video) stopped answering." << false;
    }
    void AClipThatCannotBeOpened() {
        QFETCH(QString, refusal);
        QFETCH(bool, packages);
        VideoRig rig(FakeClip{0, {}, false, refusal});
        rig.prompter.AnswerText(rig.file);
        rig.prompter.AnswerMsgBox(vbOK);
        rig.console->Media().mnuShowVideo_Click();
        QCOMPARE(rig.prompter.Questions().size(), size_t(2));
        QCOMPARE(rig.prompter.Questions()[1].title, QStringLiteral("Video play error!"));
        QCOMPARE(rig.prompter.Questions()[1].style, int(vbExclamation));
        // It names the clip and the reason, what to install only when
        // GStreamer says a plug-in is missing, and never another system's
        // player.
        const QString text = rig.prompter.Questions()[1].text;
        QVERIFY2(text.contains(rig.file) && text.contains(refusal) &&
                     text.contains(QStringLiteral("Install the packages")) == packages &&
                     !text.contains(QStringLiteral("Windows Media")),
                 qPrintable(text));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.Panel(), EventTimeoutMs);
    }

    // A sound named as a clip where there is no sound output: the box says
    // so in the words a sound item gets, not that the clip has no picture.
    void ASoundWithoutSoundOutput() {
        VideoRig rig(FakeClip{4.0, QSize(), true, {}, false});
        rig.prompter.AnswerText(rig.file);
        rig.prompter.AnswerMsgBox(vbOK);
        rig.console->Media().mnuShowVideo_Click();
        QCOMPARE(rig.prompter.Questions().size(), size_t(2));
        QCOMPARE(rig.prompter.Questions()[1].title, QStringLiteral("Video play error!"));
        QCOMPARE(rig.prompter.Questions()[1].text,
                 QStringLiteral("Could not play the video clip %1. No audio output device is "
                                "available to play the file.")
                     .arg(rig.file));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.Panel(), EventTimeoutMs);
    }

    // "LVideo", "PVideo", "CVideo" replayed: the clip loads with the panel
    // hidden, plays in the play window and both windows close.
    void ReplayedMacro() {
        VideoRig rig;
        rig.console->Modes().TakeTick(ConsoleView::Mode::PlayMacro, true);
        ConsoleMacroActions& actions = rig.console->PlaybackActions();
        actions.OpenVideo(rig.file);
        QPointer<frmVideo> panel = rig.Panel();
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());
        actions.PlayPauseVideo();
        QCOMPARE(rig.player->plays, 1);
        QPointer<frmVideoPlayWindow> play = panel->PlayWindow();
        QVERIFY(play && play->isVisible());
        QVERIFY(rig.video.Playing());
        actions.CloseVideo();
        QVERIFY(play.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(panel.isNull(), EventTimeoutMs);
        rig.console->Modes().TakeTick(ConsoleView::Mode::PlayMacro, false);
        QCOMPARE(rig.prompter.Questions().size(), size_t(0));
    }

    // Alt+C closes the panel, and the keyboard goes back to the console's
    // control that had it: Enter on the queue list opens its item again.
    void ClosingGivesTheQueueListTheKeysBack() {
        WindowVideoRig rig;
        frmDisplayManager& window = *rig.console;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        rig.QueueSongs({QStringLiteral("Amazing Grace"), QStringLiteral("Abide with Me")});
        auto* queue = window.findChild<QTreeWidget*>(QStringLiteral("lstQueList"));
        QVERIFY(queue);
        queue->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), queue);
        rig.prompter.AnswerText(rig.file);
        window.Console().Media().mnuShowVideo_Click();
        QPointer<frmVideo> panel = rig.Panel();
        QVERIFY(panel && panel->isVisible());
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel));
        QTest::keyClick(panel, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(panel.isNull(), EventTimeoutMs);
        QTRY_COMPARE(QApplication::focusWidget(), queue);
        queue->setCurrentItem(queue->topLevelItem(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window.Console().Position().Song().CurrentSongTitle,
                 QStringLiteral("Abide with Me"));
        QVERIFY(rig.prompter.Questions().size() == 1);
    }

    // A replayed clip that is gone stops the macro with its error.
    void ReplayedMacroOfAMissingClip() {
        VideoRig rig;
        rig.console->Modes().TakeTick(ConsoleView::Mode::PlayMacro, true);
        rig.prompter.AnswerMsgBox(vbOK);
        ConsoleMacroActions& actions = rig.console->PlaybackActions();
        const QString gone = rig.home.File(QStringLiteral("clips/gone.avi"));
        actions.OpenVideo(gone);
        rig.console->Modes().TakeTick(ConsoleView::Mode::PlayMacro, false);
        QCOMPARE(rig.prompter.Questions().size(), size_t(1));
        QCOMPARE(rig.prompter.Questions()[0].title, QStringLiteral("Macro error"));
        QCOMPARE(rig.prompter.Questions()[0].text,
                 QStringLiteral("An error occurred while playing the macro. Error: 53. File: ") +
                     gone + QStringLiteral(" not found"));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.Panel(), EventTimeoutMs);
    }
};

QTEST_MAIN(TestVideoConsole)
#include "tst_videoconsole.moc"
