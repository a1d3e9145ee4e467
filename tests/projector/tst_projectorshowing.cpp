/*
 * Runs named engine steps on a ProjectorRig and compares the ProjectorShowing value the engine
 * publishes before and after. describe() turns the value into a short text, so that a table row
 * can state the whole expected result, and a signal spy counts how often Changed was sent. The
 * remaining tests check where the song information and the message colours come from, and that the
 * window has painted by the time an engine call returns.
 */
#include "projector/ColorNumber.h"
#include "projector/ProjectorShowingPublisher.h"
#include "tests/projector/EngineSteps.h"
#include "tests/projector/ProjectorRig.h"
#include "tests/support/Waits.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

// What the engine shows, as the one value it publishes: how each call
// changes it, and that each call sends at most one change.
namespace {
// Operations are step names separated by spaces, carried out in order on the rig's engine with the
// rig's song as it stands at that moment.
void run(ProjectorRig& rig, const QString& operations) {
    RunEngineSteps(rig.p(), operations, rig.song);
}

// The fields of the value that differ from a new engine's, and how many
// screens and pictures went up since `from`.
QString describe(const ProjectorShowing& s, const ProjectorShowing& from) {
    // Words are added in a fixed order, the order of the checks below, and the expected texts in
    // the table must follow it exactly.
    QStringList out;
    const auto flag = [&out](const char* name, bool on) {
        if (on)
            out << QLatin1String(name);
    };
    flag("image", s.ShowingImage);
    flag("cross", s.ShowingCross);
    flag("slide", s.ShowingSlide);
    flag("bible", s.ShowingBibleVerse);
    flag("spont", s.ShowingSpontaneousText);
    flag("frozen", s.Frozen);
    flag("cleared", s.Cleared);
    flag("words", s.WordsCleared);
    if (s.CurrentPiece != 0)
        out << QStringLiteral("piece=%1").arg(s.CurrentPiece);
    // First and last are described by their absence, so a text with a single screen adds neither
    // word and a middle screen adds both.
    flag("notfirst", !s.FirstPiece);
    flag("notlast", !s.LastPiece);
    // Trimmed, so line breaks around a screen's text do not have to appear in the table.
    if (!s.DisplayText.isEmpty())
        out << QStringLiteral("text=%1").arg(s.DisplayText.trimmed());
    flag("info", s.ShowingSongInfo);
    flag("infoOnProjector", s.SongInfoOnProjector);
    // The counters are running totals, so only the difference is described: from 2 to 3 reads
    // "up=1", and no change adds nothing.
    if (s.ScreensPutUp != from.ScreensPutUp)
        out << QStringLiteral("up=%1").arg(s.ScreensPutUp - from.ScreensPutUp);
    if (s.PicturesPutUp != from.PicturesPutUp)
        out << QStringLiteral("pictures=%1").arg(s.PicturesPutUp - from.PicturesPutUp);
    return out.join(QLatin1Char(' '));
}
// The area of the paints a widget gets.
class PaintWatch : public QObject {
public:
    // Sees the widget's events before the widget does. Qt drops the filter by itself when either
    // object is destroyed.
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false passes the event on, so the widget still paints; true would swallow the
        // paint being measured.
        return false;
    }
};
} // namespace

// The slots are declared here and found by QTest through the meta-object, each _data function
// feeding the test of the same name.
class ProjectorShowingTest : public QObject {
    Q_OBJECT
private slots:
    void eachCallSendsOnceWhenItChangesTheValue_data();
    void eachCallSendsOnceWhenItChangesTheValue();
    void songInformationComesWithTheRequest();
    void theMessageLineTakesTheColoursOfTheScreen_data();
    void theMessageLineTakesTheColoursOfTheScreen();
    void whatGoesUpIsPaintedAsTheCallEnds_data();
    void whatGoesUpIsPaintedAsTheCallEnds();
};

