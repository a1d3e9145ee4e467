/*
 * Drives the projector engine through sequences of calls and checks its state: flags, paging, the
 * current and displayed text, and the frame width. Each test builds its own engine from the shared
 * options and the fake monitors. The flag table is worked by two helpers: run() turns a string of
 * operation names into engine calls, and flags() turns the resulting state back into a string for
 * comparison. The walking tests attach a console that counts mini view changes, which separates
 * what the operator sees from what the projector shows. Options have to be set before the engine
 * is built from them.
 */
#include "projector/ProjectorSettingsLink.h"
#include "projector/VerseLookSource.h"
#include "projector/clsProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/TextRequest.h"

#include "tests/support/TestHome.h"

#include <QTest>

// The engine's flags and its stepping through the screens, without drawing.
namespace {
// Puts a line end between the lines but none after the last: numbered(2) gives "1\r\n2". The
// screens expected below do end in one, because the engine closes each line it pages.
QString numbered(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString::number(i);
    return lines.join(QStringLiteral("\r\n"));
}

// Runs a list of the engine's procedures, such as "Image Freeze=1 Passage":
// a picture shown, a passage paged ("Verses") or paged on ("Passage"), a
// spontaneous text, a clear at once or of the words, the song information
// choice on a one-screen text ("Info"), freezing (with the song information
// when =1), a song loaded (a passage ends when =1) or closed, the text
// paged again as the console pages what shows ("Reshow", with the song
// information when =1), and a screen put up.
void run(clsProjector& p, const QString& operations) {
    // Skipping empty parts lets an empty list or doubled spaces run as no operation at all.
    for (const QString& op : operations.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The part after "=" is optional: "Freeze=1" gives v true, while "Freeze" and "Freeze=0"
        // both give false.
        const QStringList f = op.split(QLatin1Char('='));
        const bool v = f.size() > 1 && f[1].toInt() != 0;
        using K = ProjectionRequest::Kind;
        // A failed QVERIFY or QFAIL in this chain returns from run() alone. The calling test has a
        // failure recorded but goes on to its own comparison.
        if (f[0] == "Image")
            p.PictureShown(clsProjector::Picture::Image);
        else if (f[0] == "Cross")
            p.PictureShown(clsProjector::Picture::Cross);
        else if (f[0] == "Slide")
            p.PictureShown(clsProjector::Picture::Slide);
        else if (f[0] == "Passage")
            p.PageAsPassage();
        else if (f[0] == "Verses")
            QVERIFY(p.Update(TextRequest(QStringLiteral("v"), false, K::BibleVerse)));
        else if (f[0] == "Spont")
            QVERIFY(p.Update(TextRequest(QStringLiteral("s"), false, K::SpontaneousText)));
        else if (f[0] == "Clear")
            p.Clear(true);
        else if (f[0] == "ClearWords")
            p.ClearWords();
        else if (f[0] == "Info")
            p.NextPiece(true); // one screen: nothing to step to
        else if (f[0] == "Freeze")
            p.Freeze(v);
        else if (f[0] == "SongLoaded")
            p.SongLoaded(v);
        else if (f[0] == "SongClosed")
            p.SongClosed();
        else if (f[0] == "Reshow")
            QVERIFY(p.Update(
                TextRequest(QStringLiteral("r"), v, ProjectionRequest::KindShowing(p.Showing()))));
        else if (f[0] == "Display")
            p.DisplayPiece(true, false);
        else
            QFAIL(qPrintable("unknown operation " + op));
    }
}

// The flags that are not 0, in a fixed order.
QString flags(const clsProjector& p) {
    // The order of the add() calls is the order the "after" column must use, since flagRules()
    // compares whole strings. A new flag needs its place here and in the rows where it is set.
    QStringList out;
    // Leaving out zeros keeps the rows short: a fresh engine gives the empty string, which
    // construction() relies on.
    const auto add = [&out](const char* name, int v) {
        if (v != 0)
            out << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(v);
    };
    add("Image", p.ShowingImage());
    add("Cross", p.ShowingCross());
    add("Slide", p.ShowingSlide());
    add("Bible", p.ShowingBibleVerse());
    add("Spont", p.ShowingSpontaneousText());
    add("Cleared", p.Cleared());
    add("Words", p.WordsCleared());
    add("Frozen", p.Frozen());
    add("SongInfo", p.ShowingSongInfo());
    return out.join(QLatin1Char(' '));
}
} // namespace

