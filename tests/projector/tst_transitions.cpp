/*
 * Runs entrance and exit effects on a ProjectorRig and checks the picture they leave, their pauses
 * and the flags they set. The usual test calls Prepare to lay an old picture on the window and a
 * new one in the hidden buffer, runs an effect given as type, direction and speed, and then
 * compares window and buffer. The rig takes chance and time out of the run: rig.random gives out
 * set values, and rig.pacer notes pauses and calls onSleep, through which a test looks at the
 * state in mid-effect. Two tests go through Show instead, so that the exit, the composition and
 * the entrance run together.
 */
#include "tests/projector/ImageCompare.h"
#include "tests/projector/ProjectorRig.h"

#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {
// A composed screen that no effect could leave in place by chance.
QImage Screen(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // The seed shifts red and green, while blue depends on the position alone: with seed 1 the
    // pixel at x = 2, y = 3 is qRgb(3, 10, 1).
    for (int y = 0; y < h; ++y) {
        // The format has 32 bits a pixel, so a row can be written as QRgb values; qRgb gives full
        // alpha, where premultiplied and plain colours are the same.
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb((x + seed) & 0xFF, (y * 3 + seed) & 0xFF, (x ^ y) & 0xFF);
    }
    return image;
}

// Puts an old picture on the window and a new one in the buffer. Both are
// made once per size and shared: the tables run thousands of effects, and a
// whole screen filled or copied for each (a fresh allocation every time
// under the sanitizers) cost more than the effects themselves, and on a
// loaded machine more than the runner allows. An effect that draws still
// works on a copy of its own, which the first block it copies takes.
void Prepare(ProjectorRig& rig, int seed) {
    ProjectorScene& scene = rig.scene();
    // Only the lowest bit of the seed counts: even seeds share one screen and odd seeds the other,
    // so neighbouring speeds in a loop bring different pictures.
    static QImage screens[2];
    QImage& screen = screens[seed & 1];
    // A null image has width 0, so this also makes the screen on first use.
    if (screen.width() != scene.Width() || screen.height() != scene.Height())
        screen = Screen(scene.Width(), scene.Height(), seed & 1);
    static QImage oldPicture;
    const QImage& window = scene.Picture();
    if (oldPicture.size() != window.size() || oldPicture.format() != window.format() ||
        oldPicture.dotsPerMeterX() != window.dotsPerMeterX() ||
        oldPicture.dotsPerMeterY() != window.dotsPerMeterY()) {
        oldPicture = QImage(window.size(), window.format());
        oldPicture.setDotsPerMeterX(window.dotsPerMeterX());
        oldPicture.setDotsPerMeterY(window.dotsPerMeterY());
        oldPicture.fill(QColor(10, 20, 30));
    }
    scene.Picture() = oldPicture;
    scene.Buffer().Image() = screen; // an entrance only reads the buffer
    scene.Buffer().SetVisible(false);
}

// Compares the size and each pixel, so a single strip or block left out by an effect is enough to
// fail.
bool WindowShowsBuffer(ProjectorRig& rig) {
    return rig.scene().Picture() == rig.scene().Buffer().Image();
}
} // namespace

// The transition engine and the entrance and exit transitions.
class TransitionsTest : public QObject {
    Q_OBJECT
private slots:
    void entranceEndsWithTheComposedScreen_data();
    void entranceEndsWithTheComposedScreen();
    void exitsAtAnySpeedEnd_data();
    void exitsAtAnySpeedEnd();
    void pauses_data();
    void pauses();
    void copiedAtOnce_data();
    void copiedAtOnce();
    void flagsDuringAndAfter();
    void nothingElseRunsDuringAnEffect();
    void flagsResetWhenAnEffectFails();
    void randomDirectionIsRemembered();
    void blankExit_data();
    void blankExit();
    void exitAfterClearIsSkipped();
    void complimentMirrorsTheExit_data();
    void complimentMirrorsTheExit();
    void complimentOfARandomExit();
    void randomEntranceNeverFliesOut();
    void flyOutExitTakesWhatIsShown();
    void flyOutEntranceThroughTheComposition_data();
    void flyOutEntranceThroughTheComposition();
};

