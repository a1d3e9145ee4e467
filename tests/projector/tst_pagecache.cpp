#include "projector/ImageSurface.h"
#include "projector/PageCache.h"
#include "tests/projector/ProjectorRig.h"
#include "tests/support/Waits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
using namespace std::chrono_literals;
constexpr auto Patience = std::chrono::milliseconds(EventTimeoutMs);

// Three parts of a song: two pages, three pages, one page ("/" breaks a
// page).
const QStringList Parts{
    QStringLiteral("Amazing grace\r\nhow sweet the sound\r\n/\r\nthat saved a wretch\r\nlike me"),
    QStringLiteral("I once was lost\r\n/\r\nbut now am found\r\n/\r\nwas blind\r\nbut now I see"),
    QStringLiteral("Praise God\r\nfrom whom all blessings flow"),
};
const SongInfoFields FirstSong{
    QStringLiteral("Amazing Grace"), QStringLiteral("12"),   QStringLiteral("G"),
    QStringLiteral("John Newton"),   QStringLiteral("1779"), QStringLiteral("Public domain")};
const SongInfoFields SecondSong{
    QStringLiteral("Old Hundredth"), QStringLiteral("100"), QStringLiteral("A"),
    QStringLiteral("Thomas Ken"),    QStringLiteral(""),    QStringLiteral("")};

// A picture with something in every corner, so a misplaced or stale
// background shows.
void WritePicture(const QString& path, int seed) {
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 3 + seed) & 0xFF, (y * 5 + seed * 7) & 0xFF, seed));
    QVERIFY(picture.save(path, "PNG"));
}

// Holds the worker inside a composition until the test lets it go.
class Gate {
public:
    void Enter() {
        std::unique_lock lock(m_mutex);
        ++m_entered;
        m_changed.notify_all();
        m_changed.wait_for(lock, Patience, [this] { return m_open; });
    }
    bool WaitEntered(int count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, Patience, [&] { return m_entered >= count; });
    }
    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    int Entered() {
        std::lock_guard lock(m_mutex);
        return m_entered;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_entered = 0;
    bool m_open = false;
};

