#include "tests/console/ConsoleRig.h"
#include "tests/support/Waits.h"

#include "console/MiniViewCommands.h"
#include "live/LiveOutput.h"
#include "projector/ColorNumber.h"
#include "projector/FittedPicture.h"
#include "projector/PageCache.h"
#include "projector/PictureCache.h"
#include "projector/ProjectionRequest.h"
#include "projector/ProjectorScene.h"
#include "projector/ProjectorShowingPublisher.h"
#include "settings/Transition.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"

#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <mutex>
#include <optional>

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
    // A queue of the two songs with a camera's picture between them,
    // opened at the first song.
    QString QueueWithPicture(const QTemporaryDir& dir) {
        const QString path = Photo(dir, QStringLiteral("photo.jpg"));
        clsQue que;
        que.SetFileName(home.File(QStringLiteral("data/Pictures.que")));
        que.SetSongFilename(SongFile());
        const auto id = [this](const char* title) {
            return Songs().RecordIds().value(Songs().Titles().indexOf(QLatin1String(title)));
        };
        que.AddItem(QStringLiteral("Amazing Grace"), id("Amazing Grace"));
        que.AddItem(QStringLiteral("Photo"), QueItemCode::FileCode(QueItemCode::Picture, path));
        que.AddItem(QStringLiteral("Abide with Me"), id("Abide with Me"));
        if (!que.Save())
            qFatal("The queue file could not be written");
        console->OpenQueueFile(que.FileName());
        return path;
    }
    PageCache& Pages() const { return Engine().Pages(); }
    // A camera's picture, larger than the mini view.
    static QString Photo(const QTemporaryDir& dir, const QString& name) {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb((x / 3) % 256, (y / 2) % 256, (x ^ y) & 0xFF));
        const QString path = dir.filePath(name);
        photo.save(path, "JPEG", 90);
        return path;
    }
    // The projector's picture as drawn afresh from the file, nothing kept.
    QImage PictureDrawnAfresh(const QString& path) const {
        const QImage& shown = Engine().Scene().Picture();
        PictureCache::Shared().Clear();
        QImage fresh(shown.size(), shown.format());
        if (!PaintPictureOnImage(
                path, fresh, true,
                ColorFromNumber(clsOptions::Instance().Misc.ShowImageBackgroundColor)))
            return {};
        return fresh;
    }

    // A passage put up as the verse window's Project puts it up: no song,
    // the passage transition, the console told of its pages.
    void ProjectPassage() {
        QStringList lines{QStringLiteral("Psalms 23:1-6")};
        for (int verse = 1; verse <= 9; ++verse)
            lines << QStringLiteral("%1 The Lord is my shepherd; I shall not want.").arg(verse);
        ProjectionRequest request;
        request.TextKind = ProjectionRequest::Kind::BibleVerse;
        request.Text = lines.join(QStringLiteral("\r\n"));
        VerseConsole& link = console->Link();
        link.ClearCurrentSong();
        QVERIFY(LiveOutput::Of(Engine()).Show(
            request, Transition(clsOptions::Instance().Misc.TransitionBibleVerse)));
        link.SetDisplayedText(QStringLiteral("Bible verse"));
        link.NewTextShown(Engine().LastPiece());
    }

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
    void nextPictureDecodedAhead_data();
    void nextPictureDecodedAhead();
    void draggedPictureDecodedAhead_data();
    void draggedPictureDecodedAhead();
    void crossingPutsThePartUpBeforeReadingOn();
    void stepsTakeThePagesNamed_data() {
        QTest::addColumn<QString>("showInfoOn");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("steps");
        // Each step but a song opened from the song list is taken from the
        // cache; in a queue, ">>" past the last part crosses into the next
        // song.
        const QString service = QStringLiteral(">> >> >> > > < < << << >> Abide >> >>");
        const QString queued = QStringLiteral(">> >> >> > > >> >>");
        for (const char* info : {"None", "First", "All", "Verse 2"}) {
            QTest::addRow("%s", info) << QString::fromLatin1(info) << "song" << service;
            QTest::addRow("queue, %s", info) << QString::fromLatin1(info) << "queue" << queued;
        }
        // A passage of three pages, paged on and back from the console after
        // a song's page.
        QTest::addRow("passage") << "All"
                                 << "passage" << QStringLiteral("> > < <");
    }
    void stepsTakeThePagesNamed() {
        QFETCH(QString, showInfoOn);
        QFETCH(QString, start);
        QFETCH(QString, steps);
        AheadRig rig(showInfoOn);
        if (start == u"queue")
            rig.QueueSongs({QStringLiteral("Amazing Grace"), QStringLiteral("Abide with Me")});
        else
            rig.OpenSong(QStringLiteral("Amazing Grace"));
        clsProjector& p = rig.Engine();
        if (p.Scene().Width() <= 0)
            QSKIP("the engine has no projector picture here");
        // The passage's pages come and go with its transition, as on a
        // Sunday.
        const bool passage = start == u"passage";
        if (passage) {
            rig.console->cmdNextFull_Click();
            clsOptions::Instance().Misc.TransitionsEnabled = true;
            rig.console->Modes().TakeTick(ConsoleView::Mode::DisableTransitions, false);
            rig.ProjectPassage();
            QVERIFY(!p.LastPiece());
        }
        for (const QString& op : steps.split(QLatin1Char(' '))) {
            QVERIFY(rig.Pages().WaitUntilIdle(Patience));
            // Its exit draws over the picture from a blank buffer: both own
            // their pixels before the key, which would otherwise copy them.
            if (passage)
                QVERIFY(p.Scene().Picture().isDetached() &&
                        p.Scene().Buffer().Image().isDetached());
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

// The next queue item's picture is decoded ahead for the projector and the
// mini view: the step that shows it decodes nothing and puts up what it
// would have drawn itself; once the queue moves past it, it is let go.
void tst_PagesAhead::nextPictureDecodedAhead_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("passed") << false;
}

void tst_PagesAhead::nextPictureDecodedAhead() {
    QFETCH(bool, shown);
    AheadRig rig(QStringLiteral("None"));
    QTemporaryDir dir;
    PictureCache& cache = PictureCache::Shared();
    cache.Clear();
    const QString photo = rig.QueueWithPicture(dir);
    QCOMPARE(cache.AheadOf(photo), 2);
    LiveOutput& live = LiveOutput::Of(rig.Engine());
    QVERIFY(live.HoldsCanvas());
    const int decodes = cache.Decodes();
    if (!shown) {
        // Past the picture, to the last item: nothing of it is kept.
        rig.view.SelectQueueItem(3);
        rig.console->lstQueList_DBLClick();
        QCOMPARE(cache.AheadOf(photo), 0);
        QTRY_VERIFY_WITH_TIMEOUT((rig.console->ForecastPages(), !live.HoldsCanvas()),
                                 EventTimeoutMs);
        return;
    }
    // Decoded by the time the operator gets to it, it goes up without a
    // repaint of the console first (one for the hourglass over a wait).
    QTRY_VERIFY_WITH_TIMEOUT(FittedPictureDecoded(photo, live.Picture().size(), true),
                             EventTimeoutMs);
    const int paintsNow = rig.view.paintsNow;
    rig.console->cmdNextQue_Click();
    QCOMPARE(rig.view.QueueSelected(), 2);
    QCOMPARE(rig.view.paintsNow, paintsNow);
    QCOMPARE(cache.Decodes(), decodes);
    QCOMPARE(cache.AheadOf(photo), 0);
    QVERIFY(!live.HoldsCanvas());

    const QImage taken = rig.Engine().Scene().Picture().copy();
    QCOMPARE(taken, rig.PictureDrawnAfresh(photo));
}

// A picture dragged over the mini view is decoded ahead for the projector,
// before the queue's next picture: dropped, it is projected without being
// decoded again and as the drop would have drawn it; a drag that leaves, or
// that carries no picture, lets it go.
void tst_PagesAhead::draggedPictureDecodedAhead_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("dropped") << QStringLiteral("drop");
    QTest::newRow("left") << QStringLiteral("leave");
    QTest::newRow("text instead") << QStringLiteral("text");
}