// The options and monitors are shared members, while engines are locals of the tests, so no engine
// state passes from one row to the next.
class ProjectorStateTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so settings made by
    // construction() do not reach the tests after it.
    void init() { options = TestOptions(); }
    void construction();
    void flagRules_data();
    void flagRules();
    void emptyText();
    void threeScreenWalk();
    void frozenStepsOnlyTheMiniView();
    void bibleLimits();
    void refusesHugeText();
    void frameWidth_data();
    void frameWidth();

private:
    // Declared before the options, so it is constructed ahead of them and destroyed after them.
    TestHome home{false};
    std::unique_ptr<clsOptions> options = TestOptions();
    FakeMonitors monitors;
};

// Checks what the engine takes over from the options, and its state before any text is paged.
void ProjectorStateTest::construction() {
    options->Set(&ProjectorLook::TopDown, true);
    options->Set(&ProjectorLook::ProjectorDisplay, 3);
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    QCOMPARE(p.TopDown(), true);
    QCOMPARE(p.ProjectorMonitorNumber(), qint16(3));
    QCOMPARE(flags(p), QString());
    // With nothing paged the engine counts as being on the first and the last piece at once,
    // although the current piece is 0. After an empty text it is 1, see emptyText().
    QVERIFY(p.FirstPiece());
    QVERIFY(p.LastPiece());
    QCOMPARE(p.CurrentPiece(), qint16(0));
    QCOMPARE(p.CurrentText(), QString());
    QVERIFY(!p.InitializedSuccessfuly());
    // The frame width follows from the monitor's width, which is still 0 here; frameWidth() covers
    // other widths.
    QCOMPARE(p.FrameWidth(), qint16(0));
    QCOMPARE(p.ProjectorMonitor()->Width(), 0);
}

// Each row brings a new engine into a state with "before", runs one operation and names the flags
// left over. "SongInfo=0" may be written out to stress that the flag went off; flagRules() strips
// it.
void ProjectorStateTest::flagRules_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("after");
    // Freezing and the song information are independent of what is shown, so both outlast the
    // change from picture to passage.
    QTest::newRow("passage clears the others") << "Image Freeze=1"
                                               << "Passage"
                                               << "Bible=1 Frozen=1 SongInfo=1";
    QTest::newRow("passage clears the clear marks") << "Spont ClearWords Info"
                                                    << "Passage"
                                                    << "Bible=1 SongInfo=1";
    // ClearWords sets both Cleared and Words. Loading a song takes away Bible and leaves these two
    // marks standing.
    QTest::newRow("a song ends a passage, nothing else") << "Verses ClearWords"
                                                         << "SongLoaded=1"
                                                         << "Cleared=1 Words=1";
    QTest::newRow("a song from the list keeps a passage") << "Verses ClearWords"
                                                          << "SongLoaded=0"
                                                          << "Bible=1 Cleared=1 Words=1";
    QTest::newRow("a song closed takes the song information away") << "Spont ClearWords Info"
                                                                   << "SongClosed"
                                                                   << "Spont=1 Cleared=1 Words=1";
    // A picture replaces the text and also lifts both clear marks, since something is showing
    // again.
    QTest::newRow("image") << "Spont ClearWords"
                           << "Image"
                           << "Image=1";
    QTest::newRow("cross") << "Image"
                           << "Cross"
                           << "Cross=1";
    QTest::newRow("slide") << "Cross"
                           << "Slide"
                           << "Slide=1";
    QTest::newRow("passage after a slide") << "Slide"
                                           << "Passage"
                                           << "Bible=1";
    QTest::newRow("spontaneous") << "Verses ClearWords"
                                 << "Spont"
                                 << "Spont=1";
    // Reshow asks KindShowing() for the kind that fits the present state, so the passage is paged
    // again as a passage and not as a song.
    QTest::newRow("paged again keeps a passage") << "Verses ClearWords Info"
                                                 << "Reshow=0"
                                                 << "Bible=1 SongInfo=0";
    QTest::newRow("paged again keeps spontaneous text") << "Spont ClearWords Info"
                                                        << "Reshow=0"
                                                        << "Spont=1 SongInfo=0";
    QTest::newRow("paged again forgets a picture") << "Image Info"
                                                   << "Reshow=0"
                                                   << "SongInfo=0";
    // Unfrozen, as in the spontaneous text row above, paging again drops both Cleared and Words.
    // Frozen, Words stays because the projector's own picture has not changed.
    QTest::newRow("paged again while frozen: the frozen words stay cleared")
        << "Spont ClearWords Freeze Info"
        << "Reshow=1"
        << "Spont=1 Words=1 Frozen=1 SongInfo=1";
    // The first argument of DisplayPiece() is true in run(), which is where SongInfo=1 comes from.
    QTest::newRow("display piece forgets a slide") << "Slide"
                                                   << "Display"
                                                   << "SongInfo=1";
    QTest::newRow("display piece keeps a passage") << "Verses ClearWords"
                                                   << "Display"
                                                   << "Bible=1 SongInfo=1";
    // A full clear sets Cleared without Words, unlike ClearWords, and leaves the song information
    // choice alone.
    QTest::newRow("a clear ends a passage") << "Verses Info"
                                            << "Clear"
                                            << "Cleared=1 SongInfo=1";
}