void TransitionsTest::entranceEndsWithTheComposedScreen_data() {
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QSize>("size");
    // Each list ends with a direction that belongs to the other one. A type given a direction that
    // does not fit it must still bring up the whole screen.
    const QStringList sides = {"Right", "Left", "Up", "Down", "Random", "In"};
    const QStringList outIn = {"Out", "In", "Random", "Left"};
    QStringList effects;
    for (const char* type : {"Wipe", "Blinds", "Blinds-split", "FlyIn", "Zigzag"})
        for (const QString& d : sides)
            effects << QStringLiteral("%1 %2").arg(QLatin1String(type), d);
    for (const char* type : {"ScrollHoriz", "ScrollVert", "Iris", "Spiral"})
        for (const QString& d : outIn)
            effects << QStringLiteral("%1 %2").arg(QLatin1String(type), d);
    effects << "Random Random"
            << "None ---"
            << "Sparkle Left"
            << "Compliment-exit-transition ---";
    // 640 and 480 are both multiples of 32, but 1366 does not even divide by 4, so effects working
    // in blocks are left with a remainder at the edge. The 50 effects at two sizes make 100 rows.
    for (const QSize size : {QSize(640, 480), QSize(1366, 768)})
        for (const QString& e : effects)
            QTest::addRow("%s %dx%d", qPrintable(e), size.width(), size.height()) << e << size;
}

void TransitionsTest::entranceEndsWithTheComposedScreen() {
    // Every entrance but a fly-out, at every speed the editor writes and at
    // the ones it never writes, leaves the whole composed screen on the
    // window and the buffer hidden.
    QFETCH(QString, effect);
    QFETCH(QSize, size);
    ProjectorRig rig(size.width(), size.height());
    // With set values a Random row picks the same directions on each run, so a failure can be
    // repeated.
    rig.random.values = {0.1, 0.4, 0.6, 0.95};
    // The call below passes no exit, so the compliment row takes this one, Wipe Left, as the exit
    // to mirror.
    rig.p().SetTransition(QStringLiteral("None --- 25 0 Wipe Left 20"));
    QList<int> speeds;
    for (int sp = 10; sp <= 30; ++sp)
        speeds << sp;
    // Two speeds below the range 10 to 30 and two above it, which makes 25 runs for each row.
    speeds << 0 << 1 << 40 << 99;
    for (int sp : speeds) {
        Prepare(rig, sp);
        rig.p().DoEntranceTransition(QStringLiteral("%1 %2").arg(effect).arg(sp), false, QString());
        QVERIFY2(WindowShowsBuffer(rig), qPrintable(QStringLiteral("speed %1").arg(sp)));
        QVERIFY(!rig.scene().Buffer().Visible());
        QVERIFY(!rig.p().DoingTransition());
    }
}

void TransitionsTest::exitsAtAnySpeedEnd_data() {
    QTest::addColumn<QString>("effect");
    for (const char* e :
         {"Wipe Left", "Blinds Up", "Blinds-split Down", "Zigzag Random", "FlyOut Down",
          "FlyOut Right", "ScrollVert In", "Iris Out", "Spiral In", "Random Random", "Blank ---"})
        QTest::newRow(e) << e;
}

void TransitionsTest::exitsAtAnySpeedEnd() {
    // Speeds the editor never writes are held to its range: no effect
    // stalls, divides by zero or leaves a flag set.
    QFETCH(QString, effect);
    ProjectorRig rig(640, 480);
    rig.random.values = {0.3, 0.8};
    for (int sp : {0, 1, 10, 30, 40, 99}) {
        Prepare(rig, sp);
        // The exit colour is a decimal number with red in its lowest byte, so "255" is pure red,
        // the qRgb(255, 0, 0) looked for below.
        rig.p().DoExitTransition(QStringLiteral("%1 %2").arg(effect).arg(sp),
                                 QStringLiteral("255"));
        QVERIFY(!rig.p().DoingTransition());
        QVERIFY(!rig.p().DoingExitTransition());
        QVERIFY(!rig.scene().Buffer().Visible());
        // An exit leaves the exit colour behind, not the buffer's picture, so the centre has to be
        // red after each of these effects.
        QCOMPARE(rig.scene().Picture().pixel(320, 240), qRgb(255, 0, 0));
    }
}

