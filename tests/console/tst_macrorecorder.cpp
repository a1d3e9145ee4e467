/*
 * Drives the console's macro recorder from the menu click that starts a recording to the bytes of
 * the saved file. A test builds a RecorderRig, clicks mnuRecordMacro_Click to start, sends events
 * through part clicks or MacroRecord, and clicks again to stop, which asks for a file name.
 * Answers to dialogs are queued in the prompter beforehand, because the click that needs them runs
 * through to the end of the save. Time is moved by adding to the rig's clock, so delays can be
 * compared exactly.
 */
#include "tests/console/ConsoleRig.h"
#include "tests/console/StepClock.h"

#include "console/MacroRecorder.h"
#include "core/MacroFile.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Mode = ConsoleView::Mode;

namespace {

// Opens without QIODevice::Text so that CR LF pairs reach the comparisons unchanged. A file that
// cannot be opened gives an empty array, the same as an empty file.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RecorderRig : public LiveConsoleRig {
public:
    RecorderRig() {
        QDir().mkpath(home.File(QStringLiteral("data/macros")));
        // Text and duration go into one string, so a single comparison checks both: a message
        // shown for 5000 ms ends in "(5000)".
        console->Recorder().ShowStatus = [this](const QString& text, int ms) {
            statuses << QStringLiteral("%1 (%2)").arg(text).arg(ms);
        };
    }
    QString MacroPath(const QString& name) const {
        return home.File(QStringLiteral("data/macros/") + name);
    }
    // Stops the running recording and saves it there.
    void StopInto(const QString& path) {
        // The same click starts and stops, so a recording must be running here; otherwise one
        // would start and the path would stay unused in the prompter.
        prompter.AnswerText(path);
        console->mnuRecordMacro_Click();
    }
    StepClock clock;
    QStringList statuses;
};

} // namespace

// Qt Test runs each private slot as a test, once for every row that the slot of the same name with
// _data adds.
class tst_MacroRecorder : public QObject {
    Q_OBJECT
private slots:
    // Three part clicks: each delay is the time since the entry before, the
    // first since the start; "Pause" closes; the slot after it ends the file.
    void threePartClicksMakeTheGoldenFile() {
        RecorderRig rig;
        rig.Open();
        rig.OpenSong(QStringLiteral("Amazing Grace"));
        LiveConsole& c = *rig.console;
        c.mnuRecordMacro_Click();
        QVERIFY(c.Modes().RecordMacro());
        QCOMPARE(rig.view.ticks[Mode::RecordMacro], true);
        QCOMPARE(rig.statuses, QStringList{"Macro recording on.\nPress Escape when finished "
                                           "recording. (5000)"});
        // The clicks fall 1234, 6234 and 6484 ms after the start and the stop at 6491, but the
        // file holds the steps between them: 1234, 5000, 250 and 7. The part index counts from 0,
        // so index 2 is recorded as "Verse 3".
        rig.clock.ms += 1234;
        c.txtStanza_Click(0);
        rig.clock.ms += 5000;
        c.txtStanza_Click(2);
        rig.clock.ms += 250;
        c.txtStanza_Click(1);
        rig.clock.ms += 7;
        const QString path = rig.MacroPath(QStringLiteral("three.mro"));
        rig.StopInto(path);
        QVERIFY(!c.Modes().RecordMacro());
        QCOMPARE(rig.view.ticks[Mode::RecordMacro], false);
        const FileDialogRequest& asked = rig.prompter.FileDialogs().back();
        QCOMPARE(asked.Title, QStringLiteral("Save macro as..."));
        QCOMPARE(asked.DialogMode, FileDialogRequest::Mode::Save);
        QCOMPARE(asked.DefaultSuffix, QStringLiteral("mro"));
        QCOMPARE(asked.NameFilters, QStringList{"Canticorama macro files (*.mro)"});
        QVERIFY(asked.Folder.endsWith(QStringLiteral("data/macros")));
        // A slot is a pair of lines ended by CR LF: the event, then its delay with a blank on
        // either side. The last pair is the empty slot that ends the file.
        QCOMPARE(FileBytes(path), QByteArray("Verse 1\r\n 1234 \r\nVerse 3\r\n 5000 \r\n"
                                             "Verse 2\r\n 250 \r\nPause\r\n 7 \r\n"
                                             "\r\n 0 \r\n"));
        QCOMPARE(c.Tape().Count(), 0);
    }