void tst_PagesAhead::draggedPictureDecodedAhead() {
    QFETCH(QString, then);
    AheadRig rig(QStringLiteral("None"));
    QTemporaryDir dir;
    PictureCache& cache = PictureCache::Shared();
    cache.Clear();
    const QString next = rig.QueueWithPicture(dir);
    const QString dragged = AheadRig::Photo(dir, QStringLiteral("dragged.jpg"));
    MiniViewCommands& mini = rig.console->MiniView();
    mini.Picture1_OLEDragOver(QString(), {dragged});
    QCOMPARE(cache.AheadOf(dragged), 1);
    QCOMPARE(cache.AheadOf(next), 2);
    const int decodes = cache.Decodes();
    if (then == u"leave" || then == u"text") {
        if (then == u"leave")
            mini.Picture1_OLEDragOver(QString(), {});
        else
            mini.Picture1_OLEDragOver(QStringLiteral("Psalm 23"), {});
        QCOMPARE(cache.AheadOf(dragged), 0);
        QCOMPARE(cache.AheadOf(next), 2);
        return;
    }
    mini.Picture1_OLEDragDrop(QString(), {dragged});
    QCOMPARE(cache.Decodes(), decodes);
    QCOMPARE(cache.AheadOf(dragged), 0);
    QCOMPARE(cache.AheadOf(next), 2);
    const QImage taken = rig.Engine().Scene().Picture().copy();
    QCOMPARE(taken, rig.PictureDrawnAfresh(dragged));
}

