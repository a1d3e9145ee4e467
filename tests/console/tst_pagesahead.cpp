#include "tests/console/ConsoleRig.h"
#include "tests/support/Waits.h"

#include "projector/PageCache.h"
#include "projector/ProjectorScene.h"
#include "songs/clsQue.h"

#include <QTest>
#include <chrono>

using L = SongFileLayout;

namespace {
constexpr auto Patience = std::chrono::milliseconds(EventTimeoutMs);

// Amazing Grace plays "Verse 1", "Chorus 1", "Verse 2"; Verse 2 has three
// pages. Abide with Me has two verses and the default play order.
class AheadRig : public LiveConsoleRig {
public:
    explicit AheadRig(const QString& showInfoOn) {
        clsQue::Instance().Clear();
        EditSong(SongFile(), QStringLiteral("Amazing Grace"),
                 {{L::Verse(1), "a1 line\r\nanother line"},
                  {L::Verse(2), "b1\r\n/\r\nb2\r\n/\r\nb3"},
                  {L::Chorus(1), "c1 refrain"},
                  {L::PlayOrder, "Verse 1\r\nChorus 1\r\nVerse 2\r\n"},
                  {L::ShowInfoOn, showInfoOn}});
        EditSong(SongFile(), QStringLiteral("Abide with Me"),
                 {{L::Verse(1), "x1"},
                  {L::Verse(2), "x2"},
                  {L::Verse(3), ""},
                  {L::Verse(4), ""},
                  {L::Verse(5), ""},
                  {L::PlayOrder, ""},
                  {L::ShowInfoOn, showInfoOn}});
        // The built-in look names a background picture the engine has not
        // read here: such pages keep what the image held and are never
        // composed ahead. The engine's own tests cover pictures.
        clsOptions::Instance().Look.UseBackgroundImage = false;
        Open();
    }
    ~AheadRig() {
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
    }
    clsProjector& Engine() const { return console->Engine(); }
    PageCache& Pages() const { return Engine().Pages(); }

    void Step(const QString& op) {
        if (op == u">>")
            console->cmdNextFull_Click();
        else if (op == u"<<")
            console->cmdPrevFull_Click();
        else if (op == u">")
            console->cmdNextSub_Click();
        else if (op == u"<")
            console->cmdPrevSub_Click();
        else if (op == u"Abide")
            OpenSong(QStringLiteral("Abide with Me"));
        else
            QFAIL(qPrintable("unknown step " + op));
    }
};
} // namespace

// The pages the console names after each step are those its next steps ask
// for: each step of a service takes its page from the engine's cache, and
// the page is the one the engine composes itself.
class tst_PagesAhead : public QObject {
    Q_OBJECT
private slots:
    void stepsTakeThePagesNamed_data() {
        QTest::addColumn<QString>("showInfoOn");
        QTest::addColumn<bool>("queue");
        QTest::addColumn<QString>("steps");
        // Each step but a song opened from the song list is taken from the
        // cache; in a queue, ">>" past the last part crosses into the next
        // song.
        const QString service = QStringLiteral(">> >> >> > > < < << << >> Abide >> >>");
        const QString queued = QStringLiteral(">> >> >> > > >> >>");
        for (const char* info : {"None", "First", "All", "Verse 2"}) {
            QTest::addRow("%s", info) << QString::fromLatin1(info) << false << service;
            QTest::addRow("queue, %s", info) << QString::fromLatin1(info) << true << queued;
        }
    }
    void stepsTakeThePagesNamed() {
        QFETCH(QString, showInfoOn);
        QFETCH(bool, queue);
        QFETCH(QString, steps);
        AheadRig rig(showInfoOn);
        if (queue)
            rig.QueueSongs({QStringLiteral("Amazing Grace"), QStringLiteral("Abide with Me")});
        else
            rig.OpenSong(QStringLiteral("Amazing Grace"));
        clsProjector& p = rig.Engine();
        if (p.Scene().Width() <= 0)
            QSKIP("the engine has no projector picture here");
        for (const QString& op : steps.split(QLatin1Char(' '))) {
            QVERIFY(rig.Pages().WaitUntilIdle(Patience));
            const int hits = rig.Pages().Hits();
            const int waits = rig.Pages().Waits();
            const int sketches = rig.Pages().SketchHits();
            // The mini view's box comes with the first page drawn in it: no
            // sketch of that one was drawn ahead.
            const bool sketchAhead = p.Scene().MiniView() != nullptr;
            const int putUp = p.Showing().ScreensPutUp;
            rig.Step(op);
            if (op == u"Abide")
                continue;
            QCOMPARE(p.Showing().ScreensPutUp, putUp + 1);
            // Taken with its mini view sketch, and composed before the step
            // came.
            QVERIFY2(rig.Pages().Hits() == hits + 1 && rig.Pages().Waits() == waits &&
                         rig.Pages().SketchHits() == sketches + (sketchAhead ? 1 : 0),
                     qPrintable(QStringLiteral("step %1 to \"%2\" was not taken from the cache")
                                    .arg(op, p.CurrentText().trimmed())));
            // The same page composed afresh by the engine: the cache emptied,
            // the step's page put up again as it shows.
            const QImage taken = p.Scene().Picture().copy();
            rig.Pages().Clear();
            p.DisplayPiece(p.ShowingSongInfo(), false);
            QVERIFY2(p.Scene().Picture() == taken,
                     qPrintable(QStringLiteral("step %1 to \"%2\" differs from its composition")
                                    .arg(op, p.CurrentText().trimmed())));
            rig.console->ForecastPages();
        }
    }
};

QTEST_MAIN(tst_PagesAhead)
#include "tst_pagesahead.moc"
