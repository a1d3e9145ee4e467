/*
 * Plays recorded macros through the real player and console modes, while a fake set of actions
 * writes down what the player asks for and when. A test saves a macro file, queues answers for the
 * message boxes and calls the same handler as the menu and Escape, which asks its question and
 * arms the first wait. No real timer runs: the rig keeps each armed wait, moves the fake clock by
 * it and fires the player by hand, so the noted times are exact sums of the recorded delays. The
 * loop option is shared by the whole program, so each new rig sets it back to false.
 */
#include "tests/console/ConsoleRig.h"
#include "tests/console/StepClock.h"

#include "console/MacroActions.h"
#include "console/MacroPlayer.h"
#include "core/MacroFile.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Mode = ConsoleView::Mode;
using Row = SongParts::Row;

namespace {

// Notes each call with the fake clock's time since the playback began.
class FakeActions : public MacroActions {
public:
    explicit FakeActions(StepClock& clock) : m_clock(clock) {}
    QStringList calls;
    QString file;
    // The queue holds items 1 to 5 here, so OpenQueueItem refuses 0 and 7; the access error rows
    // depend on this number.
    int queueItems = 5;
    QStringList songIds{QStringLiteral("11"), QStringLiteral("12")};
    // Clock reading that counts as zero. Note subtracts it, so a verse played 1234 ms after the
    // rig was set up is noted as "1234 verse Verse 1".
    qint64 start = 0;
    std::function<void()> onEscape;

    void Note(const QString& call) {
        calls << QStringLiteral("%1 %2").arg(m_clock.ms - start).arg(call);
    }

    // An empty file name stands for a cancelled file dialog, which is the state of a new rig until
    // Macro or a test sets file.
    std::optional<QString> ChooseMacroFile() override {
        if (file.isEmpty())
            return std::nullopt;
        return file;
    }
    // Sets a flag and adds nothing to calls, because several tests compare the whole list of calls
    // and would otherwise have to carry these entries too.
    void EnableEditCurrentSong(bool enable) override { editEnabled = enable; }
    void ProjectorOnPrimary(bool primary) override { Note(primary ? "primary" : "configured"); }
    void ShowStatus(const QString& text, int ms) override {
        Note(QStringLiteral("status %1 %2").arg(text).arg(ms));
    }
    void AfterPlayback() override { Note(QStringLiteral("after")); }
    void PressEscape() override {
        Note(QStringLiteral("Escape"));
        if (onEscape)
            onEscape();
    }
    // Any row other than Verses is noted as a refrain, so a bridge shows up as "refrain Bridge 1".
    void ProjectPart(Row row, const QString& label) override {
        Note((row == Row::Verses ? QStringLiteral("verse ") : QStringLiteral("refrain ")) + label);
    }
    void ShowLogo() override { Note(QStringLiteral("logo")); }
    void ShowPicture(const QString& path) override { Note(QStringLiteral("picture ") + path); }
    void ClearAll() override { Note(QStringLiteral("clear all")); }
    void ClearWords() override { Note(QStringLiteral("clear words")); }
    // The call is noted before the number is checked, so a refused item leaves its trace too. The
    // false result is what makes the player end with its access error.
    bool OpenQueueItem(int n) override {
        Note(QStringLiteral("queue %1").arg(n));
        return n >= 1 && n <= queueItems;
    }
    bool OpenListSong(const QString& id) override {
        Note(QStringLiteral("song ") + id);
        return songIds.contains(id);
    }
    void Freeze() override { Note(QStringLiteral("freeze")); }
    void PreviousFull() override { Note(QStringLiteral("<<")); }
    void PreviousSub() override { Note(QStringLiteral("<")); }
    void NextFull() override { Note(QStringLiteral(">>")); }
    void NextSub() override { Note(QStringLiteral(">")); }
    void ProjectBibleVerse(const QString& text) override { Note(QStringLiteral("bible ") + text); }
    void LoadVerseDisplaySettings(const QString& path) override {
        Note(QStringLiteral("verse settings ") + path);
    }
    void ProjectSpontaneous(const QString& text) override {
        Note(QStringLiteral("spontaneous ") + text);
    }
    void ToggleProjectorWindow() override { Note(QStringLiteral("projector window")); }
    // Starts nothing and reports success, so the scripts the tests write to disk are not run when
    // a macro "launches" them.
    bool LaunchPrimary(const QString& path) override {
        Note(QStringLiteral("primary launch ") + path);
        return true;
    }
    void LaunchPresentationOnProjector(const QString& path) override {
        Note(QStringLiteral("presentation on projector ") + path);
    }
    void LaunchOtherOnProjector(const QString& path) override {
        Note(QStringLiteral("other on projector ") + path);
    }
    void ClickPlayOrder(int n) override { Note(QStringLiteral("play order %1").arg(n)); }
    void PlaySound(const QString& path) override { Note(QStringLiteral("sound ") + path); }
    void StopSound() override { Note(QStringLiteral("stop sound")); }
    // The bar marks where the seconds end and the text begins, so a wrong split of "15 Hello*
    // world" would show in the noted call.
    void ShowMessage(const QString& seconds, const QString& text) override {
        Note(QStringLiteral("message ") + seconds + QLatin1Char('|') + text);
    }
    void RemoveMessage() override { Note(QStringLiteral("no message")); }
    void OpenVideo(const QString& path) override { Note(QStringLiteral("video ") + path); }
    void PlayPauseVideo() override { Note(QStringLiteral("video play/pause")); }
    void CloseVideo() override { Note(QStringLiteral("video close")); }
    // Starts as true, so a test that finds it false knows that the player switched it off.
    bool editEnabled = true;

private:
    StepClock& m_clock;
};

class PlayerRig : public LiveConsoleRig {
public:
    PlayerRig()
        : actions(clock),
          player(console->Modes(), console->Tape(), console->Position().Song(), actions) {
        // The folder has to exist before a macro file can be written, by Macro or directly by a
        // test.
        QDir().mkpath(home.File(QStringLiteral("data/macros")));
        // Takes the place of the timer: the wait is only written down, and Run later lets it pass.
        // The last entry of armed is therefore the wait now pending.
        player.Arm = [this](int ms) { armed << ms; };
        clsOptions::Instance().Misc.MacrosLoopContinuously = false;
        // The console is built by the base class, before the clock member exists. Restarting the
        // stopwatch here and reading start right after it gives the tape and the noted times the
        // same zero.
        console->Tape().RestartStopwatch();
        actions.start = clock.ms;
    }