// "before" prepares the engine, "operation" is the step under test, "sent" the number of signals
// it may cause and "after" the described result. Counts such as up=1 cover the operation alone.
void ProjectorShowingTest::eachCallSendsOnceWhenItChangesTheValue_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("after");
    QTest::newRow("update") << ""
                            << "Update" << 1 << "piece=1 notlast text=a up=1";
    // The text and flags come out the same, but a screen went up again, and that count is part of
    // the value, so a change is still sent.
    QTest::newRow("update again") << "Update"
                                  << "Update" << 1 << "piece=1 notlast text=a up=1";
    QTest::newRow("update with the lines")
        << ""
        << "UpdateInfo" << 1 << "piece=1 notlast text=a info infoOnProjector up=1";
    QTest::newRow("passage") << "Image"
                             << "Bible" << 1 << "bible piece=1 notlast text=a up=1";
    QTest::newRow("song after a passage") << "Bible"
                                          << "Update" << 1 << "piece=1 notlast text=a up=1";
    QTest::newRow("spontaneous after a passage") << "Bible"
                                                 << "Spont" << 1 << "spont piece=1 text=x up=1";
    QTest::newRow("next") << "Update"
                          << "Next" << 1 << "piece=2 notfirst notlast text=b up=1";
    QTest::newRow("next to the last") << "Update Next"
                                      << "Next" << 1 << "piece=3 notfirst text=c up=1";
    // Paging beyond either end leaves the value as it was and must send nothing.
    QTest::newRow("next past the last") << "Update Next Next"
                                        << "Next" << 0 << "piece=3 notfirst text=c";
    QTest::newRow("previous") << "Update Next"
                              << "Prev" << 1 << "piece=1 notlast text=a up=1";
    QTest::newRow("previous before the first") << "Update"
                                               << "Prev" << 0 << "piece=1 notlast text=a";
    QTest::newRow("freeze") << "Update"
                            << "Freeze" << 1 << "frozen piece=1 notlast text=a";
    QTest::newRow("freeze twice") << "Update Freeze"
                                  << "Freeze" << 0 << "frozen piece=1 notlast text=a";
    // While frozen, the piece moves on to 2 but the text stays "a", which is what the projector
    // still shows. The next row unfreezes from here, and only then does "b" go up.
    QTest::newRow("next while frozen") << "Update Freeze"
                                       << "Next" << 1 << "frozen piece=2 notfirst notlast text=a";
    QTest::newRow("unfreeze puts the current screen up")
        << "Update Freeze Next"
        << "Unfreeze" << 1 << "piece=2 notfirst notlast text=b up=1";
    // A clear made while frozen outlasts the freeze: unfreezing puts no screen up and the
    // projector stays cleared.
    QTest::newRow("unfreeze after a clear") << "Update Freeze Clear"
                                            << "Unfreeze" << 1 << "cleared piece=1 notlast text=a";
    QTest::newRow("clear") << "Update"
                           << "Clear" << 1 << "cleared piece=1 notlast text=a up=1";
    QTest::newRow("clear again") << "Update Clear"
                                 << "Clear" << 1 << "cleared piece=1 notlast text=a up=1";
    QTest::newRow("clear ends a passage") << "Bible"
                                          << "Clear" << 1 << "cleared piece=1 notlast text=a up=1";
    QTest::newRow("clear words") << "Update"
                                 << "Words" << 1 << "cleared words piece=1 notlast text=a up=1";
    // Clearing the words gets through a freeze: a screen goes up, yet the engine remains frozen.
    QTest::newRow("clear words while frozen")
        << "Update Freeze"
        << "Words" << 1 << "frozen cleared words piece=1 notlast text=a up=1";
    QTest::newRow("display piece") << "Update Clear"
                                   << "Display" << 1 << "piece=1 notlast text=a up=1";
    // A picture counts under pictures, not under up. It takes the song lines off the projector,
    // while the request to show them stays on.
    QTest::newRow("picture") << "UpdateInfo"
                             << "Image" << 1 << "image piece=1 notlast text=a info pictures=1";
    QTest::newRow("the same picture again") << "Image"
                                            << "Image" << 1 << "image pictures=1";
    // The refused text must not disturb what is there: still piece 2 with text "b", and no signal.
    QTest::newRow("a text too long changes nothing")
        << "Update Next"
        << "Huge" << 0 << "piece=2 notfirst notlast text=b";
    // Asking for the lines while freezing records the wish only; they are on the projector once an
    // unfreeze has put the screen up, as the next row expects.
    QTest::newRow("freeze with the lines")
        << "Update"
        << "FreezeInfo" << 1 << "frozen piece=1 notlast text=a info";
    QTest::newRow("unfreeze with the lines") << "Update Freeze Next"
                                             << "UnfreezeInfo" << 1
                                             << "piece=2 notfirst notlast text=b info "
                                                "infoOnProjector up=1";
    QTest::newRow("song loaded") << "Update"
                                 << "Loaded" << 1 << "piece=1 text=a";
    QTest::newRow("song loaded keeps a passage") << "Bible"
                                                 << "Loaded" << 1 << "bible piece=1 text=a";
    QTest::newRow("song loaded ending a passage") << "Bible"
                                                  << "LoadedPassageEnds" << 1 << "piece=1 text=a";
    // The reverse of the row that freezes with the lines: the wish is gone, but the lines already
    // on the projector remain until something else goes up.
    QTest::newRow("song closed") << "UpdateInfo"
                                 << "Closed" << 1 << "piece=1 notlast text=a infoOnProjector";
    QTest::newRow("the text paged again as what shows")
        << "Bible"
        << "Reshow" << 1 << "bible piece=1 notlast text=a up=1";
}