void TransitionsTest::pauses_data() {
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QList<int>>("expected"); // pause, count
    // Fast effects drop their pauses: a wipe has none at 30, blinds and iris none at 29, but
    // spiral and fly-in still pause at 30. In the wipe, blinds and fly-in rows a pause is 4 when
    // moving sideways and 5 when moving up or down. The counts hold for a window of 640 by 480 and
    // change with its size.
    QTest::newRow("wipe at 30 runs without pauses") << "Wipe Right 30" << QList<int>{};
    // At 29 pixels a step the positions are 0, 29, 58 and so on to 22 x 29 = 638, which makes 23
    // pauses.
    QTest::newRow("wipe at 29") << "Wipe Right 29" << QList<int>{4, 23}; // x = 0 .. 638
    QTest::newRow("wipe down") << "Wipe Down 20" << QList<int>{5, 25};
    QTest::newRow("blinds at 29 without pauses") << "Blinds Down 29" << QList<int>{};
    QTest::newRow("blinds at 28") << "Blinds Down 28" << QList<int>{5, 12};
    QTest::newRow("blinds left at 10") << "Blinds Left 10" << QList<int>{4, 45};
    QTest::newRow("blinds-split up") << "Blinds-split Up 10" << QList<int>{6, 34};
    QTest::newRow("iris at 29 without pauses") << "Iris Out 29" << QList<int>{};
    QTest::newRow("iris at 25: centre and 18 rings") << "Iris Out 25" << QList<int>{4, 19};
    QTest::newRow("spiral out at 25") << "Spiral Out 25" << QList<int>{20, 21};
    QTest::newRow("spiral in at 25") << "Spiral In 25" << QList<int>{20, 20};
    QTest::newRow("spiral pauses at 30") << "Spiral Out 30" << QList<int>{20, 17};
    QTest::newRow("zigzag at 25: two halves of 16 cells") << "Zigzag Right 25" << QList<int>{4, 32};
    // The counts are the whole steps of 30 that fit: 640 / 30 gives 21 here and 480 / 30 gives 16
    // in the next row.
    QTest::newRow("fly-in left always pauses") << "FlyIn Left 30" << QList<int>{4, 21};
    QTest::newRow("fly-in up always pauses") << "FlyIn Up 30" << QList<int>{5, 16};
    QTest::newRow("scroll vertically") << "ScrollVert Out 24" << QList<int>{5, 12};
}

void TransitionsTest::pauses() {
    QFETCH(QString, effect);
    QFETCH(QList<int>, expected);
    ProjectorRig rig(640, 480);
    Prepare(rig, 1);
    rig.p().DoEntranceTransition(effect, false, QString());
    QList<int> want;
    // The pair is turned round because QList takes the count first: {4, 23} becomes a list of 23
    // fours. An empty pair leaves the list empty, meaning no pauses.
    if (!expected.isEmpty())
        want = QList<int>(expected[1], expected[0]);
    QCOMPARE(rig.pacer.pauses, want);
    QVERIFY(WindowShowsBuffer(rig));
}

void TransitionsTest::copiedAtOnce_data() {
    QTest::addColumn<QString>("effect");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("rs232");
    QTest::newRow("type None") << "None --- 25" << true << false;
    QTest::newRow("empty") << "" << true << false;
    QTest::newRow("transitions off") << "Wipe Right 10" << false << false;
    QTest::newRow("flash-freeze mode") << "Iris Out 10" << true << true;
}

