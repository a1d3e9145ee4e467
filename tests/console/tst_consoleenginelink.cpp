#include "tests/console/ConsoleRig.h"

#include "console/ConsoleEngineLink.h"
#include "projector/clsProjector.h"
#include "tests/projector/EngineSteps.h"

#include <QTest>

// What the engine and the projector window read of the console and press on
// it go to the console's own buttons and modes, each to its own; the
// console's own marks of what the projector did follow what the engine
// publishes.
using B = ConsoleView::Button;
using M = ConsoleView::Mode;
using EngineButton = ConsoleButtons::Button;

Q_DECLARE_METATYPE(B)
Q_DECLARE_METATYPE(M)
Q_DECLARE_METATYPE(EngineButton)

class tst_ConsoleEngineLink : public QObject {
    Q_OBJECT
private slots:
    void buttons_data() {
        QTest::addColumn<EngineButton>("engineButton");
        QTest::addColumn<B>("button");
        QTest::newRow(">") << EngineButton::NextSub << B::NextSub;
        QTest::newRow("<") << EngineButton::PrevSub << B::PrevSub;
        QTest::newRow(">>") << EngineButton::NextFull << B::NextFull;
        QTest::newRow("<<") << EngineButton::PrevFull << B::PrevFull;
        QTest::newRow("queue >") << EngineButton::NextQue << B::NextQue;
        QTest::newRow("queue <") << EngineButton::PrevQue << B::PrevQue;
        QTest::newRow("Clear all") << EngineButton::Clear << B::Clear;
        QTest::newRow("Clear words") << EngineButton::ClearWords << B::ClearWords;
    }
    // The projector window sees a button off exactly when the console's is.
    void buttons() {
        QFETCH(EngineButton, engineButton);
        QFETCH(B, button);
        LiveConsoleRig rig;
        ConsoleEngineLink& link = rig.console->Link();
        const EngineButton all[] = {EngineButton::NextSub,  EngineButton::PrevSub,
                                    EngineButton::NextFull, EngineButton::PrevFull,
                                    EngineButton::NextQue,  EngineButton::PrevQue,
                                    EngineButton::Clear,    EngineButton::ClearWords};
        for (EngineButton other : all)
            QVERIFY(link.ButtonEnabled(other));
        rig.view.SetEnabled(button, false);
        for (EngineButton other : all)
            QCOMPARE(link.ButtonEnabled(other), other != engineButton);
    }

    // A sample on the projector leaves ">" nothing of the song to page:
    // plain, disabled and still, whatever it showed before.
    void sampleShownStopsTheNextPageButton() {
        LiveConsoleRig rig;
        rig.view.SetCaption(B::NextSub, QStringLiteral("> 2"));
        rig.view.SetNextPageColor(Qt::red);
        rig.view.StartTimer(ConsoleView::Timer::NextSub);
        rig.view.StartTimer(ConsoleView::Timer::FlashSlow);
        rig.console->Link().SampleShown();
        QCOMPARE(rig.view.Caption(B::NextSub), QStringLiteral(">"));
        QCOMPARE(rig.view.nextPageColor, QColor());
        QVERIFY(!rig.view.Enabled(B::NextSub));
        QVERIFY(rig.view.Enabled(B::PrevSub));
        QCOMPARE(rig.view.running.count(ConsoleView::Timer::NextSub), 0u);
        QCOMPARE(rig.view.running.count(ConsoleView::Timer::FlashSlow), 1u);
    }

    void modes_data() {
        QTest::addColumn<M>("mode");
        QTest::addColumn<int>("reading");
        QTest::newRow("RS-232 flash-freeze") << M::RS232Freeze << 0;
        QTest::newRow("transitions off") << M::DisableTransitions << 1;
        QTest::newRow("slideshow") << M::Slideshow << 2;
        QTest::newRow("macro playing") << M::PlayMacro << 3;
        QTest::newRow("macros on the primary monitor") << M::PlayInPrimary << 4;
    }
    // Each mode the operator ticks is the one the engine reads, and the
    // slideshow tick the projector window takes off is the menu's.
    void modes() {
        QFETCH(M, mode);
        QFETCH(int, reading);
        LiveConsoleRig rig;
        const ConsoleEngineLink& link = rig.console->Link();
        const auto readings = [&link] {
            return QList<bool>{link.RS232FreezeTicked(), link.DisableTransitionsTicked(),
                               link.SlideshowModeTicked(), link.PlayMacroTicked(),
                               link.PlayInPrimaryTicked()};
        };
        for (M m :
             {M::RS232Freeze, M::DisableTransitions, M::Slideshow, M::PlayMacro, M::PlayInPrimary})
            rig.console->Modes().TakeTick(m, false);
        QCOMPARE(readings(), QList<bool>(5, false));
        rig.console->Modes().TakeTick(mode, true);
        QList<bool> expected(5, false);
        expected[reading] = true;
        QCOMPARE(readings(), expected);
        rig.console->Link().SetSlideshowModeTicked(false);
        QVERIFY(!rig.console->Modes().SlideshowMode());
        QVERIFY(!rig.view.ticks[M::Slideshow]);
    }

    // A screen that goes up is no longer "the song changed" (unless it is a
    // clear) and covers the setup preview in the mini view; the song
    // information lines drawn on the projector count as shown for the song.
    void marksFollowTheEngine_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("songChanged");
        QTest::addColumn<bool>("pictureBoxDirty");
        QTest::addColumn<bool>("songInfoShown");
        QTest::newRow("update") << ""
                                << "Update" << false << false << false;
        QTest::newRow("update with the lines") << ""
                                               << "UpdateInfo" << false << false << true;
        QTest::newRow("update while frozen") << "Freeze"
                                             << "UpdateInfo" << true << true << false;
        QTest::newRow("next") << "Update"
                              << "Next" << false << false << false;
        QTest::newRow("next past the last") << "Update Next Next"
                                            << "Next" << true << true << false;
        QTest::newRow("clear") << "Update"
                               << "Clear" << true << false << false;
        QTest::newRow("clear words") << "Update"
                                     << "Words" << true << false << false;
        QTest::newRow("display piece") << "Update Clear"
                                       << "Display" << false << false << false;
        QTest::newRow("a text too long") << "Update"
                                         << "Huge" << true << true << false;
        QTest::newRow("freeze") << "Update"
                                << "Freeze" << true << true << false;
    }
    void marksFollowTheEngine() {
        QFETCH(QString, before);
        QFETCH(QString, operation);
        QFETCH(bool, songChanged);
        QFETCH(bool, pictureBoxDirty);
        QFETCH(bool, songInfoShown);
        LiveConsoleRig rig;
        LiveConsole& c = *rig.console;
        clsProjector& p = c.Engine();
        const auto run = [&p](const QString& operations) { RunEngineSteps(p, operations); };
        run(before);
        c.Position().MarkSongChanged(true);
        c.Marks().SetPictureBoxDirty(true);
        c.Position().MarkSongInfoShown(false);
        run(operation);
        QCOMPARE(c.Position().Song().SongChanged, songChanged);
        QCOMPARE(c.Marks().PictureBoxDirty(), pictureBoxDirty);
        QCOMPARE(c.Position().Song().SongInfoShown, songInfoShown);
    }
};

QTEST_MAIN(tst_ConsoleEngineLink)
#include "tst_consoleenginelink.moc"
