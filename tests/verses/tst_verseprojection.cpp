// What the verse window's Project (or Done) does in each mode, its display
// options Preview and its spontaneous text history list, driven without the
// window against an engine on fake monitors and a recording console.
#include "core/PathsAndLines.h"
#include "core/QueueVerseItems.h"
#include "live/LiveOutput.h"
#include "projector/PageCache.h"
#include "projector/ProjectionRequest.h"
#include "settings/ProjectorLook.h"
#include "tests/support/EndedShows.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/verses/TestEngine.h"
#include "verses/BibleVersions.h"
#include "verses/SpontTextHistory.h"
#include "verses/VerseProjection.h"
#include "verses/VerseView.h"
#include "verses/VerseWindow.h"
#include "verses/clsBVerse.h"

#include <QImage>
#include <QTest>
#include <chrono>
#include <utility>
#include <vector>

namespace {

class FakeVerseView : public VerseView {
public:
    VerseWindow* window = nullptr;
    QString text;
    bool shown = true;
    int unloads = 0;
    int focus = 0;
    QStringList spontList;
    int spontFills = 0;

    void ShowVerseText(const ShownText&, const QString& whole) override {
        text = whole;
        // The box's change handler runs as for typing.
        if (window)
            window->txtVerse_Change(whole);
    }
    void SetVerseText(const QString& t) { ShowVerseText(ShownText(), t); }
    void FocusVerseText() override { ++focus; }
    void ShowResults(const QStringList&) override {}
    void HideResults() override {}
    void ShowBoxes() override {}
    void ShowMode() override {}
    void Unload() override {
        ++unloads;
        shown = false;
    }
    bool IsShown() const override { return shown; }
    void ShowSpontTextList(const QStringList& entries) override {
        spontList = entries;
        ++spontFills;
    }
};

class RecordingQueue : public QueueVerseItems {
public:
    int nextSlot = 0;
    bool editable = true;
    QStringList added, edited;
    int AddVerseItem(const QString& text) override {
        if (nextSlot > 50)
            return -1;
        added << text;
        return nextSlot++;
    }
    bool EditVerseItem(const QString& text) override {
        if (!editable)
            return false;
        edited << text;
        return true;
    }
};

// A passage of n verse lines under its reference.
QString Passage(int verses) {
    QStringList lines{QStringLiteral("Psalms 23:1-%1").arg(verses)};
    for (int i = 1; i <= verses; ++i)
        lines << QStringLiteral("%1 The Lord is my shepherd").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// The verse window's steps over the test engine.
struct VerseRig {
    TestHome home;
    ScriptedPrompter prompter;
    RecordingConsole console;
    RecordingQueue queue;
    // The slide windows: each open show the verse window ended, with whether
    // the engine was already previewing on the operator's monitor.
    EndedShows<bool> slides{[this] { return engine.engine->Previewing(); }};
    clsBVerse verse;
    TestEngine engine;
    FakeVerseView view;
    VerseWindow window{view, verse, BibleVersions::Folder()};
    VerseProjection projection{view, window, verse, console, queue, slides};

    explicit VerseRig(int projectorMonitor = 2) : engine(projectorMonitor, &verse) {
        clsOptions& o = clsOptions::Instance();
        o.Misc.TransitionBibleVerse = Transition(QStringLiteral("Iris Out 15 0 None --- 10"));
        o.Misc.CloseBverseWindow = false;
        o.Misc.AutoDeleteBlankLines = false;
        verse.Options.LinesPerPage = 4;
        verse.Options.FontName = QStringLiteral("Liberation Sans");
        verse.Options.FontSize = 20;
        verse.Options.BackgroundColor = 0x00FF00;
        verse.Options.UseBackgroundImage = false;
        view.window = &window;
        projection.UseEngine(engine.engine.get());
    }

    void Type(int mode, const QString& text) {
        window.Init(mode);
        view.SetVerseText(text);
    }
    void Press() { projection.cmdProject_Click(); }
    int FlashFreezes() const { return engine.serial.freezes; }
};

// The verse rig over a setup whose look shows a picture of its own, with
// the console's mini view; the verse look has none.
struct SetupRig : VerseRig {
    QString setupPicture;

    SetupRig() {
        setupPicture = home.File(QStringLiteral("Setup.png"));
        QImage red(64, 48, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(setupPicture);
        ProjectorLook& look = clsOptions::Instance().Look;
        look.ProjectorBackgroundImageFileName = setupPicture;
        look.UseBackgroundImage = true;
        look.DefaultForeColor = 0xFFFFFF;
        engine.console.WithMiniView(320, 240);
        Live().LoadBackgroundPicture(setupPicture);
    }
    LiveOutput& Live() { return LiveOutput::Of(*engine.engine); }
    QImage Mini() { return engine.engine->MiniView()->Image().copy(); }
};

// The text typed, projected once with its page composed by Project itself
// and once with the page composed ahead, as the window's pause in typing
// asks for it: the projector and its mini view show the same pixels both
// times. Once the text is up it is let go: the console's pages, as many as
// the cache holds, take its room. After a passage, the text goes up each
// time over a passage whose look left no picture in the slot: the setup's
// picture is decoded ahead, held beside the slot until the text is up, and
// let go then. With a fly-out, the text goes up with the song's fly-out,
// composed on the window, after a passage whose transition is not one.
template <class Rig>
void CheckComposedAhead(int mode, const QString& text, bool noBlankLines, bool afterPassage,
                        bool flyOut) {
    Rig rig;
    clsOptions::Instance().Misc.AutoDeleteBlankLines = noBlankLines;
    if (flyOut) {
        clsOptions::Instance().Misc.TransitionsEnabled = true;
        rig.console.songTransition = QStringLiteral("FlyOut Random 20 0 None --- 10");
    }
    // As the verse options file gives it.
    rig.verse.Options.GradientType = QStringLiteral("None");
    clsProjector& p = *rig.engine.engine;
    PageCache& pages = p.Pages();
    const auto mini = [&p] {
        return p.Scene().MiniView() ? p.Scene().MiniView()->Image().copy() : QImage();
    };
    // Projected twice at the key, so that the text goes up over itself as
    // it does below.
    const auto passage = [&] {
        if (afterPassage) {
            rig.Type(1, Passage(2));
            rig.Press();
        }
    };
    for (int i = 0; i < 2; ++i) {
        passage();
        pages.Clear();
        rig.Type(mode, text);
        rig.Press();
    }
    const QImage atKey = p.Scene().Picture().copy();
    const QImage miniAtKey = mini();
    passage();
    pages.Clear();

    rig.Type(mode, text);
    // Named again, as the window does, until the picture it goes up on is
    // decoded.
    QTRY_VERIFY_WITH_TIMEOUT(rig.projection.ComposeAhead(), 30000);
    QVERIFY(pages.WaitUntilIdle(std::chrono::seconds(30)));
    QCOMPARE(pages.HeldPages(), 1);
    QCOMPARE(p.PicturesAhead(), afterPassage ? 1 : 0);
    const int hits = pages.Hits();
    rig.Press();
    QCOMPARE(pages.Hits(), hits + 1);
    QCOMPARE(p.Scene().Picture(), atKey);
    QCOMPARE(mini(), miniAtKey);
    QCOMPARE(p.PicturesAhead(), 0);

    // Pages of the same kind, composed in the same look.
    std::vector<clsProjector::PageForecast> others(PageCache::DefaultCapacity);
    for (size_t i = 0; i < others.size(); ++i) {
        others[i].Text = QStringLiteral("Another line %1").arg(i + 1);
        if (mode == 1)
            others[i].TextKind = ProjectionRequest::Kind::BibleVerse;
    }
    p.ForecastPages(others);
    QVERIFY(pages.WaitUntilIdle(std::chrono::seconds(30)));
    rig.Type(mode, text);
    rig.Press();
    QCOMPARE(pages.Hits(), hits + 1);
    QCOMPARE(p.Scene().Picture(), atKey);
}

} // namespace

class TestVerseProjection : public QObject {
    Q_OBJECT

private slots:
    // ------------------------------------------------ mode 1

    void PassageProjects_data() {
        QTest::addColumn<int>("verses");
        QTest::addColumn<bool>("closeAfter");
        QTest::addColumn<bool>("oneScreen");
        QTest::newRow("one screen, window stays") << 2 << false << true;
        QTest::newRow("several screens, window stays") << 9 << false << false;
        QTest::newRow("one screen, window closes") << 2 << true << true;
        QTest::newRow("several screens, window closes") << 9 << true << false;
    }
    void PassageProjects() {
        QFETCH(int, verses);
        QFETCH(bool, closeAfter);
        QFETCH(bool, oneScreen);
        VerseRig rig;
        clsOptions::Instance().Misc.CloseBverseWindow = closeAfter;
        LiveOutput::Of(*rig.engine.engine).UseTransition(Transition(QStringLiteral("song's")));
        rig.Type(1, Passage(verses));
        QVERIFY(rig.window.DataChanged);
        rig.Press();

        clsProjector& p = *rig.engine.engine;
        QVERIFY(p.ShowingBibleVerse());
        QVERIFY(!p.ShowingSpontaneousText());
        QCOMPARE(p.LastPiece(), oneScreen);
        QVERIFY(p.CurrentText().startsWith(QLatin1String("Psalms 23:1-")));
        QCOMPARE(p.Scene().NewBackColor(), qint32(0x00FF00));
        QCOMPARE(LiveOutput::Of(p).TransitionCurrent(),
                 clsOptions::Instance().Misc.TransitionBibleVerse);
        QCOMPARE(rig.console.displayed, QStringLiteral("Bible verse"));
        QCOMPARE(rig.console.log,
                 (QStringList{QStringLiteral("ClearCurrentSong"), QStringLiteral("NewTextShown")}));
        QCOMPARE(rig.console.nextEnabled, !oneScreen);
        QCOMPARE(rig.console.blinking, !oneScreen);
        QVERIFY(!rig.console.prevEnabled);
        QVERIFY(rig.console.clearWordsEnabled);
        QCOMPARE(rig.view.text, QString());
        QVERIFY(!rig.window.DataChanged);
        QCOMPARE(rig.view.unloads, closeAfter ? 1 : 0);
        QCOMPARE(rig.view.focus > 0, !closeAfter);
        QCOMPARE(rig.FlashFreezes(), 0);
    }

    // The event carries the text in its one-line form, with its line
    // breaks and commas; Done records nothing.
    void MacroEvents_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("events");
        const QString text = QStringLiteral("John 3:16\r\nFor God so loved, the world");
        QTest::newRow("passage")
            << 1
            << QStringList{
                   QStringLiteral("Bible verse projectJohn 3:16@&For God so loved* the world")};
        QTest::newRow("spontaneous")
            << 4
            << QStringList{QStringLiteral("Spontaneous John 3:16@&For God so loved* the world")};
        QTest::newRow("insert into the queue") << 2 << QStringList();
        QTest::newRow("edit a queue item") << 5 << QStringList();
    }
    void MacroEvents() {
        QFETCH(int, mode);
        QFETCH(QStringList, events);
        VerseRig rig;
        rig.Type(mode, QStringLiteral("John 3:16\r\nFor God so loved, the world"));
        rig.Press();
        QCOMPARE(rig.console.events, events);
    }

    // A picture that is there but cannot be read: one message naming it,
    // the passage shows without it.
    void UnreadablePictureIsReported() {
        VerseRig rig;
        const QString path = rig.home.File(QStringLiteral("Broken.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        rig.verse.Options.UseBackgroundImage = true;
        rig.verse.Options.BackgroundImageFileName = path;
        rig.prompter.AnswerMsgBox(vbOK);
        rig.Type(1, Passage(2));
        rig.Press();
        QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Bible verse")});
        QVERIFY(rig.prompter.Questions().front().text.contains(QLatin1String("Broken.jpg")));
        QVERIFY(rig.engine.engine->ShowingBibleVerse());
        QVERIFY(rig.engine.engine->Scene().Background().Image().isNull());
    }

    void PictureGoesIntoTheScene() {
        VerseRig rig;
        const QString path = rig.home.File(QStringLiteral("Back.png"));
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        rig.verse.Options.UseBackgroundImage = true;
        rig.verse.Options.BackgroundImageFileName = path;
        rig.Type(1, Passage(2));
        rig.Press();
        QVERIFY(!rig.engine.engine->Scene().Background().Image().isNull());
        // Switched off, the picture goes.
        rig.verse.Options.UseBackgroundImage = false;
        rig.Type(1, Passage(2));
        rig.Press();
        QVERIFY(rig.engine.engine->Scene().Background().Image().isNull());
    }

    // ------------------------------------------------ composed ahead

    void ComposedAheadAsAtTheKey_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("setupPicture");
        QTest::addColumn<bool>("noBlankLines");
        QTest::addColumn<bool>("afterPassage");
        QTest::addColumn<bool>("flyOut");
        const QString blanks = QStringLiteral("Welcome\r\n\r\nto the evening service");
        QTest::newRow("passage") << 1 << Passage(9) << false << false << false << false;
        QTest::newRow("spontaneous text") << 4 << blanks << false << false << false << false;
        QTest::newRow("spontaneous text, blank lines taken out")
            << 4 << blanks << false << true << false << false;
        QTest::newRow("spontaneous text on the setup's picture")
            << 4 << blanks << true << false << false << false;
        QTest::newRow("spontaneous text on the setup's picture after a passage without one")
            << 4 << blanks << true << false << true << false;
        QTest::newRow("spontaneous text with the song's fly-out after a passage")
            << 4 << blanks << true << false << true << true;
    }
    void ComposedAheadAsAtTheKey() {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(bool, setupPicture);
        QFETCH(bool, noBlankLines);
        QFETCH(bool, afterPassage);
        QFETCH(bool, flyOut);
        if (setupPicture)
            CheckComposedAhead<SetupRig>(mode, text, noBlankLines, afterPassage, flyOut);
        else
            CheckComposedAhead<VerseRig>(mode, text, noBlankLines, afterPassage, flyOut);
    }

    // The setup's picture a passage put out of the slot is decoded ahead
    // from the moment a spontaneous text is typed, and let go as soon as it
    // is no longer next: the window closes, or a passage is typed instead.
    void PictureAheadLetGo() {
        SetupRig rig;
        clsProjector& p = *rig.engine.engine;
        // Typed, then named at the pause until the page is handed over.
        const auto type = [&rig](int mode, const QString& text) {
            rig.Type(mode, text);
            rig.projection.DecodeAhead();
        };
        const auto paused = [&rig] { return rig.projection.ComposeAhead(); };
        rig.Type(1, Passage(2));
        rig.Press();
        type(4, QStringLiteral("Welcome"));
        QTRY_VERIFY_WITH_TIMEOUT(paused(), 30000);
        QCOMPARE(p.PicturesAhead(), 1);
        rig.projection.LetGoAhead();
        QCOMPARE(p.PicturesAhead(), 0);
        type(4, QStringLiteral("Welcome"));
        QTRY_VERIFY_WITH_TIMEOUT(paused(), 30000);
        type(1, Passage(3));
        QVERIFY(paused());
        QCOMPARE(p.PicturesAhead(), 0);
        type(4, QStringLiteral("Welcome"));
        QCOMPARE(p.PicturesAhead(), 1);
        type(4, QString());
        QVERIFY(paused());
        QCOMPARE(p.PicturesAhead(), 0);
    }

    // The queue modes, a text of blanks and a passage in a look whose
    // gradient is of no known type (it paints no background, so its page
    // depends on the screen before) compose nothing.
    void NothingAheadToProject() {
        VerseRig rig;
        rig.verse.Options.GradientType = QString();
        for (const auto& [mode, text] :
             {std::pair{1, Passage(2)}, std::pair{2, Passage(2)}, std::pair{5, Passage(2)},
              std::pair{4, QStringLiteral(" \r\n ")}}) {
            rig.Type(mode, text);
            rig.projection.ComposeAhead();
            QVERIFY(rig.engine.engine->Pages().WaitUntilIdle(std::chrono::seconds(30)));
            QCOMPARE(rig.engine.engine->Pages().HeldPages(), 0);
        }
    }

    // ------------------------------------------------ every mode

    // RS-232 flash-freeze mode: one flash-freeze a press in every mode,
    // none while the projector is frozen; the history list returns to its
    // prompt after every press.
    void FlashFreezeOncePerPress_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<int>("flashes");
        for (int mode : {1, 2, 4, 5}) {
            QTest::addRow("mode %d", mode) << mode << false << 1;
            QTest::addRow("mode %d frozen", mode) << mode << true << 0;
        }
    }
    void FlashFreezeOncePerPress() {
        QFETCH(int, mode);
        QFETCH(bool, frozen);
        QFETCH(int, flashes);
        VerseRig rig;
        rig.console.rs232 = true;
        if (frozen)
            rig.engine.engine->Freeze();
        rig.Type(mode, QStringLiteral("Romans 8:28\r\nAnd we know"));
        const int fills = rig.view.spontFills;
        rig.Press();
        QCOMPARE(rig.FlashFreezes(), flashes);
        QCOMPARE(rig.engine.serial.unfreezes, flashes);
        QCOMPARE(rig.view.spontFills, fills + 1);
    }

    // ------------------------------------------------ modes 2 and 5

    void QueueItemsStored_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("insert") << 2;
        QTest::newRow("edit") << 5;
    }
    void QueueItemsStored() {
        QFETCH(int, mode);
        VerseRig rig;
        const QString text = QStringLiteral("Psalms 133:1\r\nBehold, how good");
        rig.Type(mode, text);
        rig.Press();
        QCOMPARE(mode == 2 ? rig.queue.added : rig.queue.edited, QStringList{text});
        QCOMPARE(rig.view.text, QString());
        QCOMPARE(rig.view.unloads, 1);
        // Nothing goes on the projector.
        QVERIFY(!rig.engine.engine->ShowingBibleVerse());
        QVERIFY(rig.console.log.isEmpty());
    }