void TransitionsTest::copiedAtOnce() {
    QFETCH(QString, effect);
    QFETCH(bool, enabled);
    QFETCH(bool, rs232);
    ProjectorRig rig(640, 480);
    // Runs while transitions are still on, to leave "Left" as the last direction. The empty string
    // at the end then shows that it was cleared and not merely never set.
    rig.p().DoEntranceTransition(QStringLiteral("Wipe Left 20"), false, QString());
    QCOMPARE(rig.p().LastTransitionDirection(), QStringLiteral("Left"));
    rig.o().Misc.TransitionsEnabled = enabled;
    rig.console.rs232 = rs232;
    Prepare(rig, 2);
    // The first wipe ran at 20 and paused; its entries must go before the check that nothing
    // pauses.
    rig.pacer.pauses.clear();
    rig.p().DoEntranceTransition(effect, false, QString());
    QVERIFY(rig.pacer.pauses.isEmpty());
    QVERIFY(WindowShowsBuffer(rig));
    QVERIFY(!rig.p().DoingTransition());
    QCOMPARE(rig.p().LastTransitionDirection(), QString());
}

void TransitionsTest::flagsDuringAndAfter() {
    ProjectorRig rig(640, 480);
    rig.p().Message().Start(QStringLiteral("Car lights on"), 30);
    QVERIFY(rig.scene().Message().Visible());
    // Both start at the opposite of what is expected, so the test also fails if the hook never
    // runs.
    bool doingSeen = false, messageSeen = true;
    rig.pacer.onSleep = [&] {
        doingSeen = rig.p().DoingTransition();
        messageSeen = rig.scene().Message().Visible();
    };
    Prepare(rig, 3);
    // The hook needs pauses, so the speed must stay below 30, at which a wipe has none.
    rig.p().DoEntranceTransition(QStringLiteral("Wipe Down 20"), false, QString());
    QVERIFY(doingSeen);
    QVERIFY(!messageSeen);
    QVERIFY(!rig.p().DoingTransition());
    QVERIFY(!rig.p().DoingExitTransition());
    rig.p().DoExitTransition(QStringLiteral("Wipe Down 20"), QStringLiteral("0"));
    QVERIFY(!rig.p().DoingExitTransition());
    // The flags fall when the exit ends but its type is kept, since a later compliment entrance
    // may need it.
    QCOMPARE(rig.p().LastExitType(), QStringLiteral("Wipe"));
}

void TransitionsTest::nothingElseRunsDuringAnEffect() {
    // With the real pauses: every step reaches the projector window as it is
    // drawn, and a timer of the program (the console's next part, a macro)
    // waits until the effect has ended.
    ProjectorRig rig(640, 480);
    Pacer realPauses;
    Services::SetPacer(&realPauses);
    rig.window().show();
    // A window that is not yet exposed gets no paint events, and the count below would fall short.
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window(), 30000));
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++paints;
            // Returning false lets the event through, so the window is still painted while it is
            // being counted.
            return false;
        }
    } counter;
    rig.window().installEventFilter(&counter);
    int ticks = 0, paintsAtFirstTick = -1;
    QTimer timer;
    // Due many times over during the effect, whose 25 pauses of 5 ms take far longer than 1 ms. No
    // tick can therefore only mean that timers were held back.
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, [&] {
        if (ticks++ == 0)
            paintsAtFirstTick = counter.paints;
    });
    timer.start();
    Prepare(rig, 4);
    rig.p().DoEntranceTransition(QStringLiteral("Wipe Down 20"), false, QString());
    QCOMPARE(ticks, 0);
    // Wipe Down 20 makes 25 pauses on this window, as the pauses table has it, so at least one
    // paint is expected for each step.
    QVERIFY2(counter.paints >= 25, qPrintable(QString::number(counter.paints)));
    QVERIFY(WindowShowsBuffer(rig));
    // The event loop runs again here, and the waiting timer gets its turn.
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 30000);
    // Together with the count of zero above, this shows the first tick came after the steps were
    // painted.
    QVERIFY(paintsAtFirstTick >= 25);
    rig.window().removeEventFilter(&counter);
    // The real pacer is a local of this test, so the rig's own is put back before it goes out of
    // scope.
    Services::SetPacer(&rig.pacer);
}