// ">>" past the last part crosses into the next song and puts its first part
// up before the song after it is read and its first part composed ahead,
// which would hold the part back; the pages ahead name it once the step is
// over.
void tst_PagesAhead::crossingPutsThePartUpBeforeReadingOn() {
    AheadRig rig(QStringLiteral("None"));
    rig.QueueSongs({QStringLiteral("Abide with Me"), QStringLiteral("Amazing Grace"),
                    QStringLiteral("Abide with Me")});
    clsProjector& p = rig.Engine();
    if (p.Scene().Width() <= 0)
        QSKIP("the engine has no projector picture here");
    rig.Step(QStringLiteral(">>"));
    rig.Step(QStringLiteral(">>"));
    QCOMPARE(p.CurrentText().trimmed(), QStringLiteral("x2"));
    // Nothing held: whatever is composed from here on is named after the
    // crossing began.
    QVERIFY(rig.Pages().WaitUntilIdle(Patience));
    rig.Pages().Clear();
    std::mutex lock;
    QStringList composed;
    rig.Pages().SetBeforeCompose([&](const PageKey& key) {
        const std::lock_guard<std::mutex> held(lock);
        composed << key.Request.Text.trimmed();
    });
    const quint64 putUp = p.Showing().ScreensPutUp;
    std::optional<QStringList> composedAtPartUp;
    const QMetaObject::Connection link = QObject::connect(
        &p.Publisher(), &ProjectorShowingPublisher::Changed, [&](const ProjectorShowing& now) {
            if (composedAtPartUp || now.ScreensPutUp == putUp)
                return;
            // Whatever was named ahead by now is composed before it is seen.
            rig.Pages().WaitUntilIdle(Patience);
            const std::lock_guard<std::mutex> held(lock);
            composedAtPartUp = composed;
        });
    rig.Step(QStringLiteral(">>"));
    QObject::disconnect(link);
    QVERIFY(p.CurrentText().contains(QStringLiteral("a1 line")));
    QVERIFY(composedAtPartUp);
    QVERIFY2(!composedAtPartUp->contains(QStringLiteral("x1")),
             qPrintable(composedAtPartUp->join(QLatin1Char('|'))));
    QVERIFY(rig.Pages().WaitUntilIdle(Patience));
    rig.Pages().SetBeforeCompose({});
    const std::lock_guard<std::mutex> held(lock);
    QVERIFY(composed.contains(QStringLiteral("x1")));
}

QTEST_MAIN(tst_PagesAhead)
#include "tst_pagesahead.moc"