    // A file of those events and delays, as the recorder leaves it.
    void Macro(QStringList events, QList<qint32> delays) {
        // The file ends in an empty entry with delay 0, which the count passed to Save leaves out:
        // the four entries of ThreeParts become five, and 4 is passed. Callers supply the closing
        // "Pause" themselves.
        events << QString();
        delays << 0;
        actions.file = home.File(QStringLiteral("data/macros/test.mro"));
        // A failed QVERIFY here leaves only this helper, not the test that called it, so the test
        // goes on and fails again further down.
        QVERIFY(MacroFile::Save(actions.file, events, delays, int(events.size()) - 1, nullptr));
    }
    void Start() {
        // The box is asked inside the click handler, so its answer must be queued before the call.
        // A test that wants Cancel queues its own answer and calls the handler directly.
        prompter.AnswerMsgBox(vbOK);
        player.mnuPlayMacro_Click();
    }
    // Lets the armed waits run out, as the timer would; stops after limit
    // waits (a loop runs for ever).
    void Run(int limit = 1000, std::function<void(int)> eachWait = {}) {
        for (int n = 0; player.Waiting() && n < limit; ++n) {
            if (eachWait)
                eachWait(n);
            if (!player.Waiting())
                break;
            // The clock must move before the timer fires, since the player's actions note the time
            // while TimerFired runs. A waiting player has armed at least one wait, so the list is
            // not empty.
            clock.ms += armed.last();
            player.TimerFired();
        }
    }

    // Declaration order matters: actions holds a reference to clock, and player is given actions,
    // so each must be built before the one that uses it.
    StepClock clock;
    FakeActions actions;
    MacroPlayer player;
    QList<int> armed;
};

const QStringList ThreeParts{"Verse 1", "Verse 3", "Verse 2", "Pause"};
// Each delay is the gap before the entry at the same index. Added up they give 1234, 6234 and 6484
// for the three verses and 6491 for "Pause".
const QList<qint32> ThreeDelays{1234, 5000, 250, 7};

} // namespace