void TransitionsTest::flagsResetWhenAnEffectFails() {
    // A stuck flag would keep the message line hidden and make the next
    // entrance after a clear draw nothing.
    ProjectorRig rig(640, 480);
    // Breaks the effect off at its first pause, half drawn; speed 20 is used because the wipe and
    // the iris still pause there.
    rig.pacer.onSleep = [] { throw std::runtime_error("pause failed"); };
    Prepare(rig, 3);
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error,
        rig.p().DoExitTransition(QStringLiteral("Wipe Down 20"), QStringLiteral("0")));
    QVERIFY(!rig.p().DoingTransition());
    QVERIFY(!rig.p().DoingExitTransition());
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error,
        rig.p().DoEntranceTransition(QStringLiteral("Iris Out 20"), false, QString()));
    QVERIFY(!rig.p().DoingTransition());
    rig.pacer.onSleep = nullptr;
    // Clearing and then entering is the case where an exit flag left set would do harm, so a
    // complete screen here shows it was reset.
    rig.p().Clear(true);
    Prepare(rig, 4);
    rig.p().DoEntranceTransition(QStringLiteral("Iris Out 20"), false, QString());
    QVERIFY(WindowShowsBuffer(rig));
}

void TransitionsTest::randomDirectionIsRemembered() {
    ProjectorRig rig(640, 480);
    rig.random.values = {0.5}; // 0.5 x 4 + 1 = 3: "Up"; 0.5 x 2 + 1 = 2: "In"
    Prepare(rig, 4);
    rig.p().DoEntranceTransition(QStringLiteral("Wipe Random 30"), false, QString());
    QCOMPARE(rig.p().LastTransitionDirection(), QStringLiteral("Up"));
    // The one set value serves this call too; an iris has two directions to choose from where the
    // wipe had four.
    rig.p().DoEntranceTransition(QStringLiteral("Iris Random 30"), false, QString());
    QCOMPARE(rig.p().LastTransitionDirection(), QStringLiteral("In"));
}

void TransitionsTest::blankExit_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QRgb>("shown"); // 0: the window is unchanged
    QTest::addColumn<QString>("lastExit");
    // 16777215 is 0xFFFFFF, with all three colour bytes full.
    QTest::newRow("white") << "Blank --- 10"
                           << "16777215" << true << qRgb(255, 255, 255) << "Blank";
    QTest::newRow("not a number is black") << "Blank --- 10"
                                           << "pink" << true << qRgb(0, 0, 0) << "Blank";
    // With transitions off nothing is drawn, yet the exit's type is still recorded; an empty part
    // is recorded as "None".
    QTest::newRow("transitions off") << "Blank --- 10"
                                     << "255" << false << QRgb(0) << "Blank";
    QTest::newRow("empty part") << ""
                                << "255" << true << QRgb(0) << "None";
    QTest::newRow("type None") << "None --- 10"
                               << "255" << true << QRgb(0) << "None";
}

void TransitionsTest::blankExit() {
    QFETCH(QString, part);
    QFETCH(QString, color);
    QFETCH(bool, enabled);
    QFETCH(QRgb, shown);
    QFETCH(QString, lastExit);
    ProjectorRig rig(640, 480);
    rig.o().Misc.TransitionsEnabled = enabled;
    Prepare(rig, 5);
    // Later drawing does not reach these two: QImage shares its pixels until one side is written
    // to, and the writer then takes a copy.
    const QImage before = rig.scene().Picture();
    const QImage buffer = rig.scene().Buffer().Image();
    rig.p().DoExitTransition(part, color);
    // Zero can mark "unchanged" without clashing with the black row, because qRgb(0, 0, 0) has
    // full alpha and equals 0xFF000000.
    if (shown == 0) {
        QCOMPARE(rig.scene().Picture(), before);
        QCOMPARE(rig.scene().Buffer().Image(), buffer);
    } else {
        // Two opposite corners are looked at, so a fill that stopped short of either would be
        // noticed.
        QCOMPARE(rig.scene().Picture().pixel(0, 0), shown);
        QCOMPARE(rig.scene().Picture().pixel(639, 479), shown);
    }
    QCOMPARE(rig.p().LastExitType(), lastExit);
    QVERIFY(rig.pacer.pauses.isEmpty());
}