    // The event forms of the other windows, as they reach the buffer.
    void eventForms_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("message") << "Message 10 Hello* world"
                                 << ""
                                 << "Message 10 Hello* world";
        QTest::newRow("play order") << "Play order  3"
                                    << ""
                                    << "Play order  3";
        // The event already ends in a blank and joining the file name adds another, so two blanks
        // stand before the path. An empty file name adds nothing, as in the message row.
        QTest::newRow("launch other") << "Launch other projector "
                                      << "/home/op/show.sh"
                                      << "Launch other projector  /home/op/show.sh";
        QTest::newRow("bible verse") << "Bible verse projectIn the beginning@&God created"
                                     << ""
                                     << "Bible verse projectIn the beginning@&God created";
        QTest::newRow("sound") << "Sound"
                               << "/clips/a, b.wav"
                               << "Sound /clips/a, b.wav";
    }
    void eventForms() {
        QFETCH(QString, event);
        QFETCH(QString, fileName);
        QFETCH(QString, recorded);
        RecorderRig rig;
        LiveConsole& c = *rig.console;
        c.MacroRecord(event, fileName);
        QCOMPARE(c.Tape().Count(), 0); // not recording: nothing
        c.mnuRecordMacro_Click();
        c.MacroRecord(event, fileName);
        QCOMPARE(c.Tape().Count(), 1);
        QCOMPARE(c.Tape().Events().value(0), recorded);
        // Saved and read back, the event comes back whole.
        const QString path = rig.MacroPath(QStringLiteral("form.mro"));
        rig.StopInto(path);
        const auto read = MacroFile::Read(path, nullptr);
        QVERIFY(read);
        // Stopping added "Pause" as an event of its own; the empty slot that ends the file is not
        // among the events read.
        QCOMPARE(read->Events, (QStringList{recorded, QStringLiteral("Pause")}));
    }

    // Cancelling the dialog or refusing to overwrite writes nothing; the
    // next recording starts again from slot 0.
    void cancelOrNoWritesNothing_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("cancelled") << false << -1 << false;
        QTest::newRow("existing, No") << true << int(vbNo) << false;
        QTest::newRow("existing, Yes") << true << int(vbYes) << true;
    }
    void cancelOrNoWritesNothing() {
        QFETCH(bool, existing);
        QFETCH(int, answer);
        QFETCH(bool, written);
        RecorderRig rig;
        LiveConsole& c = *rig.console;
        const QString path = rig.MacroPath(QStringLiteral("Old show.mro"));
        if (existing) {
            // The file object lives in this block so that its destructor closes and flushes it
            // before the recorder looks at the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        c.mnuRecordMacro_Click();
        c.MacroRecord(QStringLiteral("Freeze"), QString());
        if (answer < 0) {
            rig.prompter.AnswerCancel();
            c.mnuRecordMacro_Click();
        } else {
            rig.prompter.AnswerText(path);
            rig.prompter.AnswerMsgBox(answer);
            c.mnuRecordMacro_Click();
            const auto& q = rig.prompter.Questions().back();
            QCOMPARE(q.title, QStringLiteral("Confirm overwrite"));
            QCOMPARE(q.text, QStringLiteral("Macro file: Old show already exists. Overwrite it?"));
            // The low four bits of the style hold the buttons, so an icon flag makes no difference
            // here.
            QCOMPARE(q.style & 0xf, int(vbYesNo));
        }
        QVERIFY(rig.prompter.ScriptDone());
        QCOMPARE(FileBytes(path).startsWith("Freeze"), written);
        if (existing && !written)
            QCOMPARE(FileBytes(path), QByteArray("old"));
        // The two left after an unwritten save are "Freeze" and the "Pause" that stopping added.
        // The next click starts a new recording and has to clear them.
        QCOMPARE(c.Tape().Count(), written ? 0 : 2);
        c.mnuRecordMacro_Click();
        QCOMPARE(c.Tape().Count(), 0);
    }

    // The parent folder is missing, so the save fails after the dialog has been answered. One box
    // reports it, and the recording still ends instead of staying on.
    void writeFailureSaysSaveError() {
        RecorderRig rig;
        LiveConsole& c = *rig.console;
        c.mnuRecordMacro_Click();
        rig.prompter.AnswerText(rig.home.File(QStringLiteral("no such folder/a.mro")));
        rig.prompter.AnswerMsgBox(vbOK);
        c.mnuRecordMacro_Click();
        QCOMPARE(rig.prompter.Titles(), QStringList{"Save error"});
        const auto& q = rig.prompter.Questions().back();
        QVERIFY(q.text.startsWith(
            QStringLiteral("An error occurred attempting to save the macro. Error: ")));
        QCOMPARE(q.style & 0xf0, int(vbCritical));
        QVERIFY(!c.Modes().RecordMacro());
    }

    // A full buffer keeps its last slot for "Pause", takes nothing more and
    // says so once; the file holds the first 200 pairs.
    void fullBufferKeepsRoomForPause() {
        RecorderRig rig;
        LiveConsole& c = *rig.console;
        c.mnuRecordMacro_Click();
        // Drops the message that recording is on, so that the count below covers messages about
        // the full buffer.
        rig.statuses.clear();
        for (int i = 0; i < 250; ++i)
            c.MacroRecord(QStringLiteral("Queue list %1").arg(i + 1), QString());
        QCOMPARE(c.Tape().Count(), MacroFile::Slots - 1);
        QCOMPARE(rig.statuses.size(), 1);
        QVERIFY(rig.statuses[0].startsWith(QStringLiteral("The macro is full")));
        const QString path = rig.MacroPath(QStringLiteral("full.mro"));
        rig.StopInto(path);
        QCOMPARE(c.Tape().Events().value(MacroFile::Slots - 1), QStringLiteral("Pause"));
        const QByteArray bytes = FileBytes(path);
        // 200 pairs of two lines make 400 line ends. "Queue list 200" sits in slot 199, the last
        // one written, so the "Pause" beyond it stays on the tape and is not in the file. Its
        // delay is 0 because the clock was not moved.
        QCOMPARE(bytes.count("\r\n"), 400);
        QVERIFY(bytes.endsWith("Queue list 200\r\n 0 \r\n"));
    }

    // Recording and playing share the one buffer: each is refused while the
    // other runs.
    void refusedWhileAMacroPlays() {
        RecorderRig rig;
        LiveConsole& c = *rig.console;
        c.Modes().Set(Mode::PlayMacro, true);
        rig.prompter.AnswerMsgBox(vbOK);
        c.mnuRecordMacro_Click();
        QVERIFY(!c.Modes().RecordMacro());
        QCOMPARE(rig.prompter.Titles(), QStringList{"Macro playing"});
        QVERIFY(rig.statuses.isEmpty());
    }

    // Leaving the console ends a recording and offers to save it.
    void doneStopsARecording() {
        RecorderRig rig;
        LiveConsole& c = *rig.console;
        rig.Open();
        c.mnuRecordMacro_Click();
        rig.prompter.AnswerCancel();
        c.Done();
        QVERIFY(!c.Modes().RecordMacro());
        QCOMPARE(rig.prompter.FileDialogs().size(), size_t(1));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included after the class, or the link fails for
// want of its meta-object.
QTEST_MAIN(tst_MacroRecorder)
#include "tst_macrorecorder.moc"