// Waits up to the tests' limit for a condition another thread makes true.
template <typename Condition> bool Eventually(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Two engines driven alike: one composes every page itself (its page
// cache holds nothing), the other is told the pages likely next after each
// step, as the console tells it, and takes what its worker composed.
struct TwinEngines {
    ProjectorRig plain{640, 480};
    ProjectorRig cached{640, 480};
    QTemporaryDir dir;
    QString picture = dir.filePath(QStringLiteral("background.png"));
    // How the song information goes with the pages: "First" page of each
    // part, "All" pages or "None".
    QString info;
    int part = -1;

    TwinEngines(const QString& look, const QString& infoMode) : info(infoMode) {
        plain.p().Pages().SetCapacity(0);
        plain.song = cached.song = FirstSong;
        WritePicture(picture, 1);
        for (ProjectorRig* rig : {&plain, &cached}) {
            rig->console.WithMiniView(320, 240);
            clsOptions& o = rig->o();
            o.Misc.ShowNumber = true;
            o.Misc.CCLINumber = QStringLiteral("1234567");
            if (look == QLatin1String("gradient")) {
                o.Look.ProjectorGradientType = QStringLiteral("VigMed");
                o.Look.ProjectorGradientColor = 0x804020;
            } else if (look == QLatin1String("picture")) {
                o.Set(&ProjectorLook::UseBackgroundImage, true);
                o.Set(&ProjectorLook::ProjectorBackgroundImageFileName, picture);
                QVERIFY(rig->p().LoadPicture(picture));
            } else if (look == QLatin1String("effects")) {
                o.Look.Shade = QStringLiteral("BothLeftMaxMax");
                o.Look.OutlineColor = 0x202020;
                o.Look.UseFrame = true;
                o.Look.FrameColor = 0xCFCFCF;
                o.Look.ProjectorLabelsTransparant = false;
                o.Misc.ShowSongInfoInMini = true;
            } else if (look == QLatin1String("flyout")) {
                rig->p().SetTransition(QStringLiteral("FlyOut Down 20 0 None --- 10"));
            } else if (look == QLatin1String("iris")) {
                rig->p().SetTransition(QStringLiteral("Iris Out 15 0 Wipe Left 10"));
            }
        }
    }

    bool PartInfo() const { return info != QLatin1String("None"); }
    bool NextInfo() const { return info == QLatin1String("All"); }
    bool PreviousInfo(const clsProjector& p) const {
        return info == QLatin1String("All") ||
               (info == QLatin1String("First") && p.CurrentPiece() == 2);
    }

    void Step(const QString& op) {
        for (ProjectorRig* rig : {&plain, &cached}) {
            clsProjector& p = rig->p();
            if (op.startsWith(QLatin1String("Part"))) {
                part = op.mid(4).toInt() - 1;
                rig->Show(Parts[part], PartInfo());
            } else if (op == QLatin1String("Next")) {
                p.NextPiece(NextInfo());
            } else if (op == QLatin1String("Prev")) {
                p.PreviousPiece(PreviousInfo(p));
            } else if (op == QLatin1String("Song2")) {
                rig->song = SecondSong;
                p.SongLoaded(false);
            } else if (op == QLatin1String("Freeze")) {
                p.Freeze();
            } else if (op == QLatin1String("Unfreeze")) {
                p.Unfreeze();
            } else if (op == QLatin1String("Look")) {
                // Changed without the change signal: only the key keeps the
                // pages composed in the old look off the screen.
                rig->o().Look.DefaultForeColor = 0x00FFFF;
                rig->o().Look.PreferredFontSize = 24;
            } else if (op == QLatin1String("Replace")) {
                // The file on disk changes; the engine keeps the picture it
                // read until the picture is loaded again.
                if (rig == &plain)
                    WritePicture(picture, 99);
            } else if (op == QLatin1String("Reload")) {
                QVERIFY(p.LoadPicture(picture));
            } else {
                QFAIL(qPrintable("unknown step " + op));
            }
        }
    }

    // What the console names after a step: the next and previous page of
    // the text on screen, the next and previous part.
    void Forecast() {
        clsProjector& p = cached.p();
        std::vector<clsProjector::PageForecast> pages;
        const auto partPage = [&](int index) {
            if (index < 0 || index >= Parts.size())
                return;
            clsProjector::PageForecast page;
            page.Text = Parts[index];
            page.Song = cached.song;
            page.ShowInfo = PartInfo();
            pages.push_back(page);
        };
        if (p.CurrentPiece() < p.ScreenCount()) {
            clsProjector::PageForecast page;
            page.Page = p.CurrentPiece() + 1;
            page.ShowInfo = NextInfo();
            pages.push_back(page);
        }
        partPage(part + 1);
        if (p.CurrentPiece() > 1) {
            clsProjector::PageForecast page;
            page.Page = p.CurrentPiece() - 1;
            page.ShowInfo = PreviousInfo(p);
            pages.push_back(page);
        }
        partPage(part - 1);
        p.ForecastPages(pages);
        QVERIFY(p.Pages().WaitUntilIdle(Patience));
    }
};

PageCache::Job PlainJob(const QString& text, int width = 320, int height = 240) {
    PageCache::Job job;
    ScreenRequest& r = job.Key.Request;
    r.Look.Font = QFont(QStringLiteral("Arial"));
    r.Look.Font.setPointSize(20);
    r.Look.Shade = QStringLiteral("BothLeftMaxMax");
    r.Text = text + QStringLiteral("\r\n");
    r.CurrentPiece = 1;
    r.FrameWidth = 5;
    job.Key.Size = QSize(width, height);
    return job;
}
} // namespace

// The pages the engine composes ahead on its worker and takes at the step
// that asks for them.
class PageCacheTest : public QObject {
    Q_OBJECT
private slots:
    void pagesAreTheFreshComposition_data();
    void pagesAreTheFreshComposition();
    void aKeyDiffersInEachField_data();
    void aKeyDiffersInEachField();
    void stepRacingItsOwnComposition_data();
    void stepRacingItsOwnComposition();
    void shutdownWithJobsQueuedAndOneRunning();
    void pageNamedAgainAfterItsCompositionWasDropped();
    void capacityBoundsThePagesHeld();
    void emptiedWhenTheSetUpChanges_data();
    void emptiedWhenTheSetUpChanges();
};

void PageCacheTest::pagesAreTheFreshComposition_data() {
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("steps");
    QTest::newRow("pages and parts, info on first pages") << "plain"
                                                          << "First"
                                                          << "Part1 Next Prev Next Part2 Next Next "
                                                             "Prev Prev Part3 Part2 Next Part1";
    QTest::newRow("info on all pages") << "effects"
                                       << "All"
                                       << "Part1 Next Part2 Next Next Prev Part3 Part1 Next";
    QTest::newRow("no info") << "gradient"
                             << "None"
                             << "Part1 Next Prev Part2 Next Next Part3";
    QTest::newRow("across songs") << "effects"
                                  << "First"
                                  << "Part1 Next Part2 Song2 Part1 Next Part2 Prev Next";
    QTest::newRow("frozen") << "plain"
                            << "All"
                            << "Part1 Next Freeze Prev Next Part2 Next Unfreeze Next Prev";
    QTest::newRow("look changed in the middle") << "gradient"
                                                << "First"
                                                << "Part1 Next Look Prev Next Part2 Next";
    QTest::newRow("picture replaced on disk") << "picture"
                                              << "All"
                                              << "Part1 Next Replace Prev Next Reload Prev Part2 "
                                                 "Next";
    QTest::newRow("fly-out composed on the window") << "flyout"
                                                    << "First"
                                                    << "Part1 Next Prev Part2 Next Part1";
    QTest::newRow("transition from the page") << "iris"
                                              << "All"
                                              << "Part1 Next Part2 Next Prev";
}

// After every step the projected picture is the one the engine composes
// itself, byte for byte, and the result of the composition is the same.
void PageCacheTest::pagesAreTheFreshComposition() {
    QFETCH(QString, look);
    QFETCH(QString, info);
    QFETCH(QString, steps);
    TwinEngines twins(look, info);
    if (QTest::currentTestFailed())
        return;
    int step = 0;
    for (const QString& op : steps.split(QLatin1Char(' '))) {
        twins.Step(op);
        if (QTest::currentTestFailed())
            return;
        ++step;
        const QImage& expected = twins.plain.scene().Picture();
        const QImage& got = twins.cached.scene().Picture();
        if (got != expected) {
            const QString name = QStringLiteral("pagecache-%1-%2").arg(look).arg(step);
            expected.save(QDir::current().filePath(name + QStringLiteral("-expected.png")));
            got.save(QDir::current().filePath(name + QStringLiteral("-actual.png")));
            QFAIL(qPrintable(QStringLiteral("step %1 (%2) differs; pictures saved as %3-*.png")
                                 .arg(step)
                                 .arg(op, name)));
        }
        QCOMPARE(twins.cached.p().LastComposition().FontSize,
                 twins.plain.p().LastComposition().FontSize);
        // The mini view's sketch, and the state the box is left in.
        const PreviewBox* sketch = twins.cached.p().MiniView();
        const PreviewBox* drawn = twins.plain.p().MiniView();
        QVERIFY(sketch && drawn);
        if (sketch->Image() != drawn->Image()) {
            const QString name = QStringLiteral("pagecache-mini-%1-%2").arg(look).arg(step);
            drawn->Image().save(QDir::current().filePath(name + QStringLiteral("-expected.png")));
            sketch->Image().save(QDir::current().filePath(name + QStringLiteral("-actual.png")));
            QFAIL(
                qPrintable(QStringLiteral("step %1 (%2): the mini view differs; saved as %3-*.png")
                               .arg(step)
                               .arg(op, name)));
        }
        QCOMPARE(sketch->Font(), drawn->Font());
        QCOMPARE(sketch->ForeColor(), drawn->ForeColor());
        QCOMPARE(sketch->BackColor(), drawn->BackColor());
        QCOMPARE(sketch->CurrentY(), drawn->CurrentY());
        QCOMPARE(sketch->DrawWidth(), drawn->DrawWidth());
        QCOMPARE(twins.cached.p().Showing(), twins.plain.p().Showing());
        twins.Forecast();
        if (QTest::currentTestFailed())
            return;
    }
    // The pages and sketches did come from the cache.
    QVERIFY(twins.cached.p().Pages().Hits() > 0);
    QVERIFY(twins.cached.p().Pages().SketchHits() > 0);
    QCOMPARE(twins.plain.p().Pages().Hits(), 0);
}

void PageCacheTest::aKeyDiffersInEachField_data() {
    QTest::addColumn<int>("field");
    const char* names[] = {"text",      "piece",      "show info", "skip text", "frame width",
                           "label",     "copyright",  "on window", "monitor",   "song info",
                           "look font", "look color", "size",      "picture",   "file"};
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i;
}

// A page is handed out only for a key equal in every field: one field
// changed is a miss.
void PageCacheTest::aKeyDiffersInEachField() {
    QFETCH(int, field);
    PageCache cache;
    PageCache::Job job = PlainJob(QStringLiteral("Holy holy holy"));
    job.Key.Request.SongInfo = SongInfoBlock{};
    const PageKey asked = job.Key;
    PageKey other = asked;
    ScreenRequest& r = other.Request;
    switch (field) {
    case 0:
        r.Text += QStringLiteral(" ");
        break;
    case 1:
        r.CurrentPiece = 2;
        break;
    case 2:
        r.ShowInfo = true;
        break;
    case 3:
        r.SkipText = true;
        break;
    case 4:
        r.FrameWidth = 6;
        break;
    case 5:
        r.TitleLabelHeight = 0.5;
        break;
    case 6:
        r.CopyrightTakesRoom = false;
        break;
    case 7:
        r.GradientOnWindow = true;
        break;
    case 8:
        r.MonitorHeight = 1;
        break;
    case 9:
        r.SongInfo->Lines.Title = QStringLiteral("x");
        break;
    case 10:
        r.Look.Font.setItalic(true);
        break;
    case 11:
        r.Look.ForeColor = 0xFF;
        break;
    case 12:
        other.Size = QSize(321, 240);
        break;
    case 13:
        other.PictureKey = 7;
        break;
    case 14:
        other.PictureModified = QDateTime::currentDateTime();
        break;
    }
    QVERIFY(!(other == asked));
    cache.Forecast({job});
    QVERIFY(cache.WaitUntilIdle(Patience));
    QCOMPARE(cache.HeldPages(), 1);
    QVERIFY(!cache.Take(other));
    QVERIFY(cache.Take(asked));
}

void PageCacheTest::stepRacingItsOwnComposition_data() {
    QTest::addColumn<bool>("samePage");
    QTest::newRow("the step's page is being composed") << true;
    QTest::newRow("another page is being composed, the step's waits in the queue") << false;
}

// A step arrives while the worker composes: it gets its own page once, the
// same pixels as composed by itself, without a deadlock. Its page being
// composed is waited for; its page still queued is composed by the step.
void PageCacheTest::stepRacingItsOwnComposition() {
    QFETCH(bool, samePage);
    TwinEngines twins(QStringLiteral("effects"), QStringLiteral("All"));
    twins.Step(QStringLiteral("Part2"));
    clsProjector& p = twins.cached.p();
    Gate gate;
    p.Pages().SetBeforeCompose([&gate](const PageKey&) { gate.Enter(); });
    // Page 3 first when the step asks for page 2 while another one is
    // composed.
    std::vector<clsProjector::PageForecast> pages(2);
    pages[0].Page = samePage ? 2 : 3;
    pages[1].Page = samePage ? 3 : 2;
    for (auto& page : pages)
        page.ShowInfo = true;
    p.ForecastPages(pages);
    QVERIFY(gate.WaitEntered(1));

    const int putUp = p.Showing().ScreensPutUp;
    std::atomic<bool> stepDone = false;
    // The gate opens once the step waits for the page, or at once when the
    // step does not wait.
    std::thread opener([&] {
        Eventually([&] { return p.Pages().Waits() > 0 || stepDone; });
        gate.Open();
    });
    p.NextPiece(true);
    stepDone = true;
    opener.join();
    twins.plain.p().NextPiece(true);

    QCOMPARE(p.Pages().Waits(), samePage ? 1 : 0);
    QCOMPARE(p.Pages().Hits(), samePage ? 1 : 0);
    QCOMPARE(p.Showing().ScreensPutUp, putUp + 1);
    QCOMPARE(p.CurrentPiece(), qint16(2));
    QVERIFY(twins.cached.scene().Picture() == twins.plain.scene().Picture());
    QVERIFY(p.Pages().WaitUntilIdle(Patience));
    // The page the step took off the queue was not composed again.
    QCOMPARE(gate.Entered(), samePage ? 2 : 1);
}

// The cache goes while its worker composes one page and more wait: the
// waiting jobs are dropped, the running one ends, and the thread is joined
// (the sanitizers see no leak and no race).
void PageCacheTest::shutdownWithJobsQueuedAndOneRunning() {
    auto cache = std::make_unique<PageCache>(8);
    PageCache* const raw = cache.get();
    std::atomic<int> composed = 0;
    std::atomic<bool> released = false;
    cache->SetBeforeCompose([&](const PageKey&) {
        ++composed;
        // Runs until the cache is being destroyed, so that the stop meets
        // a composition under way.
        released = Eventually([&] { return raw->Stopping(); });
    });
    std::vector<PageCache::Job> jobs;
    for (int i = 0; i < 5; ++i)
        jobs.push_back(PlainJob(QStringLiteral("Page %1").arg(i)));
    cache->Forecast(jobs);
    QVERIFY(Eventually([&] { return composed.load() == 1; }));
    cache.reset();
    QVERIFY(released);
    QCOMPARE(composed.load(), 1);
}

// The cache is emptied while the worker composes a page, and the page is
// named again: the composition under way belongs to the pages dropped, so
// the page is composed again and held, and a step asking for it meanwhile
// does not wait for the dropped one.
void PageCacheTest::pageNamedAgainAfterItsCompositionWasDropped() {
    PageCache cache;
    Gate gate;
    cache.SetBeforeCompose([&gate](const PageKey&) { gate.Enter(); });
    const PageCache::Job job = PlainJob(QStringLiteral("Named twice"));
    cache.Forecast({job});
    QVERIFY(gate.WaitEntered(1));
    cache.Clear();
    cache.Forecast({job});
    gate.Open();
    QVERIFY(cache.WaitUntilIdle(Patience));
    QCOMPARE(gate.Entered(), 2);
    QCOMPARE(cache.HeldPages(), 1);
    QVERIFY(cache.Take(job.Key));
    QCOMPARE(cache.Waits(), 0);
}

// The forecast's pages past the capacity are left out, and pages a step
// composed itself make room before the pages named.
void PageCacheTest::capacityBoundsThePagesHeld() {
    PageCache cache(3);
    std::vector<PageCache::Job> jobs;
    for (int i = 0; i < 5; ++i)
        jobs.push_back(PlainJob(QStringLiteral("Page %1").arg(i)));
    cache.Forecast(jobs);
    QVERIFY(cache.WaitUntilIdle(Patience));
    QCOMPARE(cache.HeldPages(), 3);
    QVERIFY(cache.Take(jobs[2].Key));
    QVERIFY(!cache.Take(jobs[3].Key));
    QCOMPARE(cache.HeldBytes(), 3 * qint64(320 * 240 * 4));

    // A page kept by a step pushes out the oldest page not named, none
    // named pushes out the oldest.
    const PageCache::Job own = PlainJob(QStringLiteral("Composed by the step"));
    ScaledBackgroundCache scaled;
    cache.Keep(own.Key, PageCache::Compose(own, scaled));
    QCOMPARE(cache.HeldPages(), 3);
    QVERIFY(cache.Take(own.Key));
    QVERIFY(!cache.Take(jobs[0].Key));

    cache.Clear();
    QCOMPARE(cache.HeldPages(), 0);
}

void PageCacheTest::emptiedWhenTheSetUpChanges_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    for (const char* change :
         {"look", "song information settings", "general settings", "projector set up again",
          "another picture loaded", "picture cleared"})
        QTest::newRow(change) << QString::fromLatin1(change) << false;
    // What a spontaneous text or a passage does at each projection.
    QTest::newRow("the same picture loaded again") << QStringLiteral("same picture") << true;
}