    // A refused Done (every slot taken, or no slot to edit) leaves the text
    // and the window as they were; nothing flashes.
    void RefusedDoneKeepsTheWindow_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("insert with every slot taken") << 2;
        QTest::newRow("edit without a slot") << 5;
    }
    void RefusedDoneKeepsTheWindow() {
        QFETCH(int, mode);
        VerseRig rig;
        rig.console.rs232 = true;
        rig.queue.nextSlot = 51;
        rig.queue.editable = false;
        rig.Type(mode, QStringLiteral("Psalms 133:1\r\nBehold"));
        rig.Press();
        QCOMPARE(rig.view.text, QStringLiteral("Psalms 133:1\r\nBehold"));
        QCOMPARE(rig.view.unloads, 0);
        QCOMPARE(rig.FlashFreezes(), 0);
    }

    // ------------------------------------------------ mode 4

    void SpontaneousProjects_data() {
        QTest::addColumn<bool>("closeAfter");
        QTest::newRow("window stays") << false;
        QTest::newRow("window closes") << true;
    }
    void SpontaneousProjects() {
        QFETCH(bool, closeAfter);
        VerseRig rig;
        clsOptions::Instance().Misc.CloseBverseWindow = closeAfter;
        rig.console.songTransition = QStringLiteral("Fade In 10 0 None --- 10");
        rig.Type(4, QStringLiteral("Sing to the Lord\r\na new song"));
        rig.Press();
        clsProjector& p = *rig.engine.engine;
        QVERIFY(p.ShowingSpontaneousText());
        QVERIFY(!p.ShowingBibleVerse());
        QCOMPARE(LiveOutput::Of(p).TransitionCurrent().Text(), rig.console.songTransition);
        QCOMPARE(rig.console.displayed, QString());
        QCOMPARE(rig.console.log, (QStringList{QStringLiteral("NewTextShown"),
                                               QStringLiteral("ResetTextBoxColors")}));
        // The text stays in the box.
        QCOMPARE(rig.view.text, QStringLiteral("Sing to the Lord\r\na new song"));
        QCOMPARE(rig.view.unloads, closeAfter ? 1 : 0);
        QCOMPARE(rig.projection.SpontTexts.value(0),
                 QStringLiteral("Sing to the Lord a new song "));
        QCOMPARE(rig.projection.SpontTexts.size(), 10);
    }

    // A spontaneous text goes up on a fresh screen in the setup's look, the
    // setup's picture and all, exactly as the mini view shows it, whatever
    // was up before; earlier in the service a passage without a picture of
    // its own took the picture the looks share. A frozen projector keeps
    // its picture until it is let go.
    void SpontaneousTextGoesUpAlone_data() {
        QTest::addColumn<QString>("before");
        for (const char* before :
             {"song part", "passage", "slide", "logo", "picture", "cleared", "frozen"})
            QTest::newRow(before) << QString::fromLatin1(before);
    }
    void SpontaneousTextGoesUpAlone() {
        QFETCH(QString, before);
        const QString text = QStringLiteral("Welcome to our visitors");
        // The same text put up first thing, on a fresh engine.
        QImage fresh, freshMini;
        {
            SetupRig rig;
            rig.Type(4, text);
            rig.Press();
            fresh = rig.Live().Picture().copy();
            freshMini = rig.Mini();
            QCOMPARE(fresh.pixelColor(2, 2), QColor(Qt::red));
        }

        SetupRig rig;
        LiveOutput& live = rig.Live();
        rig.Type(1, QStringLiteral("John 3:16\r\nFor God so loved the world"));
        rig.Press();
        const auto stillPicture = [&live](clsProjector::Picture kind) {
            live.PutPicture(
                [](QImage& picture) {
                    picture.fill(Qt::yellow);
                    return true;
                },
                Qt::black);
            live.PictureShown(kind);
        };
        if (before == QLatin1String("song part")) {
            // Loading the song loads its setup, picture and all.
            QVERIFY(live.LoadBackgroundPicture(rig.setupPicture));
            ProjectionRequest song;
            song.Text = QStringLiteral("Amazing grace\r\nHow sweet the sound");
            live.Show(song, Transition());
        } else if (before == QLatin1String("slide")) {
            QImage slide(live.Picture().size(), QImage::Format_RGB32);
            slide.fill(Qt::yellow);
            live.ShowSlide(slide);
        } else if (before == QLatin1String("logo")) {
            stillPicture(clsProjector::Picture::Cross);
        } else if (before == QLatin1String("picture")) {
            stillPicture(clsProjector::Picture::Image);
        } else if (before == QLatin1String("cleared")) {
            live.Clear(true);
        } else if (before == QLatin1String("frozen")) {
            live.Freeze();
        }
        const QImage up = live.Picture().copy();

        rig.Type(4, text);
        rig.Press();
        QVERIFY(rig.engine.engine->ShowingSpontaneousText());
        QCOMPARE(rig.Mini(), freshMini);
        if (before == QLatin1String("frozen")) {
            QCOMPARE(live.Picture(), up);
            live.Unfreeze();
        }
        QCOMPARE(live.Picture(), fresh);
    }

    // Blank-line removal: the box and the history lose the empty lines, the
    // event keeps them.
    void BlankLinesRemoved() {
        VerseRig rig;
        clsOptions::Instance().Misc.AutoDeleteBlankLines = true;
        rig.Type(4, QStringLiteral("One\r\n\r\nTwo\r\n"));
        rig.Press();
        QCOMPARE(rig.view.text, QStringLiteral("One\r\nTwo"));
        QCOMPARE(rig.engine.engine->CurrentText(), QStringLiteral("One\r\nTwo\r\n"));
        QCOMPARE(SpontTextHistory::Read(SpontTextHistory::FileName()).first(),
                 (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
        QCOMPARE(rig.console.events, QStringList{QStringLiteral("Spontaneous One@&@&Two@&")});
    }

    // A history that cannot be written stops nothing: the text is projected.
    void UnwritableHistoryStillProjects() {
        VerseRig rig;
        QVERIFY(QDir().mkpath(SpontTextHistory::FileName()));
        rig.Type(4, QStringLiteral("Hallelujah"));
        rig.Press();
        QVERIFY(rig.engine.engine->ShowingSpontaneousText());
        QCOMPARE(rig.engine.engine->CurrentText(), QStringLiteral("Hallelujah\r\n"));
        QVERIFY(rig.prompter.Titles().isEmpty());
        QCOMPARE(rig.view.focus > 0, true);
    }

    // The list shows each line followed by a blank; a pick goes after the
    // box's text; the prompt adds nothing.
    void HistoryListAndPick() {
        VerseRig rig;
        for (const QString& text : {QStringLiteral("Older"), QStringLiteral("First\r\nSecond")}) {
            rig.Type(4, text);
            rig.Press();
        }
        rig.Type(4, QString());
        rig.projection.LoadSpontTextList();
        QCOMPARE(rig.view.spontList.mid(0, 3), (QStringList{QStringLiteral("First Second "),
                                                            QStringLiteral("Older "), QString()}));
        rig.view.SetVerseText(QStringLiteral("Before"));
        rig.projection.cboSelectSpontText_Click(0);
        QCOMPARE(rig.view.text, QStringLiteral("Before"));
        rig.projection.cboSelectSpontText_Click(1);
        QCOMPARE(rig.view.text, QStringLiteral("BeforeFirst\r\nSecond"));
        // An empty slot adds nothing, nor one past the end.
        rig.projection.cboSelectSpontText_Click(3);
        rig.projection.cboSelectSpontText_Click(11);
        QCOMPARE(rig.view.text, QStringLiteral("BeforeFirst\r\nSecond"));
    }

    // ------------------------------------------------ preview

    void PreviewOfAnEmptyBox() {
        VerseRig rig;
        const Transition before(QStringLiteral("Wipe Left 5 0 None --- 5"));
        LiveOutput::Of(*rig.engine.engine).UseTransition(before);
        rig.Type(1, QString());
        rig.window.DataChanged = true;
        bool optionsChanged = true;
        rig.projection.cmdPreview_Click(optionsChanged);
        QVERIFY(rig.engine.engine->ShowingBibleVerse());
        QVERIFY(rig.engine.engine->CurrentText().startsWith(QLatin1String("Psalms 133")));
        QCOMPARE(rig.view.text, QString());
        QVERIFY(rig.window.DataChanged);
        QVERIFY(optionsChanged);
        QCOMPARE(LiveOutput::Of(*rig.engine.engine).TransitionCurrent(), before);
        QCOMPARE(rig.console.displayed, QString());
        QCOMPARE(rig.console.events, QStringList());
        // On monitor 2 no preview window is involved, and a slide show
        // stays open.
        QVERIFY(!rig.engine.engine->Previewing());
        QCOMPARE(rig.slides.Ended(), QList<bool>());
    }

    void PreviewOnTheOperatorsMonitor() {
        VerseRig rig(1);
        rig.Type(1, Passage(2));
        bool optionsChanged = false;
        rig.projection.cmdPreview_Click(optionsChanged);
        QVERIFY(rig.engine.engine->Previewing());
        QVERIFY(rig.engine.engine->PreviewingBverse());
        QVERIFY(rig.engine.engine->Window().isVisible());
        // An open slide show ended once, before the preview came up.
        QCOMPARE(rig.slides.Ended(), QList<bool>{false});
        // The box keeps the passage.
        QCOMPARE(rig.view.text, Passage(2));
        QVERIFY(!optionsChanged);
    }
};

QTEST_MAIN(TestVerseProjection)
#include "tst_verseprojection.moc"