void ProjectorStateTest::flagRules() {
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(QString, after);
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    run(p, before);
    run(p, operation);
    // Removing "SongInfo=0" can leave a blank at the end, as in "Bible=1 ", which simplified()
    // trims. A row holding nothing else becomes the empty string.
    QCOMPARE(flags(p), after.remove(QStringLiteral("SongInfo=0")).simplified());
}

// An empty text is accepted, not refused: it gives no screens, yet the current piece is 1 and
// counts as both first and last.
void ProjectorStateTest::emptyText() {
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    QVERIFY(p.Update(TextRequest(QString(), true)));
    QCOMPARE(p.ScreenCount(), 0);
    QCOMPARE(p.CurrentPiece(), qint16(1));
    QVERIFY(p.FirstPiece());
    QVERIFY(p.LastPiece());
    QCOMPARE(p.CurrentText(), QString());
    // There is nowhere to step to, but the call still takes over its song information choice, here
    // off after the request asked for it.
    p.NextPiece(false);
    QCOMPARE(p.CurrentPiece(), qint16(1));
    QVERIFY(!p.ShowingSongInfo());
}

// Walks forward past the last screen and back past the first, checking that a step at either end
// moves nothing.
void ProjectorStateTest::threeScreenWalk() {
    // Declared before the engine, so it is destroyed after the engine that was given its address.
    FakeConsole console;
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    QVERIFY(p.Update(TextRequest(numbered(12)))); // 4 + 4 + 4
    QCOMPARE(p.ScreenCount(), 3);
    // Update() puts the first screen up by itself: one mini view change and one screen before any
    // step is taken.
    QCOMPARE(console.miniViewChanges, 1);
    QCOMPARE(p.Showing().ScreensPutUp, quint64(1));
    QCOMPARE(p.DisplayText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
    QCOMPARE(p.TitleAuthorFrameStyle(), QStringLiteral("Box"));

    struct Step {
        bool next;
        int piece;
        bool first;
        bool last;
        bool moved;
    };
    // Starting on piece 1, the walk goes 2, 3, 3, 2, 1, 1. The repeated 3 and 1 are the steps
    // against the ends, with moved false.
    const Step walk[] = {{true, 2, false, false, true}, {true, 3, false, true, true},
                         {true, 3, false, true, false}, {false, 2, false, false, true},
                         {false, 1, true, false, true}, {false, 1, true, false, false}};
    bool info = false;
    for (const Step& step : walk) {
        // A clear at once, without a mini view, changes nothing it counts.
        p.Clear(true);
        // Read after the clear, so that the difference checked below belongs to the step alone.
        const int changes = console.miniViewChanges;
        // Alternating the choice shows that a step takes it over even when it cannot move.
        info = !info;
        step.next ? p.NextPiece(info) : p.PreviousPiece(info);
        QCOMPARE(p.CurrentPiece(), qint16(step.piece));
        QCOMPARE(p.FirstPiece(), step.first);
        QCOMPARE(p.LastPiece(), step.last);
        QCOMPARE(p.ShowingSongInfo(), info);
        // Cleared doubles as a sign of movement: putting up another screen lifts the clear made
        // above, a step against an end leaves it.
        QCOMPARE(p.Cleared(), !step.moved);
        QCOMPARE(console.miniViewChanges, changes + (step.moved ? 1 : 0));
        if (step.moved)
            QCOMPARE(p.DisplayText(), p.CurrentText());
    }
    QCOMPARE(p.CurrentText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
}

// While frozen, a step changes the current piece and the mini view, but the displayed text stays
// with the screen that was up when the freeze began.
void ProjectorStateTest::frozenStepsOnlyTheMiniView() {
    FakeConsole console;
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    QVERIFY(p.Update(TextRequest(numbered(8))));
    p.Freeze();
    p.Clear(true);
    p.NextPiece(false);
    QCOMPARE(p.CurrentPiece(), qint16(2));
    QVERIFY(!p.Cleared());
    // One change comes from Update() and one from the step.
    QCOMPARE(console.miniViewChanges, 2);
    // The projector still shows the first screen.
    QCOMPARE(p.DisplayText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
    QCOMPARE(p.CurrentText(), QStringLiteral("5\r\n6\r\n7\r\n8\r\n"));
}

// A passage takes its lines per screen from the verse look source, a song from the options, even
// with the source still attached.
void ProjectorStateTest::bibleLimits() {
    struct Verses : VerseLookSource {
        VerseLook CurrentVerseLook() const override {
            VerseLook look;
            look.LinesPerPage = 5;
            return look;
        }
    } verses;
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetVerseLookSource(&verses);
    // Filling screens to the limit would split 11 lines as 5 + 5 + 1; the engine evens out the
    // rest to 3 + 3.
    QVERIFY(p.Update(TextRequest(numbered(11), false, ProjectionRequest::Kind::BibleVerse)));
    QCOMPARE(p.ScreenCount(), 3); // 5 + 3 + 3
    QCOMPARE(p.CurrentText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n"));
    QVERIFY(p.Update(TextRequest(numbered(11))));
    QCOMPARE(p.ScreenCount(), 3); // 4 + 4 + 3
    QCOMPARE(p.CurrentText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
}

// A refused text must leave everything as it was: the two screens of the earlier text, the
// position on the second, and the picture being shown.
void ProjectorStateTest::refusesHugeText() {
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    QVERIFY(p.Update(TextRequest(numbered(8))));
    p.NextPiece(false);
    p.PictureShown(clsProjector::Picture::Image);
    QVERIFY(!p.Update(TextRequest(numbered(10001), true)));
    QCOMPARE(p.ScreenCount(), 2);
    QCOMPARE(p.CurrentPiece(), qint16(2));
    QCOMPARE(p.ShowingImage(), true);
    QVERIFY(p.LastPiece());
}

// The expected widths are the monitor width divided by 128 and rounded: 800 gives 6.25 and so 6,
// 1366 gives 10.67 and so 11. A tie goes to the even number, so 12.5 becomes 12.
void ProjectorStateTest::frameWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("frame");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("640") << 640 << 5;
    QTest::newRow("800") << 800 << 6;
    QTest::newRow("1024") << 1024 << 8;
    QTest::newRow("1280") << 1280 << 10;
    QTest::newRow("1366") << 1366 << 11;
    QTest::newRow("1600 (12.5 to even)") << 1600 << 12;
    QTest::newRow("1920") << 1920 << 15;
}

void ProjectorStateTest::frameWidth() {
    QFETCH(int, width);
    QFETCH(int, frame);
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    // The width is set after the engine was built, so FrameWidth() has to work from the monitor's
    // present width.
    p.ProjectorMonitor()->SetWidth(width);
    QCOMPARE(p.FrameWidth(), qint16(frame));
}

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(ProjectorStateTest)
#include "tst_projectorstate.moc"