class tst_MacroPlayer : public QObject {
    Q_OBJECT
private slots:
    // The golden macro: each part after its recorded gap; "Pause" is not
    // waited for unless playing on the primary monitor.
    void playsWithTheRecordedGaps_data() {
        QTest::addColumn<bool>("primary");
        QTest::addColumn<QStringList>("calls");
        // The 7 ms before "Pause" are dropped here, so the closing calls carry the time of the
        // last verse, 6484.
        QTest::newRow("projector monitor")
            << false
            << QStringList{"1234 verse Verse 1", "6234 verse Verse 3", "6484 verse Verse 2",
                           "6484 status Macro playback deactivated. 3000", "6484 after"};
        // On the primary monitor the projector is moved at 0, before the first wait, and put back
        // only after the last gap: 6484 + 7 = 6491. The wait keeps the last verse up before the
        // screen changes.
        QTest::newRow("primary monitor")
            << true
            << QStringList{"0 primary",          "1234 verse Verse 1",
                           "6234 verse Verse 3", "6484 verse Verse 2",
                           "6491 configured",    "6491 status Macro playback deactivated. 3000",
                           "6491 after"};
    }
    void playsWithTheRecordedGaps() {
        QFETCH(bool, primary);
        QFETCH(QStringList, calls);
        PlayerRig rig;
        LiveConsole& c = *rig.console;
        // Has to be set before Start, because the player turns to the primary monitor as playback
        // begins, at time 0.
        c.Modes().Set(Mode::PlayInPrimary, primary);
        rig.Macro(ThreeParts, ThreeDelays);
        rig.Start();
        // Start returns with the first wait still pending, so the state during playback can be
        // checked before any part has been projected.
        QVERIFY(c.Modes().PlayMacro());
        QCOMPARE(rig.view.ticks[Mode::PlayMacro], true);
        QVERIFY(!rig.actions.editEnabled);
        const auto& ready = rig.prompter.Questions().back();
        QCOMPARE(ready.title, QStringLiteral("Macro ready"));
        // The low four bits of a message box style hold the choice of buttons; the mask drops icon
        // and default button flags.
        QCOMPARE(ready.style & 0xf, int(vbOKCancel));
        rig.Run();
        QCOMPARE(rig.actions.calls, calls);
        QVERIFY(!c.Modes().PlayMacro());
        QCOMPARE(rig.view.ticks[Mode::PlayMacro], false);
    }

    // Looping: the next pass's first entry comes its delay after the last
    // entry of the pass before; Escape (the handler again) ends it at the
    // wait.
    void loopsUntilEscape() {
        PlayerRig rig;
        clsOptions::Instance().Misc.MacrosLoopContinuously = true;
        rig.Macro({"Verse 1", "Verse 2", "Pause"}, {100, 40, 0});
        rig.Start();
        // Five waits play five parts, at 100, 140, 240, 280 and 380. The third comes at 240
        // because the first entry's delay of 100 is counted again from 140.
        rig.Run(5);
        QCOMPARE(rig.actions.calls.mid(0, 4),
                 (QStringList{"100 verse Verse 1", "140 verse Verse 2", "240 verse Verse 1",
                              "280 verse Verse 2"}));
        QVERIFY(rig.player.Waiting());
        rig.player.mnuPlayMacro_Click(); // Escape: only asks for the stop
        QVERIFY(rig.console->Modes().PlayMacro());
        QVERIFY(rig.player.StopRequested());
        // The stop request replaces the pending wait with one of 0 ms, so playback ends at the
        // next turn of the event loop and not after the rest of the recorded gap.
        QCOMPARE(rig.armed.last(), 0);
        rig.Run();
        QVERIFY(!rig.console->Modes().PlayMacro());
        // Five parts plus the two closing calls: the status stands at index 5 and "after" at index
        // 6. A sixth part would mean that the stop came one entry too late.
        QCOMPARE(rig.actions.calls.size(), 7);
        QVERIFY(rig.actions.calls[5].endsWith(
            QStringLiteral("status Macro playback deactivated. 3000")));
        QCOMPARE(rig.prompter.Questions().size(), size_t(1)); // no second file dialog
        clsOptions::Instance().Misc.MacrosLoopContinuously = false;
    }