void TransitionsTest::exitAfterClearIsSkipped() {
    // The exit runs before the composition resets the cleared flag: a page
    // put up after a clear does not wipe the blank screen away first.
    ProjectorRig rig(640, 480);
    // The entrance is None, so the pauses noted in this test can come only from the exit wipe.
    rig.p().SetTransition(QStringLiteral("None --- 25 255 Wipe Right 25"));
    rig.Show(QStringLiteral("First\r\n"));
    QVERIFY(!rig.pacer.pauses.isEmpty()); // the exit ran
    rig.pacer.pauses.clear();
    rig.p().Clear(true);
    rig.Show(QStringLiteral("Second\r\n"));
    QVERIFY(rig.pacer.pauses.isEmpty());
    // The second composition resets the flag, so an exit is skipped once after a clear and not
    // from then on.
    QVERIFY(!rig.p().Cleared());
    QVERIFY(WindowShowsBuffer(rig));
}

// The effect is the exit turned round, so the new screen comes in along the path the old one left
// by. None and Blank have no direction to turn round, and the screen is copied.
void TransitionsTest::complimentMirrorsTheExit_data() {
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("direction"); // "" when copied at once
    QTest::newRow("blinds down") << "Blinds Down 15"
                                 << "Up";
    QTest::newRow("iris out") << "Iris Out 15"
                              << "In";
    QTest::newRow("scroll in") << "ScrollHoriz In 15"
                               << "Out";
    QTest::newRow("wipe left") << "Wipe Left 15"
                               << "Right";
    QTest::newRow("fly-out up becomes fly-in down") << "FlyOut Up 15"
                                                    << "Down";
    QTest::newRow("none") << "None --- 10"
                          << "";
    QTest::newRow("blank") << "Blank --- 10"
                           << "";
}

void TransitionsTest::complimentMirrorsTheExit() {
    QFETCH(QString, exit);
    QFETCH(QString, direction);
    ProjectorRig rig(640, 480);
    Prepare(rig, 6);
    rig.p().DoEntranceTransition(QStringLiteral("Compliment-exit-transition --- 30"), false, exit);
    QCOMPARE(rig.p().LastTransitionDirection(), direction);
    QVERIFY(WindowShowsBuffer(rig));
    // Without an exit part of its own it mirrors the current transition's.
    rig.p().SetTransition(QStringLiteral("Compliment-exit-transition --- 30 0 ") + exit);
    // Prepare is not repeated and the window already matches the buffer, so the direction is what
    // this second pass can show.
    rig.p().DoEntranceTransition(QStringLiteral("Compliment-exit-transition --- 30"), false,
                                 QString());
    QCOMPARE(rig.p().LastTransitionDirection(), direction);
}

void TransitionsTest::complimentOfARandomExit() {
    ProjectorRig rig(640, 480);
    // No exit has run yet: a random exit leaves nothing to mirror, and the
    // new screen still comes up.
    Prepare(rig, 7);
    // The exit part names no real type or direction, so the mirror has to rely on the last exit
    // that ran.
    rig.p().DoEntranceTransition(QStringLiteral("Compliment-exit-transition --- 30"), false,
                                 QStringLiteral("Random Random 20"));
    QVERIFY(WindowShowsBuffer(rig));
    // 0.7 x 9 + 1 = 7: FlyOut; then 0.1 x 4 + 1 = 1: "Right".
    rig.random.values = {0.7, 0.1};
    rig.p().DoExitTransition(QStringLiteral("Random Random 30"), QStringLiteral("0"));
    QCOMPARE(rig.p().LastExitType(), QStringLiteral("FlyOut"));
    QCOMPARE(rig.p().LastTransitionDirection(), QStringLiteral("Right"));
    Prepare(rig, 8);
    // Again the exit part just says Random. The expected Left comes from the FlyOut Right recorded
    // by the exit above.
    rig.p().DoEntranceTransition(QStringLiteral("Compliment-exit-transition --- 30"), false,
                                 QStringLiteral("Random Random 20"));
    QCOMPARE(rig.p().LastTransitionDirection(), QStringLiteral("Left")); // flies in from the right
    QVERIFY(WindowShowsBuffer(rig));
}