void ProjectorShowingTest::eachCallSendsOnceWhenItChangesTheValue() {
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(int, sent);
    QFETCH(QString, after);
    ProjectorRig rig;
    run(rig, before);
    // A copy taken after the preparing steps; describe() subtracts its counters, so screens put up
    // by "before" do not count.
    const ProjectorShowing from = rig.p().Showing();
    // Created after the preparing steps, so their signals stay out of the count.
    QSignalSpy spy(&rig.p().Publisher(), &ProjectorShowingPublisher::Changed);
    // Each observer is handed the value the engine holds when it is told.
    int mismatches = 0;
    // The comparison runs while the signal is being sent. It would catch an engine that tells
    // observers first and updates its own value afterwards.
    QObject::connect(&rig.p().Publisher(), &ProjectorShowingPublisher::Changed,
                     [&](const ProjectorShowing& now) {
                         if (!(now == rig.p().Showing()))
                             ++mismatches;
                     });
    run(rig, operation);
    QCOMPARE(spy.count(), sent);
    QCOMPARE(mismatches, 0);
    QCOMPARE(describe(rig.p().Showing(), from), after);
    // Guards last(), which must not be called on an empty spy. Where something was sent, the value
    // carried by the signal has to match the engine's.
    if (sent > 0)
        QCOMPARE(describe(spy.last().at(0).value<ProjectorShowing>(), from), after);
}

// The lines are built from the song the request brought, at every drawing of
// its text, until the next request brings another.
void ProjectorShowingTest::songInformationComesWithTheRequest() {
    ProjectorRig rig;
    rig.song.SongName = QStringLiteral("Amazing Grace");
    run(rig, "UpdateInfo");
    QCOMPARE(rig.scene().Title().Caption(), QStringLiteral("Amazing Grace"));
    QCOMPARE(rig.p().Song().SongName, QStringLiteral("Amazing Grace"));
    rig.p().NextPiece(true);
    QCOMPARE(rig.scene().Title().Caption(), QStringLiteral("Amazing Grace"));

    // Changes the rig's song without a new request. The title must keep the old name on the next
    // page, so the engine cannot be reading the caller's song at each drawing.
    rig.song.SongName = QStringLiteral("Renamed in the editor");
    rig.p().NextPiece(true);
    QCOMPARE(rig.scene().Title().Caption(), QStringLiteral("Amazing Grace"));
    run(rig, "UpdateInfo");
    QCOMPARE(rig.scene().Title().Caption(), QStringLiteral("Renamed in the editor"));
    QCOMPARE(rig.p().Song().SongName, QStringLiteral("Renamed in the editor"));
}