    // A loop of zero delays still gives the program's events a turn.
    void zeroDelayLoopStillWaits() {
        PlayerRig rig;
        clsOptions::Instance().Misc.MacrosLoopContinuously = true;
        rig.Macro({"Freeze", "Freeze", "Pause"}, {0, 0, 0});
        rig.Start();
        QVERIFY(rig.player.Waiting());
        // Even a zero delay arms a wait. If zero gaps were played straight through, this endless
        // loop would stay inside the click handler and Start would not return.
        QCOMPARE(rig.armed, QList<int>{0});
        rig.Run(3);
        QVERIFY(rig.player.Waiting());
        // One wait from Start and one more for each of the three that Run fired.
        QCOMPARE(rig.armed, (QList<int>{0, 0, 0, 0}));
        rig.player.mnuPlayMacro_Click();
        rig.Run();
        QVERIFY(!rig.console->Modes().PlayMacro());
        clsOptions::Instance().Misc.MacrosLoopContinuously = false;
    }

    // The arrow keys move the stopwatch: Right makes the next event 100 ms
    // sooner, Left 100 ms later.
    void arrowsMoveTheNextEvent_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("second");
        QTest::newRow("right") << int(Qt::Key_Right) << "1900 verse Verse 3";
        QTest::newRow("left") << int(Qt::Key_Left) << "2100 verse Verse 3";
    }
    void arrowsMoveTheNextEvent() {
        QFETCH(int, key);
        QFETCH(QString, second);
        PlayerRig rig;
        LiveConsole& c = *rig.console;
        // With a gap of 1000 before each of the first two entries, the second is due at 2000 when
        // the stopwatch is left alone.
        rig.Macro({"Verse 1", "Verse 3", "Verse 2", "Pause"}, {1000, 1000, 0, 0});
        rig.Start();
        rig.Run(1);
        // The first entry has played and the second has not, so the nudge that follows falls into
        // the gap between them.
        QCOMPARE(rig.actions.calls.size(), 1);
        // What the console's arrow key does while a macro plays.
        c.Tape().NudgeStopwatch(key == Qt::Key_Right ? 100 : -100);
        // Run moves the clock by the armed waits, so 1900 can be noted only if the nudge led to a
        // wait of 900; a wait of the full 1000 would give 2000. For Left the waits must add up to
        // 1100.
        rig.Run();
        QCOMPARE(rig.actions.calls.value(1), second);
    }

    // The song editor's handshake: a pause asked during a wait stops the
    // playback before its next entry; the handler (the editor, the menu or
    // Escape) resumes it there.
    void pauseHandshake() {
        PlayerRig rig;
        LiveConsole& c = *rig.console;
        rig.Macro(ThreeParts, ThreeDelays);
        rig.Start();
        rig.Run(1);
        c.Tape().RequestPause(true);
        // Ends because the player pauses and stops waiting, not because the macro is through: the
        // position stays at 1, the index of Verse 3, and playback mode stays on.
        rig.Run();
        QVERIFY(c.Tape().Paused());
        QVERIFY(c.Modes().PlayMacro());
        QVERIFY(!rig.player.Waiting());
        QCOMPARE(rig.actions.calls, QStringList{"1234 verse Verse 1"});
        QCOMPARE(rig.player.MacroPosition(), 1);
        rig.player.mnuPlayMacro_Click(); // resumes: no stop request
        // The same handler stops a running macro and resumes a paused one. Both pause flags must
        // be cleared, or the player would pause again before the next entry.
        QVERIFY(!c.Tape().PauseRequested() && !c.Tape().Paused());
        QVERIFY(!rig.player.StopRequested());
        rig.Run();
        // Neither the pause nor the resumed entry waits out the gap of 5000, so Verse 3 is noted
        // at 1234, where the clock stood. Later gaps count as recorded: 1234 + 250 = 1484.
        QCOMPARE(rig.actions.calls.mid(1, 2),
                 (QStringList{"1234 verse Verse 3", "1484 verse Verse 2"}));
        QVERIFY(!c.Modes().PlayMacro());
    }

    // Each kind of event, by its first letters, to its action.
    void dispatch_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("call");
        QTest::newRow("verse") << "Verse 2"
                               << "verse Verse 2";
        QTest::newRow("chorus, any case") << "CHORUS 1"
                                          << "refrain CHORUS 1";
        QTest::newRow("bridge") << "Bridge 1"
                                << "refrain Bridge 1";
        QTest::newRow("logo") << "show LOGO"
                              << "logo";
        QTest::newRow("picture") << "Show picture /p/a b.jpg"
                                 << "picture /p/a b.jpg";
        QTest::newRow("clear all") << "Clear all"
                                   << "clear all";
        QTest::newRow("clear words") << "Clear words"
                                     << "clear words";
        QTest::newRow("queue") << "Queue list 3"
                               << "queue 3";
        QTest::newRow("song") << "Song list 12"
                              << "song 12";
        QTest::newRow("freeze") << "Freeze"
                                << "freeze";
        QTest::newRow("<<") << "Previous full"
                            << "<<";
        QTest::newRow("<") << "Previous sub"
                           << "<";
        QTest::newRow(">>") << "Next full"
                            << ">>";
        QTest::newRow(">") << "Next sub"
                           << ">";
        // In a recorded text "@&" stands for a line break and "*" for a comma, and the player
        // turns both back before projecting. The text follows the word "project" with no blank
        // between.
        QTest::newRow("bible") << "Bible verse projectIn the beginning@&God* he said"
                               << "bible In the beginning\r\nGod, he said";
        QTest::newRow("verse settings") << "Bible verse display settings /o/big.bvo"
                                        << "verse settings /o/big.bvo";
        QTest::newRow("spontaneous") << "Spontaneous Hello@&there"
                                     << "spontaneous Hello\r\nthere";
        QTest::newRow("projector toggle") << "Projector window toggle"
                                          << "projector window";
        QTest::newRow("presentation primary") << "Powerpoint primary /s/a.odp"
                                              << "primary launch /s/a.odp";
        QTest::newRow("presentation projector") << "Powerpoint projector /s/a.odp"
                                                << "presentation on projector /s/a.odp";
        QTest::newRow("other primary") << "Launch other primary /d/a.pdf"
                                       << "primary launch /d/a.pdf";
        // This event has two blanks before its path, unlike the primary one above it; the path
        // must reach the action with neither of them.
        QTest::newRow("other projector") << "Launch other projector  /d/a.pdf"
                                         << "other on projector /d/a.pdf";
        QTest::newRow("play order") << "Play order  3"
                                    << "play order 3";
        // A plain comma in a path must arrive unchanged.
        QTest::newRow("sound") << "Sound /c/a, b.wav"
                               << "sound /c/a, b.wav";
        QTest::newRow("stop sound") << "Stop sound"
                                    << "stop sound";
        QTest::newRow("message") << "Message 15 Hello* world"
                                 << "message 15|Hello, world";
        QTest::newRow("no message") << "NoMessage"
                                    << "no message";
        QTest::newRow("video") << "LVideo /v/a.mp4"
                               << "video /v/a.mp4";
        QTest::newRow("video play") << "PVideo"
                                    << "video play/pause";
        QTest::newRow("video close") << "CVideo"
                                     << "video close";
        // An empty call means that the event leads to no action and no error box; playback simply
        // goes on to its end, as it does for an unknown event.
        QTest::newRow("flash") << "NFlash"
                               << "";
        QTest::newRow("unknown") << "Whatever"
                                 << "";
    }
    void dispatch() {
        QFETCH(QString, event);
        QFETCH(QString, call);
        PlayerRig rig;
        rig.Macro({event, QStringLiteral("Pause")}, {0, 0});
        rig.Start();
        rig.Run();
        QStringList expected;
        if (!call.isEmpty())
            expected << QStringLiteral("0 ") + call;
        // The last two calls are the status and "after" that close every playback, so they are cut
        // off and only what the event itself caused is compared.
        QCOMPARE(rig.actions.calls.mid(0, rig.actions.calls.size() - 2), expected);
        // Queued answers must all have been used, and the title check below shows that no error
        // box came up besides the question.
        QVERIFY(rig.prompter.ScriptDone());
        QCOMPARE(rig.prompter.Titles(), QStringList{"Macro ready"});
    }

    // A queue item or a song the lists do not hold ends the playback with
    // the Part's box; so does a play order line past the label table.
    void accessErrorsEndThePlayback_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("title");
        QTest::newRow("queue item 7 of 5") << "Queue list 7"
                                           << "Queue list access error";
        QTest::newRow("queue item 0") << "Queue list 0"
                                      << "Queue list access error";
        QTest::newRow("missing record ID") << "Song list 99"
                                           << "Song list access error";
        // ClickPlayOrder returns nothing and the fake takes any number, so this error can come
        // only from the player's own check of the line number.
        QTest::newRow("play order 101") << "Play order  101"
                                        << "Macro error";
    }
    void accessErrorsEndThePlayback() {
        QFETCH(QString, event);
        QFETCH(QString, title);
        PlayerRig rig;
        rig.Macro({event, QStringLiteral("Verse 1"), QStringLiteral("Pause")}, {0, 10, 0});
        rig.Start();
        // Answers the error box, which comes up during Run. Queueing it after Start is early
        // enough, because even an entry with delay 0 waits for the first timer.
        rig.prompter.AnswerMsgBox(vbOK);
        rig.Run();
        QCOMPARE(rig.prompter.Titles(), (QStringList{"Macro ready", title}));
        QVERIFY(!rig.console->Modes().PlayMacro());
        // Verse 1 would follow 10 ms later if the playback went on after the error.
        QVERIFY(!rig.actions.calls.join(QLatin1Char(',')).contains(QStringLiteral("Verse 1")));
        // The closing step runs after an error too, so the console is left in the same state as
        // after a normal end.
        QVERIFY(rig.actions.calls.last().endsWith(QStringLiteral("after")));
        if (title != QLatin1String("Macro error"))
            QVERIFY(rig.actions.calls.contains(QStringLiteral("0 Escape")));
    }

    // Files the recorder did not write: said so, nothing played.
    void badFilesPlayNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // A single event and delay, without a closing "Pause", is too short to be a macro.
        QTest::newRow("one pair") << QByteArray("Verse 1\r\n 5 \r\n");
        QByteArray many;
        for (int i = 0; i < 202; ++i)
            many += "Verse 1\r\n 1 \r\n";
        QTest::newRow("202 pairs") << many;
    }
    void badFilesPlayNothing() {
        QFETCH(QByteArray, bytes);
        PlayerRig rig;
        // The bytes are written directly and not through Macro, which would turn them into a
        // well-formed file.
        rig.actions.file = rig.home.File(QStringLiteral("data/macros/bad.mro"));
        QFile file(rig.actions.file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        rig.prompter.AnswerMsgBox(vbOK);
        rig.player.mnuPlayMacro_Click();
        QCOMPARE(rig.prompter.Titles(), QStringList{"Macro file"});
        QVERIFY(!rig.console->Modes().PlayMacro());
        // Not even the closing status or "after" is noted, because the file is refused before
        // playback begins.
        QVERIFY(rig.actions.calls.isEmpty());
    }

    // Cancelling the file dialog or "Macro ready" plays nothing; the
    // question names the programs the macro would start.
    void readyNamesProgramsAndCancelPlaysNothing() {
        PlayerRig rig;
        const QString script = rig.home.File(QStringLiteral("run.sh"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script gets no execute permission and must be listed all the same.
        file.write("#!/bin/sh\n");
        file.close();
        // With no file chosen the handler returns before any question, so no answer is queued for
        // it.
        rig.player.mnuPlayMacro_Click(); // no file chosen
        QVERIFY(rig.prompter.Questions().empty());
        rig.Macro({QStringLiteral("Launch other projector  ") + script,
                   QStringLiteral("Launch other primary /d/a.pdf"), QStringLiteral("Pause")},
                  {0, 0, 0});
        rig.prompter.AnswerMsgBox(vbCancel);
        rig.player.mnuPlayMacro_Click();
        const auto& ready = rig.prompter.Questions().back();
        QCOMPARE(ready.title, QStringLiteral("Macro ready"));
        QVERIFY(ready.text.endsWith(
            QStringLiteral("This macro starts the program or file listed, which is no picture, "
                           "video, sound, slide show, PDF or text file and could run on this "
                           "computer:")));
        // Of the two launches only the script is listed; the PDF counts as a document. With one
        // item the text uses its singular form.
        QCOMPARE(ready.items, QStringList{script});
        QVERIFY(!rig.console->Modes().PlayMacro());
        // Cancel comes before the first wait is armed, so no timer is left that could start the
        // macro later.
        QVERIFY(!rig.player.Waiting());
        QVERIFY(rig.actions.calls.isEmpty());
    }

    // A macro of 30 programs names every one of them in the list it asks
    // over (and says it loops when it does); OK starts all 30 on each pass,
    // Cancel none. A full macro file of programs is listed whole too.
    void readyListsEveryProgram_data() {
        QTest::addColumn<int>("programs");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("loops");
        QTest::newRow("30, OK") << 30 << int(vbOK) << false;
        QTest::newRow("30, OK, looping") << 30 << int(vbOK) << true;
        QTest::newRow("30, Cancel") << 30 << int(vbCancel) << false;
        // These programs, "Pause" and the empty entry from Macro make LastWritten + 1 entries, so
        // LastWritten is the count given to Save: the file is filled to its last place.
        QTest::newRow("a full macro file, OK") << MacroFile::LastWritten - 1 << int(vbOK) << false;
    }
    void readyListsEveryProgram() {
        QFETCH(int, programs);
        QFETCH(int, answer);
        QFETCH(bool, loops);
        PlayerRig rig;
        // Must follow the rig, whose constructor sets the option to false. For the same reason
        // this test need not set it back at the end.
        clsOptions::Instance().Misc.MacrosLoopContinuously = loops;
        QStringList scripts;
        QStringList events;
        QList<qint32> delays;
        for (int n = 0; n < programs; ++n) {
            scripts << rig.home.File(
                QStringLiteral("s%1-zz-evil.sh").arg(n, 4, 10, QLatin1Char('0')));
            QFile file(scripts.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            events << QStringLiteral("Launch other primary ") + scripts.last();
            delays << 0;
        }
        events << QStringLiteral("Pause");
        delays << 0;
        rig.Macro(events, delays);
        rig.prompter.AnswerMsgBox(answer);
        rig.player.mnuPlayMacro_Click();
        const auto& ready = rig.prompter.Questions().back();
        QCOMPARE(ready.title, QStringLiteral("Macro ready"));
        // Compares order as well as content: the list follows the macro, from s0000 upwards, with
        // nothing left out or shortened.
        QCOMPARE(ready.items, scripts);
        QVERIFY(ready.text.contains(
            QStringLiteral("starts the %1 programs or files listed").arg(programs)));
        QCOMPARE(ready.style & 0xf, int(vbOKCancel));
        // Cancel is the default button, so pressing Enter without reading the list starts nothing.
        QVERIFY(ready.style & vbDefaultButton2);
        QCOMPARE(ready.text.contains(QStringLiteral("loop")), loops);
        // A loop does not end by itself, so it is cut off after 3 * 30 = 90 waits, which is enough
        // to go beyond the 30 launches of the first pass.
        rig.Run(loops ? 3 * programs : 1000);
        // Clicked only while the macro still plays, where it asks for the stop that the next Run
        // carries out. With nothing playing, the same click would begin a new playback and ask
        // again.
        if (rig.console->Modes().PlayMacro())
            rig.player.mnuPlayMacro_Click();
        rig.Run();
        QStringList started;
        // Keeps the path from its first slash on, dropping the time and the words before it, so it
        // can be compared with the scripts.
        for (const QString& call : rig.actions.calls)
            if (call.contains(QStringLiteral(" primary launch ")))
                started << call.mid(call.indexOf(QLatin1Char('/')));
        const bool plays = answer == vbOK;
        // After Cancel nothing has started, so the comparison is 0 >= 30 and false, as plays is.
        QCOMPARE(started.size() >= scripts.size(), plays);
        for (const QString& path : started)
            QVERIFY(scripts.contains(path));
        if (loops && plays)
            QVERIFY(started.size() > scripts.size());
        // The question is asked once for the whole playback, not again on each pass of a loop.
        QCOMPARE(rig.prompter.Titles(), QStringList{"Macro ready"});
    }

    // A file that was a document when the question was asked, turned into a
    // script before its turn, was never named: it does not start, the play
    // ends and says why.
    void launchNotNamedNeverStarts() {
        PlayerRig rig;
        const QString path = rig.home.File(QStringLiteral("notes.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hymn numbers\n");
        file.close();
        rig.Macro({QStringLiteral("Verse 1"), QStringLiteral("Launch other primary ") + path,
                   QStringLiteral("Pause")},
                  {0, 10, 0});
        // The question is asked and answered here while the file is still plain text. The first
        // wait is then pending, which leaves room to change the file before its entry is reached.
        rig.Start();
        QVERIFY(rig.prompter.Questions().back().items.isEmpty());
        // Opening for writing empties the file, so the script line replaces the old text. The path
        // stays the same; only content and permissions differ from what was looked at for the
        // question.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        // For the "Macro error" box that comes up when the launch is refused during Run.
        rig.prompter.AnswerMsgBox(vbOK);
        rig.Run();
        QCOMPARE(rig.prompter.Titles(), (QStringList{"Macro ready", "Macro error"}));
        QVERIFY(rig.prompter.Questions().back().text.contains(path));
        // LaunchPrimary would have noted "primary launch", so the refusal must happen in the
        // player before the action is called.
        QVERIFY(!rig.actions.calls.join(QLatin1Char(',')).contains(QStringLiteral("launch")));
        QVERIFY(!rig.console->Modes().PlayMacro());
    }

    // "Edit current song..." follows whether a song is loaded, not what the
    // song list has selected: a picture queue item leaves a title selected
    // with no song to edit.
    void editCurrentSongFollowsTheLoadedSong_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("selected");
        QTest::newRow("picture item, title selected") << false << QStringLiteral("Amazing Grace");
        QTest::newRow("song loaded") << true << QStringLiteral("Amazing Grace");
        QTest::newRow("song loaded, nothing selected") << true << QString();
    }
    void editCurrentSongFollowsTheLoadedSong() {
        QFETCH(bool, loaded);
        QFETCH(QString, selected);
        PlayerRig rig;
        if (loaded) {
            SongRecord song;
            song.SetField(SongFileLayout::Title, QStringLiteral("Amazing Grace"));
            rig.console->Position().LoadSong(song, Transition());
        } else {
            rig.console->Position().ClearSong(Transition());
        }
        rig.console->Position().SetSelectedSong(selected);
        rig.Macro(ThreeParts, ThreeDelays);
        // Cancel must leave the menu entry as the loaded song demands. The fake starts with it
        // enabled, so the row without a song passes only if the player really switches it off.
        rig.prompter.AnswerMsgBox(vbCancel);
        rig.player.mnuPlayMacro_Click();
        QCOMPARE(rig.actions.editEnabled, loaded);
        // Turned to the wrong value on purpose, so that the last check can pass only if the end of
        // the playback sets the entry anew.
        rig.actions.editEnabled = !loaded;
        rig.Start();
        rig.Run();
        QCOMPARE(rig.actions.editEnabled, loaded);
    }

    // Recording and playback share the buffer: no playback while recording.
    void refusedWhileRecording() {
        PlayerRig rig;
        rig.Macro(ThreeParts, ThreeDelays);
        // Set after the macro file is saved and before the click, so the recording mode is the one
        // thing that stands in the way of playback.
        rig.console->Modes().Set(Mode::RecordMacro, true);
        rig.prompter.AnswerMsgBox(vbOK);
        rig.player.mnuPlayMacro_Click();
        // Just this one box: the handler gives up before it gets as far as "Macro ready".
        QCOMPARE(rig.prompter.Titles(), QStringList{"Macro recording on"});
        QVERIFY(!rig.console->Modes().PlayMacro());
        // The refusal must leave the running recording alone, since the operator goes on with it
        // after closing the box.
        QVERIFY(rig.console->Modes().RecordMacro());
    }
};

// The test class is declared in a .cpp file, so the code moc generates for its slots has to be
// included below it, or the program would not link.
QTEST_MAIN(tst_MacroPlayer)
#include "tst_macroplayer.moc"