void TransitionsTest::randomEntranceNeverFliesOut() {
    ProjectorRig rig(640, 480);
    // As an exit, 0.7 x 9 + 1 = 7 gives FlyOut; an entrance must make FlyIn of it. The second
    // value gives 0.0 x 4 + 1 = 1, "Right".
    rig.random.values = {0.7, 0.0}; // the draw that gives FlyOut to an exit
    // A fly-in shows the buffer while it moves. A failed QVERIFY here returns from the lambda
    // alone: it marks the test as failed, but the effect runs on.
    rig.pacer.onSleep = [&] { QVERIFY(rig.scene().Buffer().Visible()); };
    Prepare(rig, 9);
    rig.p().DoEntranceTransition(QStringLiteral("Random Random 30"), false, QString());
    QCOMPARE(rig.p().LastTransitionDirection(), QStringLiteral("Right"));
    QVERIFY(!rig.pacer.pauses.isEmpty()); // FlyIn pauses at every speed
    QVERIFY(WindowShowsBuffer(rig));
}

void TransitionsTest::flyOutExitTakesWhatIsShown() {
    ProjectorRig rig(640, 480);
    const QImage shown = Screen(640, 480, 11);
    rig.scene().Picture() = shown;
    // A fly-out exit moves the buffer, so it must first fill it from the window; this leftover
    // picture would be seen flying if it did not.
    rig.scene().Buffer().Image() = Screen(640, 480, 99); // left from another use
    bool sawShown = false;
    rig.pacer.onSleep = [&] {
        // Keeps a success from any pause, so the states at the other pauses cannot undo it.
        sawShown =
            sawShown || (rig.scene().Buffer().Visible() && rig.scene().Buffer().Image() == shown);
    };
    rig.p().DoExitTransition(QStringLiteral("FlyOut Left 30"), QStringLiteral("255"));
    QVERIFY(sawShown);
    QVERIFY(!rig.scene().Buffer().Visible());
    QCOMPARE(rig.scene().Picture().pixel(320, 240), qRgb(255, 0, 0));
}

void TransitionsTest::flyOutEntranceThroughTheComposition_data() {
    QTest::addColumn<bool>("disabled");
    QTest::newRow("flies") << false;
    QTest::newRow("transitions disabled") << true;
}

void TransitionsTest::flyOutEntranceThroughTheComposition() {
    QFETCH(bool, disabled);
    ProjectorRig rig(640, 480, true);
    rig.console.disableTransitions = disabled;
    rig.o().Misc.TransitionsEnabled = !disabled;
    // Red in the lowest byte again: the new screen's background is the qRgb(255, 0, 0) expected
    // below, against a green old picture.
    rig.o().Set(&ProjectorLook::DefaultBackColor, 0x0000FF);
    rig.scene().Picture().fill(Qt::green);
    // No exit is set, so the pauses that call the hook come from the entrance.
    rig.p().SetTransition(QStringLiteral("FlyOut Down 30 0 None --- 10"));
    bool oldOverNew = false;
    rig.pacer.onSleep = [&] {
        // A fly-out entrance swaps the usual roles: the buffer carries the old green screen away
        // while the window beneath already shows the new red one.
        oldOverNew = oldOverNew || (rig.scene().Buffer().Visible() &&
                                    rig.scene().Buffer().Image().pixel(1, 1) == qRgb(0, 255, 0) &&
                                    rig.scene().Picture().pixel(1, 1) == qRgb(255, 0, 0));
    };
    rig.Show(QStringLiteral("Amazing grace\r\n"));
    // With transitions disabled this state must not occur at any pause, yet the checks that follow
    // still expect the new screen in place.
    QCOMPARE(oldOverNew, !disabled);
    QVERIFY(!rig.scene().Buffer().Visible());
    QCOMPARE(rig.scene().Picture().pixel(1, 1), qRgb(255, 0, 0));
    // The flight moves the buffer, so it has to be back at the origin for the next effect to start
    // from the right place.
    QCOMPARE(rig.scene().Buffer().Left(), 0);
    QCOMPARE(rig.scene().Buffer().Top(), 0);
}

QTEST_MAIN(TransitionsTest)
#include "tst_transitions.moc"