// "verse" tells which colours are expected. The row with a song after a passage makes sure that
// the verse colours do not linger.
void ProjectorShowingTest::theMessageLineTakesTheColoursOfTheScreen_data() {
    QTest::addColumn<QString>("operations");
    QTest::addColumn<bool>("verse");
    QTest::newRow("a song's screen") << "Update" << false;
    QTest::newRow("a passage's screen") << "Bible" << true;
    QTest::newRow("a song after a passage") << "Bible Update" << false;
    QTest::newRow("a passage paged on") << "Bible Next" << true;
}

// The console's copy of the message line takes its colours from the value.
void ProjectorShowingTest::theMessageLineTakesTheColoursOfTheScreen() {
    QFETCH(QString, operations);
    QFETCH(bool, verse);
    ProjectorRig rig;
    // The lowest byte of these numbers is red: 0x0000FF is expected as Qt::red and 0xFF0000 as
    // Qt::blue. Two different colours also show up a swap of text and background.
    rig.o().Look.SongNameForeColor = 0x0000FF;
    rig.o().Look.SongNameBackColor = 0xFF0000;
    QSignalSpy spy(&rig.p().Publisher(), &ProjectorShowingPublisher::Changed);
    run(rig, operations);
    const VerseLook look = rig.p().CurrentVerseLook();
    const QColor fore = verse ? ColorFromNumber(look.TextColor) : QColor(Qt::red);
    const QColor back = verse ? ColorFromNumber(look.BackgroundColor) : QColor(Qt::blue);
    // Takes the last signal, since rows with two operations send one for each and only the final
    // screen matters.
    QCOMPARE(spy.last().at(0).value<ProjectorShowing>().MessageFore, fore);
    QCOMPARE(spy.last().at(0).value<ProjectorShowing>().MessageBack, back);
}

// The two members defined below still run: QTest finds the slots through the class declaration,
// wherever their bodies stand.
QTEST_MAIN(ProjectorShowingTest)
#include "tst_projectorshowing.moc"

void ProjectorShowingTest::whatGoesUpIsPaintedAsTheCallEnds_data() {
    // "painted" is false only for the page turned while frozen, which changes the engine's piece
    // but not the projector.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("painted");
    QTest::newRow("a song's screen") << ""
                                     << "Update" << true;
    QTest::newRow("the next page") << "Update"
                                   << "Next" << true;
    QTest::newRow("a picture") << "Update"
                               << "Picture" << true;
    QTest::newRow("a clear") << "Update"
                             << "Clear" << true;
    QTest::newRow("the words cleared") << "Update"
                                       << "Words" << true;
    QTest::newRow("an unfreeze") << "Update Freeze Next"
                                 << "Unfreeze" << true;
    QTest::newRow("a frozen projector") << "Update Freeze"
                                        << "Next" << false;
}

// The rest of the operator's step (the console's repaint, the pages composed
// ahead) comes after the projector window has painted what went up, not
// before it: the window paints as the engine's call ends, not at the next
// turn of events.
void ProjectorShowingTest::whatGoesUpIsPaintedAsTheCallEnds() {
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(bool, painted);
    ProjectorRig rig(640, 480, true);
    rig.o().Misc.TransitionsEnabled = false;
    rig.Hand();
    // A window that is not yet exposed gets no paint events, so the test waits for it before
    // measuring.
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window(), EventTimeoutMs));
    run(rig, before);
    // Delivers paints still pending from the preparing steps, so they are not credited to the
    // operation.
    QCoreApplication::processEvents();
    PaintWatch watch(rig.window());
    if (operation == "Picture") {
        // As a picture is put up: drawn whole, then told.
        rig.scene().Picture().fill(Qt::red);
        rig.scene().Changed();
        rig.p().PictureShown(clsProjector::Picture::Image);
    } else {
        run(rig, operation);
    }
    // No event processing happens between the operation and this check, on purpose: a paint that
    // was only scheduled would not have arrived, so a non-empty region means the window painted
    // within the call.
    QCOMPARE(!watch.painted.isEmpty(), painted);
}
