#include "tests/console/ConsoleRig.h"

#include "console/ConsoleEngineLink.h"

#include <QTest>

// What the engine and the projector window read of the console and press on
// it go to the console's own buttons and modes, each to its own.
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
            rig.console->ModeTicked(m, false);
        QCOMPARE(readings(), QList<bool>(5, false));
        rig.console->ModeTicked(mode, true);
        QList<bool> expected(5, false);
        expected[reading] = true;
        QCOMPARE(readings(), expected);
        rig.console->Link().SetSlideshowModeTicked(false);
        QVERIFY(!rig.console->SlideshowMode);
        QVERIFY(!rig.view.ticks[M::Slideshow]);
    }
};

QTEST_MAIN(tst_ConsoleEngineLink)
#include "tst_consoleenginelink.moc"
