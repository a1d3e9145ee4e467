#include "live/LiveOutput.h"
#include "tests/console/ConsoleRig.h"

#include "console/TransitionPickers.h"
#include "core/FormRegistry.h"
#include "core/TransitionEditorWindow.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/frmProjector.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/TextRequest.h"
#include "tests/support/EndedShows.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

using L = SongFileLayout;
using Occasion = TransitionPickers::Occasion;

namespace {
const QString Amazing = QStringLiteral("Amazing Grace");
const QString Wipe = QStringLiteral("Wipe Left 20 0 None --- 10");
const QString Iris = QStringLiteral("Iris Out 15 255 None --- 10");

// What the editor was asked and how the operator leaves it: with Done on
// the string it was set to (or Answer when given), or with Cancel.
struct EditorScript {
    bool cancel = false;
    QString answer;
    QString caption;
    QString init;
    bool initialised = false;
    bool exitLocked = false;
    int shown = 0;
    bool projectorVisible = false;
    // The engine whose window the editor looks at; the program's when none.
    clsProjector* engine = nullptr;
};
EditorScript* script = nullptr;

class FakeEditor : public QWidget, public TransitionEditorWindow {
public:
    FakeEditor() { setObjectName(QStringLiteral("frmTransitions")); }
    void SetCaption(const QString& caption) override { script->caption = caption; }
    void InitControls(const QString& transition) override {
        script->init = transition;
        script->initialised = true;
    }
    void LockExitForClear() override { script->exitLocked = true; }
    void ShowModal(QWidget*) override {
        ++script->shown;
        clsProjector& engine = script->engine ? *script->engine : clsProjector::Instance();
        script->projectorVisible = engine.Window().isVisible();
    }
    bool Cancelled() const override { return script->cancel; }
    QString TransitionString() const override {
        return script->answer.isEmpty() ? script->init : script->answer;
    }
};

// The engine whose projector window the ended shows look at; the program's
// when none.
clsProjector* showsEngine = nullptr;

// The slide windows as the pickers see them: each open show they ended, with
// whether the engine's projector window was showing at that moment. The
// console's links outlive each rig's console.
EndedShows<bool>& Shows() {
    static EndedShows<bool> shows([] {
        return (showsEngine ? *showsEngine : clsProjector::Instance()).Window().isVisible();
    });
    return shows;
}

class PickerRig : public LiveConsoleRig {
public:
    PickerRig()
        : LiveConsoleRig([](WindowLinkStandIns& links) { links.Presentations = &Shows(); }) {
        showsEngine = nullptr;
        Shows().Forget();
        script = &editor;
        RegisterForm(QStringLiteral("frmTransitions"), [] { return new FakeEditor; });
        // The setup file the songs of the tests name.
        clsOptions::Instance().SaveProjector(home.File(QStringLiteral("data/a.prj")), false);
        Open();
    }
    ~PickerRig() {
        UnloadForm(QStringLiteral("frmTransitions"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterForm(QStringLiteral("frmTransitions"), nullptr);
        script = nullptr;
    }
    QByteArray MiscFile() const {
        QFile f(home.File(QStringLiteral("Misc.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString Field(int field) const { return SongField(SongFile(), Amazing, field); }
    TransitionPickers& Pickers() const { return console->Pickers(); }
    void Pick(Occasion occasion) {
        switch (occasion) {
        case Occasion::DefaultSong:
            return Pickers().mnuDefaultSongTransition_Click();
        case Occasion::BibleVerse:
            return Pickers().mnuBibleTransition_Click();
        case Occasion::ClearWords:
            return Pickers().mnuClearWordsTransition_Click();
        case Occasion::ClearAll:
            return Pickers().mnuClearAllTransition_Click();
        case Occasion::Logo:
            return Pickers().mnuLogoTransition_Click();
        case Occasion::ShowPicture:
            return Pickers().mnuShowPictureTransition_Click();
        }
    }
    static Transition& Setting(Occasion occasion) {
        MiscSettings& m = clsOptions::Instance().Misc;
        switch (occasion) {
        case Occasion::DefaultSong:
            return m.TransitionDefaultSong;
        case Occasion::BibleVerse:
            return m.TransitionBibleVerse;
        case Occasion::ClearWords:
            return m.TransitionClearWords;
        case Occasion::ClearAll:
            return m.TransitionClearAll;
        case Occasion::Logo:
            return m.TransitionLogo;
        case Occasion::ShowPicture:
            return m.TransitionShowPicture;
        }
        return m.TransitionLogo;
    }

    EditorScript editor;
};
} // namespace

Q_DECLARE_METATYPE(Occasion)

class tst_TransitionPickers : public QObject {
    Q_OBJECT
private slots:
    // Each occasion's editor: its exact caption, started on the setting (an
    // empty one leaves the editor as it loads), the clear editors' exit
    // locked; Done stores and saves even an unchanged string, Cancel leaves
    // the setting and the settings file as they were.
    void occasions_data() {
        QTest::addColumn<Occasion>("occasion");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("locked");
        const struct {
            Occasion occasion;
            const char* name;
            const char* caption;
            bool locked;
        } rows[] = {
            {Occasion::DefaultSong, "default song", "Select default song transition", false},
            {Occasion::BibleVerse, "Bible verse", "Select Bible verse transition", false},
            {Occasion::ClearWords, "clear words", "Select 'Clear words' transition", true},
            {Occasion::ClearAll, "clear all", "Select 'Clear all' transition", true},
            {Occasion::Logo, "logo", "Select 'Show logo' transition", false},
            {Occasion::ShowPicture, "show picture", "Select 'Show picture' transition", false},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.occasion << QString::fromLatin1(r.caption) << r.locked;
    }
    void occasions() {
        QFETCH(Occasion, occasion);
        QFETCH(QString, caption);
        QFETCH(bool, locked);
        {
            PickerRig rig;
            PickerRig::Setting(occasion) = Transition(Wipe);
            QVERIFY(clsOptions::Instance().SaveMisc());
            const QByteArray saved = rig.MiscFile();
            rig.editor.cancel = true;
            rig.editor.answer = Iris;
            rig.Pick(occasion);
            QCOMPARE(rig.editor.shown, 1);
            QCOMPARE(rig.editor.caption, caption);
            QCOMPARE(rig.editor.init, Wipe);
            QCOMPARE(rig.editor.exitLocked, locked);
            QCOMPARE(PickerRig::Setting(occasion).Text(), Wipe);
            QCOMPARE(rig.MiscFile(), saved);
        }
        {
            // Done on the unchanged string still saves it.
            PickerRig rig;
            PickerRig::Setting(occasion) =
                Transition(QStringLiteral("Blinds Down 15 0 None --- 10"));
            QFile::remove(rig.home.File(QStringLiteral("Misc.dat")));
            rig.Pick(occasion);
            QCOMPARE(PickerRig::Setting(occasion).Text(),
                     QStringLiteral("Blinds Down 15 0 None --- 10"));
            QVERIFY(rig.MiscFile().contains("Blinds Down 15 0 None --- 10"));
        }
        {
            PickerRig rig;
            PickerRig::Setting(occasion) = Transition();
            rig.editor.answer = Iris;
            rig.Pick(occasion);
            QVERIFY(!rig.editor.initialised);
            QCOMPARE(PickerRig::Setting(occasion).Text(), Iris);
            QVERIFY(rig.MiscFile().contains(Iris.toUtf8()));
        }
    }

    // On a one-monitor system the projector window shows under the editor
    // and goes after it, whatever the operator chose, an open slide show
    // ended before it shows; on monitor 2 the command leaves both alone.
    // The current song's picker never shows it.
    void projectorUnderTheEditor_data() {
        QTest::addColumn<int>("monitor");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("monitor 1, Done") << 1 << false;
        QTest::newRow("monitor 1, Cancel") << 1 << true;
        QTest::newRow("monitor 2") << 2 << false;
    }
    void projectorUnderTheEditor() {
        QFETCH(int, monitor);
        QFETCH(bool, cancel);
        PickerRig rig;
        // An engine over two monitors, set up on the one of the row.
        FakeMonitors monitors;
        monitors.Add({0, 0, 800, 600});
        monitors.Add({800, 0, 640, 480});
        const std::unique_ptr<clsProjector> pOwned =
            ProjectorSettingsLink::Engine(clsOptions::Instance(), &monitors);
        clsProjector& p = *pOwned;
        rig.console->UseEngine(&p);
        const auto back = qScopeGuard([&rig] { rig.console->UseEngine(nullptr); });
        rig.editor.engine = &p;
        showsEngine = &p;
        p.InitializeDisplayBox(qint16(monitor));
        p.Window().hide();
        rig.editor.cancel = cancel;
        rig.Pick(Occasion::Logo);
        QCOMPARE(rig.editor.projectorVisible, monitor == 1);
        QVERIFY(!p.Window().isVisible());
        QCOMPARE(Shows().Ended(), monitor == 1 ? QList<bool>{false} : QList<bool>());

        rig.OpenSong(Amazing);
        rig.console->Pickers().mnuCurrentSongTransition_Click();
        QVERIFY(!rig.editor.projectorVisible);
        QCOMPARE(Shows().Ended().size(), monitor == 1 ? 1 : 0);
    }

    // The default song picker brings the current song up to date: a song
    // with its own transition keeps it, one without takes the new default.
    void defaultSongFollows_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("song");
        QTest::addColumn<QString>("inForce");
        QTest::newRow("own transition") << ";" + Wipe << true << Wipe;
        QTest::newRow("kept, not played") << ";*" + Wipe << true << Iris;
        QTest::newRow("none of its own") << "" << true << Iris;
        QTest::newRow("no song") << "" << false << Iris;
    }
    void defaultSongFollows() {
        QFETCH(QString, field);
        QFETCH(bool, song);
        QFETCH(QString, inForce);
        PickerRig rig;
        ConsoleFixture::EditSong(rig.SongFile(), Amazing, {{L::SongSetup, field}});
        if (song)
            rig.OpenSong(Amazing);
        rig.editor.answer = Iris;
        rig.Pick(Occasion::DefaultSong);
        QCOMPARE(clsOptions::Instance().Misc.TransitionDefaultSong.Text(), Iris);
        QCOMPARE(LiveOutput::Of(rig.console->Engine()).TransitionCurrent().Text(), inForce);
        if (song)
            QCOMPARE(rig.console->Position().Song().CurrentSongTransition.Text(), inForce);
    }

    // "Transition =": the editor starts on the song's kept transition, else
    // the default; the field gets ";" and the new one, the song plays it, the
    // caption names it and "Use default transition" is unticked.
    void currentSong_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("init");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty") << ""
                               << "Blinds Down 15 0 None --- 10"
                               << ";FlyOut Random 20 0 None --- 10";
        QTest::newRow("file alone") << "a.prj"
                                    << "Blinds Down 15 0 None --- 10"
                                    << "a.prj;FlyOut Random 20 0 None --- 10";
        QTest::newRow("kept, not played")
            << "a.prj;*" + Wipe << Wipe << "a.prj;FlyOut Random 20 0 None --- 10";
    }
    void currentSong() {
        QFETCH(QString, field);
        QFETCH(QString, init);
        QFETCH(QString, written);
        PickerRig rig;
        clsOptions::Instance().Misc.TransitionDefaultSong =
            Transition(QStringLiteral("Blinds Down 15 0 None --- 10"));
        ConsoleFixture::EditSong(rig.SongFile(), Amazing, {{L::SongSetup, field}});
        rig.OpenSong(Amazing);
        rig.editor.answer = QStringLiteral("FlyOut Random 20 0 None --- 10");
        rig.Pickers().mnuCurrentSongTransition_Click();
        QCOMPARE(rig.editor.caption, QStringLiteral("Transition for: Amazing Grace"));
        QCOMPARE(rig.editor.init, init);
        QCOMPARE(rig.Field(L::SongSetup), written);
        const ConsoleSong& s = rig.console->Position().Song();
        QCOMPARE(s.CurrentSongTransition.Text(), rig.editor.answer);
        QCOMPARE(s.SongOwnTransition, rig.editor.answer);
        QCOMPARE(LiveOutput::Of(rig.console->Engine()).TransitionCurrent().Text(),
                 rig.editor.answer);
        QCOMPARE(rig.view.transitionCaption,
                 QStringLiteral("Transition = Exit:None---- Entrance:FlyOut-Random"));
        QVERIFY(!rig.view.useDefaultTransitionTicked);
    }

    // The restore rule: while a verse of several pages is on the projector
    // the Bible verse transition stays in force; a one-page verse, or none,
    // gives the song's new one.
    void restoreRule_data() {
        QTest::addColumn<QString>("onProjector");
        QTest::addColumn<bool>("verse");
        QTest::addColumn<bool>("bibleInForce");
        QTest::newRow("three-page verse") << "a\r\n/\r\nb\r\n/\r\nc" << true << true;
        QTest::newRow("one-page verse") << "a" << true << false;
        QTest::newRow("a song") << "a\r\n/\r\nb" << false << false;
    }
    void restoreRule() {
        QFETCH(QString, onProjector);
        QFETCH(bool, verse);
        QFETCH(bool, bibleInForce);
        PickerRig rig;
        clsOptions& o = clsOptions::Instance();
        o.Misc.TransitionBibleVerse = Transition(Iris);
        rig.OpenSong(Amazing);
        clsProjector& p = rig.console->Engine();
        QVERIFY(p.Update(TextRequest(onProjector, false,
                                     verse ? ProjectionRequest::Kind::BibleVerse
                                           : ProjectionRequest::Kind::Song)));
        QCOMPARE(p.ShowingBibleVerse(), verse);
        rig.editor.answer = Wipe;
        rig.Pickers().mnuCurrentSongTransition_Click();
        QCOMPARE(LiveOutput::Of(rig.console->Engine()).TransitionCurrent().Text(),
                 bibleInForce ? Iris : Wipe);
        // The switch follows the same rule.
        rig.Pickers().mnuCurrentSongTransitionUseDefault_Click();
        QCOMPARE(LiveOutput::Of(rig.console->Engine()).TransitionCurrent().Text(),
                 bibleInForce ? Iris : o.Misc.TransitionDefaultSong.Text());
    }

    // "Use default transition" turns ";" into ";*" and back; a song that
    // keeps no transition loses a lone ";" and stays unticked.
    void useDefaultSwitch_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("unticked");
        QTest::addColumn<QString>("ownAfterUntick");
        QTest::newRow("own transition")
            << "a.prj;" + Wipe << "a.prj;*" + Wipe << "a.prj;" + Wipe << Wipe;
        QTest::newRow("none kept") << "a.prj;"
                                   << "a.prj"
                                   << "a.prj"
                                   << "";
    }
    void useDefaultSwitch() {
        QFETCH(QString, field);
        QFETCH(QString, ticked);
        QFETCH(QString, unticked);
        QFETCH(QString, ownAfterUntick);
        PickerRig rig;
        clsOptions& o = clsOptions::Instance();
        o.Misc.TransitionDefaultSong = Transition(Iris);
        ConsoleFixture::EditSong(rig.SongFile(), Amazing, {{L::SongSetup, field}});
        rig.OpenSong(Amazing);
        const ConsoleSong& s = rig.console->Position().Song();
        // A song without a transition of its own opens ticked: untick first.
        if (ownAfterUntick.isEmpty()) {
            QVERIFY(s.UseDefaultTransition);
            rig.Pickers().mnuCurrentSongTransitionUseDefault_Click();
            QCOMPARE(rig.Field(L::SongSetup), unticked);
            QVERIFY(!rig.view.useDefaultTransitionTicked);
            QCOMPARE(s.CurrentSongTransition.Text(), Iris);
            return;
        }
        const QString caption = rig.view.transitionCaption;
        rig.Pickers().mnuCurrentSongTransitionUseDefault_Click();
        QCOMPARE(rig.Field(L::SongSetup), ticked);
        QVERIFY(rig.view.useDefaultTransitionTicked);
        QCOMPARE(s.CurrentSongTransition.Text(), Iris);
        QCOMPARE(s.SongOwnTransition, QString());
        rig.Pickers().mnuCurrentSongTransitionUseDefault_Click();
        QCOMPARE(rig.Field(L::SongSetup), unticked);
        QVERIFY(!rig.view.useDefaultTransitionTicked);
        QCOMPARE(s.CurrentSongTransition.Text(), ownAfterUntick);
        QCOMPARE(LiveOutput::Of(rig.console->Engine()).TransitionCurrent().Text(), ownAfterUntick);
        QCOMPARE(rig.view.transitionCaption, caption);
    }

    // Without an editor in the program the pickers change nothing and ask
    // nothing.
    void noEditor() {
        PickerRig rig;
        RegisterForm(QStringLiteral("frmTransitions"), nullptr);
        PickerRig::Setting(Occasion::Logo) = Transition(Wipe);
        rig.Pick(Occasion::Logo);
        QVERIFY(rig.prompter.Titles().isEmpty());
        QCOMPARE(PickerRig::Setting(Occasion::Logo).Text(), Wipe);
        QCOMPARE(rig.editor.shown, 0);
    }
};

QTEST_MAIN(tst_TransitionPickers)
#include "tst_transitionpickers.moc"
