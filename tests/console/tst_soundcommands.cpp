#include "tests/console/ConsoleRig.h"

#include "console/ConsoleEngineLink.h"
#include "console/SoundCommands.h"
#include "core/ConsoleRelays.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"

#include <QDir>
#include <QMenu>
#include <QTest>

namespace {
// Writes down what the console asks of the player; a file named in Fails
// reports its errors, at once or when the test says the player got that far.
class FakeSoundPlayer : public SoundPlayer {
public:
    void CloseAll() override {
        Calls << QStringLiteral("close all");
        m_playing = false;
    }
    void Play(const QString& path) override {
        Calls << QStringLiteral("play ") + path;
        for (const QString& text : FailsAtOnce.value(path))
            ReportError(text);
        m_playing = !FailsAtOnce.contains(path);
    }
    bool Playing() const override { return m_playing; }
    // An error the player finds once the file plays.
    void FailLater(const QString& text) { ReportError(text); }

    QStringList Calls;
    QMap<QString, QStringList> FailsAtOnce;

private:
    bool m_playing = false;
};

// Installed before the console is made, which binds its player then.
struct InstalledPlayer {
    InstalledPlayer() { Services::SetSoundPlayer(&player); }
    ~InstalledPlayer() { Services::SetSoundPlayer(nullptr); }
    FakeSoundPlayer player;
};

class SoundRig : public InstalledPlayer, public LiveConsoleRig {
public:
    SoundCommands& Sounds() const { return console->Sounds(); }
    QString Clip(const QString& name) const {
        return home.File(QStringLiteral("Sound clips/") + name);
    }
    void Record() {
        console->Tape().Clear();
        console->Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
    }
};

void WriteClips(const QString& folder, const QStringList& names) {
    QDir(folder).mkpath(QStringLiteral("."));
    for (const QString& name : names) {
        QFile f(folder + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("A clip could not be written");
    }
}
} // namespace

class tst_SoundCommands : public QObject {
    Q_OBJECT
private slots:
    void clipEntries_data();
    void clipEntries();
    void secondClipStopsTheFirst();
    void errors_data();
    void errors();
    void otherSoundFile();
    void otherSoundFileCancelled();
    void stopPlayback();
    void queueEditorReachesThePlayer();
    void windowMenusPlayTheSameClip();
};

// A clip entry records its macro event before it plays (so a clip that then
// fails is still recorded); "None found" in any letter case does nothing.
void tst_SoundCommands::clipEntries_data() {
    QTest::addColumn<QStringList>("clips");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("played");
    QTest::newRow("first") << QStringList{"a.wav", "b b.mp3"} << 0 << "a.wav";
    QTest::newRow("name with blanks") << QStringList{"a.wav", "b b.mp3"} << 1 << "b b.mp3";
    QTest::newRow("empty folder") << QStringList{} << 0 << "";
    QTest::newRow("a clip named so") << QStringList{"NONE FOUND"} << 0 << "";
    QTest::newRow("past the end") << QStringList{"a.wav"} << 1 << "";
}

void tst_SoundCommands::clipEntries() {
    QFETCH(QStringList, clips);
    QFETCH(int, index);
    QFETCH(QString, played);
    SoundRig rig;
    rig.Sounds().SetClips(clips);
    rig.Record();
    rig.Sounds().mnuWavs_Click(index);
    if (played.isEmpty()) {
        QCOMPARE(rig.player.Calls, QStringList());
        QCOMPARE(rig.console->Tape().Events(), QStringList());
        return;
    }
    QCOMPARE(rig.player.Calls, (QStringList{"close all", "play " + rig.Clip(played)}));
    QCOMPARE(rig.console->Tape().Events(), QStringList{"Sound " + rig.Clip(played)});
    QCOMPARE(rig.prompter.Questions().size(), size_t(0));
}

void tst_SoundCommands::secondClipStopsTheFirst() {
    SoundRig rig;
    rig.console->PlaySound(QStringLiteral("/x/one.wav"));
    QVERIFY(rig.player.Playing());
    rig.console->PlaySound(QStringLiteral("/x/two.wav"));
    QCOMPARE(rig.player.Calls,
             (QStringList{"close all", "play /x/one.wav", "close all", "play /x/two.wav"}));
}

// However many errors the player reports for one clip, at once or later,
// the operator sees one box, with the player's text or the fixed one; the
// next clip may fail again and says so again.
void tst_SoundCommands::errors_data() {
    QTest::addColumn<QStringList>("atOnce");
    QTest::addColumn<QStringList>("later");
    QTest::addColumn<QString>("shown");
    QTest::newRow("missing file") << QStringList{"The file cannot be found."} << QStringList{}
                                  << "The file cannot be found.";
    QTest::newRow("no audio output")
        << QStringList{"No audio output device."} << QStringList{} << "No audio output device.";
    QTest::newRow("after the open")
        << QStringList{} << QStringList{"Format not supported"} << "Format not supported";
    QTest::newRow("no text") << QStringList{} << QStringList{""}
                             << "An unknown MCI error occurred.";
    QTest::newRow("twice") << QStringList{"first"} << QStringList{"second"} << "first";
}

void tst_SoundCommands::errors() {
    QFETCH(QStringList, atOnce);
    QFETCH(QStringList, later);
    QFETCH(QString, shown);
    SoundRig rig;
    const QString path = QStringLiteral("/x/bad.wav");
    rig.player.FailsAtOnce[path] = atOnce;
    for (int clip = 0; clip < 2; ++clip) {
        rig.prompter.AnswerMsgBox(vbOK);
        rig.console->PlaySound(path);
        for (const QString& text : later)
            rig.player.FailLater(text);
        QCOMPARE(rig.prompter.Questions().size(), size_t(clip + 1));
        const ScriptedPrompter::Asked& box = rig.prompter.Questions().back();
        QCOMPARE(box.kind, QStringLiteral("MsgBox"));
        QCOMPARE(box.text, shown);
        QCOMPARE(box.style, int(vbOKOnly));
        QCOMPARE(box.title, Prompter::DefaultTitle());
    }
}

// "Other..." opens in the folder of the sound file chosen last, records and
// keeps that folder, then plays.
void tst_SoundCommands::otherSoundFile() {
    SoundRig rig;
    const QString folder = rig.home.File(QStringLiteral("music"));
    WriteClips(folder, {"hymn.mp3"});
    const QString chosen = folder + QStringLiteral("/hymn.mp3");
    rig.Record();
    rig.prompter.AnswerText(chosen);
    rig.Sounds().mnuPlaySoundOther_Click();
    QCOMPARE(rig.player.Calls, (QStringList{"close all", "play " + chosen}));
    QCOMPARE(rig.console->Tape().Events(), QStringList{"Sound " + chosen});
    QCOMPARE(clsOptions::Instance().Misc.AudioDirectory, folder + QLatin1Char('/'));
    rig.prompter.AnswerCancel();
    rig.Sounds().mnuPlaySoundOther_Click();
    const std::vector<FileDialogRequest>& dialogs = rig.prompter.FileDialogs();
    QCOMPARE(dialogs.size(), size_t(2));
    QCOMPARE(dialogs[0].Title, QStringLiteral("Select sound file to play"));
    QCOMPARE(dialogs[0].SelectedFilter, 0);
    QVERIFY(dialogs[0].NameFilters[0].contains(QStringLiteral("*.wma")));
    QCOMPARE(dialogs[0].NameFilters.size(), 6);
    QCOMPARE(dialogs[1].Folder, folder + QLatin1Char('/'));
}

void tst_SoundCommands::otherSoundFileCancelled() {
    SoundRig rig;
    clsOptions::Instance().Misc.AudioDirectory = QStringLiteral("/before/");
    rig.Record();
    rig.prompter.AnswerCancel();
    rig.Sounds().mnuPlaySoundOther_Click();
    QCOMPARE(rig.player.Calls, QStringList());
    QCOMPARE(rig.console->Tape().Events(), QStringList());
    QCOMPARE(clsOptions::Instance().Misc.AudioDirectory, QStringLiteral("/before/"));
}

// With nothing playing it only closes, and records "Stop sound".
void tst_SoundCommands::stopPlayback() {
    SoundRig rig;
    rig.Record();
    rig.console->mnuStopPlayback_Click();
    QCOMPARE(rig.player.Calls, QStringList{"close all"});
    QCOMPARE(rig.console->Tape().Events(), QStringList{"Stop sound"});
}

// The queue list editor's sound preview and its stop reach the console's
// player while the console lives.
void tst_SoundCommands::queueEditorReachesThePlayer() {
    SoundRig rig;
    ConsoleRelays relays;
    relays.Attach(rig.console->Link());
    QueConsoleLink& link = relays;
    link.PlaySound(QStringLiteral("/x/q.wav"));
    link.StopPlayback();
    QCOMPARE(rig.player.Calls, (QStringList{"close all", "play /x/q.wav", "close all"}));
    QCOMPARE(rig.prompter.Questions().size(), size_t(0));
}

// Entry i of the pop-up menu plays the clip entry i of the console menu
// names; "Other..." and "Stop playback" of both menus reach the player.
void tst_SoundCommands::windowMenusPlayTheSameClip() {
    InstalledPlayer installed;
    ConsoleFixture fixture;
    WriteClips(fixture.home.File(QStringLiteral("Sound clips")), {"b.wav", "a&b.wav"});
    frmDisplayManager window(fixture.links.Set());
    const ConsoleUi ui(window);
    QCOMPARE(ui.mnuMiniWavs.size(), 2);
    ui.mnuMiniWavs[1]->trigger();
    ui.mnuWavs[1]->trigger();
    const QString b = fixture.home.File(QStringLiteral("Sound clips/b.wav"));
    QCOMPARE(installed.player.Calls,
             (QStringList{"close all", "play " + b, "close all", "play " + b}));
    installed.player.Calls.clear();
    QMenu* popup = ui.Find<QMenu>(QStringLiteral("mnuMiniProjPopup"));
    for (QAction* a : popup->actions())
        if (a->text() == QStringLiteral("Stop playback"))
            a->trigger();
    ui.Find<QAction>(QStringLiteral("mnuStopPlayback"))->trigger();
    QCOMPARE(installed.player.Calls, (QStringList{"close all", "close all"}));
    fixture.prompter.AnswerCancel();
    ui.Find<QAction>(QStringLiteral("mnuPlaySoundOther"))->trigger();
    fixture.prompter.AnswerCancel();
    for (QAction* a : popup->actions())
        if (a->text() == QStringLiteral("Other..."))
            a->trigger();
    QCOMPARE(fixture.prompter.FileDialogs().size(), size_t(2));
}

QTEST_MAIN(tst_SoundCommands)
#include "tst_soundcommands.moc"