// Pages composed for a set-up that changed would never be asked for again:
// they go at once instead of holding their memory.
void PageCacheTest::emptiedWhenTheSetUpChanges() {
    QFETCH(QString, change);
    QFETCH(bool, kept);
    TwinEngines twins(QStringLiteral("picture"), QStringLiteral("All"));
    twins.Step(QStringLiteral("Part2"));
    twins.Forecast();
    clsProjector& p = twins.cached.p();
    QVERIFY(p.Pages().WaitUntilIdle(Patience));
    QVERIFY(p.Pages().HeldPages() > 0);
    const int held = p.Pages().HeldPages();
    const qint64 shown = p.Scene().Background().Image().cacheKey();
    if (change == u"look")
        twins.cached.o().NotifyChanged(SettingsGroup::Look);
    else if (change == u"song information settings")
        twins.cached.o().NotifyChanged(SettingsGroup::Misc);
    else if (change == u"general settings")
        twins.cached.o().NotifyChanged(SettingsGroup::General);
    else if (change == u"projector set up again")
        p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    else if (change == u"another picture loaded") {
        const QString other = twins.picture + QStringLiteral(".other.png");
        WritePicture(other, 2);
        QVERIFY(p.LoadPicture(other));
        QFile::remove(other);
    } else if (change == u"same picture") {
        QVERIFY(p.LoadPicture(twins.picture));
    } else if (change == u"picture cleared") {
        p.ClearPicture();
    }
    QCOMPARE(p.Pages().HeldPages(), kept ? held : 0);
    if (kept)
        QCOMPARE(p.Scene().Background().Image().cacheKey(), shown);
}

QTEST_MAIN(PageCacheTest)
#include "tst_pagecache.moc"
