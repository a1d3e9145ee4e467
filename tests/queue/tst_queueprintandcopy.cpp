/*
 * Runs the queue list editor's print, copy and e-mail commands through QueRig and checks what
 * reaches the printer, the clipboard, the mail program and the song file's usage records. A
 * command asks its questions while it runs, so a test scripts the prompter's answers first, then
 * calls rig.output, then reads the results. The e-mail tests either keep the rig's launcher, which
 * records what would be started, or replace it and let a script named xdg-email run as a real
 * process. Those real runs end on their own time, so their results are waited for.
 */
#include "tests/queue/QueueEditorRig.h"

#include "core/frmProgress.h"
#include "platform/DbTable.h"
#include "platform/Services.h"
#include "queue/MailProgramWait.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A song file of songs by title with their number fields and keys, record
// IDs from 1 in the order given.
void MakeSongFile(const QString& path, const QList<QStringList>& songs) {
    // The empty file has to exist with its tables before it can be opened and filled.
    SongFileLayout::CreateEmpty(path, SongFileLayout::Version15);
    ::SongFile file;
    file.Open(path);
    for (const QStringList& s : songs) {
        SongRecord song;
        // value() gives an empty string past the end of the list, so {"A ten", "10"} makes a song
        // without a key.
        song.SetField(SongFileLayout::Title, s.value(0));
        song.SetField(SongFileLayout::SongNumber, s.value(1));
        song.SetField(SongFileLayout::Key, s.value(2));
        // The verse gives the song view more than its heading; a view of one line would quick
        // print as nothing.
        song.SetField(SongFileLayout::Verse(1), QStringLiteral("line one\r\nline two"));
        file.AddSong(song);
    }
}

// The usage records of a song file: kind and count of each.
QStringList UsageOf(const QString& path) {
    ::SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    DbTable usage(file.Connection(), SongFileLayout::UsageTable());
    // One entry for each record in table order, such as "Printout 1".
    QStringList records;
    for (bool more = usage.MoveFirst(); more; more = usage.MoveNext())
        records << usage.Text(SongFileLayout::UsageKind) + QLatin1Char(' ') +
                       usage.Text(SongFileLayout::UsageCount);
    return records;
}

// Songs "A ten" 10, "B two" 2 (key G), "C none" and "D two" 2:3456.
QString NumberedSongFile(QueRig& rig) {
    const QString path = rig.Data(QStringLiteral("Numbered.mdb"));
    MakeSongFile(path, {{"A ten", "10"}, {"B two", "2", "G"}, {"C none", ""}, {"D two", "2:3456"}});
    // The tests call this before rig.Enter(), so that the editor comes up on this file.
    clsOptions::Instance().Misc.DefaultSongFile = path;
    return path;
}
} // namespace

// The queue list editor's printouts, copies and e-mail.
class QueuePrintAndCopyTest : public QObject {
    Q_OBJECT
private slots:
    void songListByNumber();
    void songListCancelledPutsTheFontBack_data();
    void songListCancelledPutsTheFontBack();
    void quickPrintAndCopyRecordOneUse();
    void queueListCopiedAndPrinted();
    void emailArgumentsThroughTheLauncher_data();
    void emailArgumentsThroughTheLauncher();
    void emailThroughAFakeMailProgramOnPath();
    void emailThatCannotBeSentSaysWhy_data();
    void emailThatCannotBeSentSaysWhy();
    void emailWithoutMailProgramSaysSo();
    void emailWaitOutlastsAMomentWithoutTheFront();
    void emailWaitCancels_data();
    void emailWaitCancels();
    void emailStopsWhenTheSaveFails();
    void emailOfASavedQueueWritesItAgain();
};

// Prints the list twice by number and once by title from the same song file. The printer keeps
// collecting jobs, so the job indexes run on from one call to the next.
void QueuePrintAndCopyTest::songListByNumber() {
    QueRig rig;
    NumberedSongFile(rig);
    rig.Enter();
    RecordingPrinter printer;
    rig.prompter.AnswerMsgBox(vbYes); // by number
    // Two copies, which arrive as two jobs.
    rig.prompter.AnswerPrint(2);
    rig.output.PrintSongList();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Select sort option")});
    QCOMPARE(printer.EndedJobs(), 2);
    // "C none" counts as 0 and comes first, the two songs numbered 2 keep their title order, and
    // 10 follows 2 because numbers are compared, not texts. "2:3456" prints as 2.
    const QStringList songs{"C none", "2  B two  (G)", "2  D two", "10  A ten"};
    const QStringList first = printer.Lines(0);
    // Only the start is compared, as the line ends in today's date.
    QVERIFY(first[0].startsWith(QStringLiteral("Canticorama song list. Printed on: ")));
    QCOMPARE(first.mid(1, 3), (QStringList{"Category: All songs  Song file: Numbered", "", ""}));
    QCOMPARE(first.mid(4), songs);
    // The second copy is the whole list again, without the heading.
    QCOMPARE(printer.Lines(1), songs);
    QCOMPARE(printer.Ended(0).lines.front().font.pointSize(), 12);
    // Alphabetically, one copy.
    rig.prompter.AnswerMsgBox(vbNo);
    rig.prompter.AnswerPrint(1);
    rig.output.PrintSongList();
    // Jobs 0 and 1 were the copies by number, so this one is job 2; the songs start after its four
    // heading lines.
    QCOMPARE(printer.Lines(2).mid(4),
             (QStringList{"10  A ten", "2  B two  (G)", "C none", "2  D two"}));
    QVERIFY(rig.prompter.ScriptDone());
}

void QueuePrintAndCopyTest::songListCancelledPutsTheFontBack_data() {
    QTest::addColumn<bool>("atQuestion");
    QTest::newRow("cancel at the sort question") << true;
    QTest::newRow("cancel in the print dialog") << false;
}

// Cancels at either of the two places where the user can back out; both must leave no job and the
// same font size.
void QueuePrintAndCopyTest::songListCancelledPutsTheFontBack() {
    QFETCH(bool, atQuestion);
    QueRig rig;
    rig.Enter();
    RecordingPrinter printer;
    printer.Font.setPointSizeF(10.5);
    // A cancel here ends the command before the print dialog, so a dialog answer is scripted only
    // for the other row.
    rig.prompter.AnswerMsgBox(atQuestion ? vbCancel : vbNo);
    if (!atQuestion)
        rig.prompter.AnswerCancel();
    rig.output.PrintSongList();
    QVERIFY(printer.jobs.empty());
    // The size comes back as a whole number: 10.5 before the call is 11 after it.
    QCOMPARE(printer.Font.pointSizeF(), 11.0);
    QVERIFY(rig.prompter.ScriptDone());
}

void QueuePrintAndCopyTest::quickPrintAndCopyRecordOneUse() {
    QueRig rig;
    const QString path = NumberedSongFile(rig);
    // The options are shared by the whole program, so both are set back at the end of the test.
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    clsOptions::Instance().Misc.CCLINumber = QStringLiteral("4321");
    rig.Enter();
    // Positions count from 0 in title order: "A ten" is 0, "B two" is 1.
    rig.ChooseSong(1); // B two
    RecordingPrinter printer;
    FakeClipboard clipboard;
    rig.prompter.AnswerPrint(3);
    rig.output.PrintSongQuick();
    QCOMPARE(printer.EndedJobs(), 3);
    // The printed song starts with an empty line; the copied text further down starts with the
    // heading itself.
    QCOMPARE(printer.Lines(2).mid(0, 2), (QStringList{"", "2  B two  (G)"}));
    // The song has neither year nor publisher, so the licence is the whole footer.
    QCOMPARE(printer.Lines(2).last(), QStringLiteral("CCLI License: 4321"));
    // The job is named by the song's title, not by the view's heading.
    QCOMPARE(printer.Ended(2).name, QStringLiteral("B two"));
    rig.output.CopySongQuick();
    QVERIFY(clipboard.text.startsWith(QStringLiteral("2  B two  (G)\r\n\r\nVerse 1\r\n")));
    QVERIFY(clipboard.text.endsWith(QStringLiteral("CCLI License: 4321\r\n")));
    // Three printed copies count as one use, and the copy to the clipboard has a record of its
    // own.
    QCOMPARE(UsageOf(path), (QStringList{"Printout 1", "Copy to clipboard 1"}));
    // A cancelled print dialog prints and records nothing.
    rig.prompter.AnswerCancel();
    rig.output.PrintSongQuick();
    QCOMPARE(printer.EndedJobs(), 3);
    QCOMPARE(UsageOf(path).size(), 2);
    // Other tests in this program would otherwise run with tracking on and a licence number set.
    clsOptions::Instance().Tracking.CCLITrackingEnable = false;
    clsOptions::Instance().Misc.CCLINumber.clear();
}

void QueuePrintAndCopyTest::queueListCopiedAndPrinted() {
    QueRig rig;
    NumberedSongFile(rig);
    rig.Enter();
    // The typed letter picks the song whose title begins with it, here "B two" and then "D two".
    rig.AddByKeyboard(QStringLiteral("B"));
    rig.AddByKeyboard(QStringLiteral("D"));
    FakeClipboard clipboard;
    rig.output.CopyQueueList();
    // The CCLI number of "2:3456" is left out, and two empty lines stand before the closing line,
    // whose time is not compared.
    QVERIFY(clipboard.text.startsWith(QStringLiteral("2  (G)  B two\r\n2  D two\r\n\r\n\r\n"
                                                     "Created on: ")));
    RecordingPrinter printer;
    // An underline and a size that the printout does not use for its items, so the checks at the
    // end can tell whether the printer's own font was put back.
    printer.Font.setUnderline(true);
    printer.Font.setPointSize(9);
    // The number of copies is handed in, so no print dialog answer is scripted.
    rig.output.PrintQueueList(3, QStringLiteral("Sunday"), QStringLiteral("Ann"));
    QCOMPARE(printer.EndedJobs(), 3);
    for (int job = 0; job < 3; ++job) {
        const QStringList lines = printer.Lines(job);
        QCOMPARE(lines.mid(0, 7),
                 (QStringList{"", "Performance queue for: Sunday", "Rozadid Leader is: Ann", "", "",
                              "2  B two  (G)", ""}));
        QVERIFY(lines.last().startsWith(QStringLiteral("Printed on: ")));
        const auto& drawn = printer.Ended(job).lines;
        QVERIFY(drawn[1].font.underline());
        // The printer's font was underlined before the call, so the printout has to turn the
        // underline off after the heading.
        QVERIFY(!drawn.back().font.underline());
        // The heading is centred: it starts right of the left edge.
        QVERIFY(drawn[1].at.x() > 0);
        // Index 5 is the first item, after the five lines of the frame: at the left edge and in
        // size 12, not the 9 set above.
        QCOMPARE(drawn[5].at.x(), 0.0);
        QCOMPARE(drawn[5].font.pointSize(), 12);
    }
    QVERIFY(printer.Font.underline());
    QCOMPARE(printer.Font.pointSize(), 9);
}

void QueuePrintAndCopyTest::emailArgumentsThroughTheLauncher_data() {
    QTest::addColumn<bool>("attachment");
    QTest::newRow("in the message body") << false;
    QTest::newRow("as an attachment") << true;
}

void QueuePrintAndCopyTest::emailArgumentsThroughTheLauncher() {
    QFETCH(bool, attachment);
    QueRig rig;
    NumberedSongFile(rig);
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("D"));
    const QString queueFile = rig.Data(QStringLiteral("Sunday.que"));
    rig.prompter.AnswerMsgBox(vbYes); // "Changes not saved."
    rig.prompter.AnswerText(queueFile);
    // Saving comes first because the attachment is the saved queue file; without a file name there
    // would be nothing to attach.
    QVERIFY(rig.output.SaveBeforeEmail());
    QVERIFY(QFileInfo::exists(queueFile));
    rig.output.EmailQueueList(attachment, QStringLiteral("Sunday"), QStringLiteral("Ann"));
    QCOMPARE(rig.launcher.started, QStringList{QStringLiteral("xdg-email")});
    const QStringList arguments = rig.launcher.startedArguments.value(0);
    // The first four arguments are the same in both rows, the fifth is the body, and the
    // attachment follows if there is one.
    QCOMPARE(arguments.mid(0, 4),
             (QStringList{"--utf8", "--subject", "Canticorama queue list", "--body"}));
    const QString body = arguments.value(4);
    QVERIFY(body.startsWith(attachment ? QStringLiteral(".\nPerformance queue list for: Sunday")
                                       : QStringLiteral("Performance queue list for: Sunday")));
    // The items are in the body only when nothing is attached. Lines end in LF here, not in the CR
    // LF of the clipboard text.
    QCOMPARE(body.contains(QStringLiteral("2  D two\n")), !attachment);
    const QStringList attached =
        attachment ? QStringList{QStringLiteral("--attach"), queueFile} : QStringList{};
    QCOMPARE(arguments.mid(5), attached);
    // The mail program ended well: nothing more is said.
    QCoreApplication::processEvents();
    // The one title is the question from the save, so the e-mail itself put up no message.
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Changes not saved.")});
}

void QueuePrintAndCopyTest::emailThroughAFakeMailProgramOnPath() {
    QueRig rig;
    NumberedSongFile(rig);
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("B"));
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerText(rig.Data(QStringLiteral("Mail.que")));
    QVERIFY(rig.output.SaveBeforeEmail());
    // A mail program of the test's own that records its arguments.
    ProgramOnPath mailer(QStringLiteral("xdg-email"));
    QVERIFY(mailer.IsReady());
    // Drops the rig's recording launcher, so that a real process is started.
    Services::SetLauncher(nullptr);
    rig.output.EmailQueueList(true, QStringLiteral("Sunday"), QStringLiteral("Ann"));
    // The program has been started by now, so PATH need not stay changed while the test waits.
    mailer.RestorePath();
    QTRY_VERIFY_WITH_TIMEOUT(mailer.Ran(), 30000);
    const QList<QByteArray> arguments = mailer.Arguments();
    // These are --utf8, --subject, the subject, --body, the body, --attach and the file, so the
    // values stand at indexes 2, 4 and 6.
    QCOMPARE(arguments.size(), 7);
    QCOMPARE(arguments[2], QByteArray("Canticorama queue list"));
    QVERIFY(
        arguments[4].startsWith(".\nPerformance queue list for: Sunday\n\nRozadid leader is: Ann"));
    // The script receives bytes, so the path is compared in the local encoding.
    QCOMPARE(arguments[6], rig.Data(QStringLiteral("Mail.que")).toLocal8Bit());
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Changes not saved.")});
}

// xdg-email with no mail program set up exits 3: the user hears why, once
// it has ended.
void QueuePrintAndCopyTest::emailThatCannotBeSentSaysWhy_data() {
    // Shell commands that the fake mail program runs last: what it writes to its error output and
    // the code it exits with.
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("reason");
    // The words say it all: xdg-email's search leaves stray lines behind.
    QTest::newRow("no mail program")
        << "echo 'grep: /usr/share/applications//: Is a directory' >&2; "
           "echo \"xdg-email: no method available for opening 'mailto:?body=...'\" >&2; exit 3"
        << "no e-mail program is set up on this desktop.\r\nInstall an e-mail program";
    QTest::newRow("stray line passed over")
        << "echo 'grep: /usr/share/applications//: Is a directory' >&2; "
           "echo 'mailer: cannot open display' >&2; exit 4"
        << "could not open the message.\r\n(mailer: cannot open display)\r\nSet up";
    // Nothing on the error output: the message has no line in parentheses and goes straight on to
    // its advice.
    QTest::newRow("mail program failed") << "exit 4"
                                         << "could not open the message.\r\nSet up";
}

void QueuePrintAndCopyTest::emailThatCannotBeSentSaysWhy() {
    QFETCH(QString, then);
    QFETCH(QString, reason);
    QueRig rig;
    rig.Enter();
    // It answers once the test has seen the wait, as xdg-email takes its
    // time looking for a mail program.
    QTemporaryDir gate;
    // The script loops until this file exists, which lets the test look at the wait while the
    // program is sure to be running.
    const QString go = gate.filePath(QStringLiteral("go"));
    ProgramOnPath mailer(QStringLiteral("xdg-email"),
                         QStringLiteral("while [ ! -e '%1' ]; do sleep 0.1; done; ").arg(go) +
                             then);
    QVERIFY(mailer.IsReady());
    Services::SetLauncher(nullptr);
    rig.output.EmailQueueList(false, QString(), QString());
    mailer.RestorePath();
    QTRY_VERIFY_WITH_TIMEOUT(mailer.Ran(), 30000);
    // Looks for a visible progress window by its status text, since the test holds no pointer to
    // it.
    const auto statusShown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* status = qobject_cast<frmProgress*>(w);
                status && status->isVisible() && status->Info() == MailProgramWait::StatusText())
                return true;
        return false;
    };
    QVERIFY(statusShown());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QVERIFY(rig.prompter.Titles().isEmpty());
    // Scripted before the script is let go, because the message comes up from the event loop as
    // soon as the program's end is noticed.
    rig.prompter.AnswerMsgBox(vbOK);
    // Creating the empty file ends the script's loop, and it goes on to its exit.
    QVERIFY(QFile(go).open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.prompter.Titles().isEmpty(), 30000);
    // The hourglass must be gone by the time the message is up, so this is checked at once; the
    // status window is given some time to close.
    QVERIFY(!QGuiApplication::overrideCursor());
    QTRY_VERIFY_WITH_TIMEOUT(!statusShown(), EventTimeoutMs);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("E-mail error!")});
    const QString text = rig.prompter.Questions().back().text;
    QVERIFY2(text.startsWith(QStringLiteral("The queue list was not e-mailed: ")),
             qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
}

// As the date box closes, the program is without an active window for a
// moment: the wait, its status line and hourglass stay.
void QueuePrintAndCopyTest::emailWaitOutlastsAMomentWithoutTheFront() {
    // The wait begins with the object's construction and lasts until End() or a cancel.
    MailProgramWait wait;
    QVERIFY(wait.Waiting());
    // Sent by hand, so the test does not depend on how the desktop moves the focus.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(wait.Waiting());
    QVERIFY(QGuiApplication::overrideCursor());
    wait.End();
    QVERIFY(!wait.Waiting());
}

void QueuePrintAndCopyTest::emailWithoutMailProgramSaysSo() {
    QueRig rig;
    rig.Enter();
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    // With an empty folder as the whole PATH no xdg-email can be found.
    qputenv("PATH", empty.path().toLocal8Bit());
    Services::SetLauncher(nullptr);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.output.EmailQueueList(false, QString(), QString());
    // PATH belongs to the whole process and is put back before the comparison, which would leave
    // the function if it failed.
    qputenv("PATH", path);
    // The program never started, so the message comes during the call itself and nothing has to be
    // waited for.
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("E-mail error!")});
}

// Cancel on the wait, or Escape, ends xdg-email, still looking for a mail
// program, with everything it started; the user hears nothing more of it.
void QueuePrintAndCopyTest::emailWaitCancels_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void QueuePrintAndCopyTest::emailWaitCancels() {
    QFETCH(bool, escape);
    QueRig rig;
    rig.Enter();
    QTemporaryDir folder;
    const QString pids = folder.filePath(QStringLiteral("pids"));
    const QString childPid = folder.filePath(QStringLiteral("child"));
    // Its search goes on (in a child of its own) until it is ended.
    ProgramOnPath mailer(QStringLiteral("xdg-email"),
                         QStringLiteral("echo $$ > '%1'; sleep 600 & echo $! > '%2'; wait; exit 3")
                             .arg(pids, childPid));
    QVERIFY(mailer.IsReady());
    Services::SetLauncher(nullptr);
    rig.output.EmailQueueList(false, QString(), QString());
    mailer.RestorePath();
    // The script writes its own process ID first and its child's second, so once the child's is
    // there both can be read.
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessIdIn(childPid).isEmpty(), 30000);
    const QString search = ProcessIdIn(pids), child = ProcessIdIn(childPid);
    frmProgress* status = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmProgress*>(w);
            shown && shown->isVisible() && shown->Info() == MailProgramWait::StatusText())
            status = shown;
    QVERIFY(status);
    // Command1 is the object name of the Cancel button.
    auto* cancel = status->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(cancel && cancel->isVisible());
    VERIFY_CAPTIONS_FIT(status);
    if (escape) {
        // The key goes to the window and not to the button, so the test first waits for the window
        // to be active.
        QTRY_VERIFY_WITH_TIMEOUT(status->isActiveWindow(), EventTimeoutMs);
        QTest::keyClick(status, Qt::Key_Escape);
    } else {
        QTest::mouseClick(cancel, Qt::LeftButton);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), EventTimeoutMs);
    // Left alone, the child would sleep for 600 seconds; its absence within the timeout shows that
    // it was ended along with the script.
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessRunning(child), EventTimeoutMs);
    // Its end was seen (the launcher reaps it), and said nothing: the
    // prompter would have failed the test at an unscripted question.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/") + search), EventTimeoutMs);
    QCOMPARE(rig.prompter.Titles(), QStringList());
}

void QueuePrintAndCopyTest::emailStopsWhenTheSaveFails() {
    QueRig rig;
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    // A folder stands where the file should go.
    const QString blocked = rig.Data(QStringLiteral("Blocked.que"));
    // Makes the file's own name a folder with another folder inside, so the queue cannot be
    // written there even after the user agrees to overwrite.
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/x")));
    rig.prompter.AnswerMsgBox(vbYes); // "Changes not saved."
    rig.prompter.AnswerText(blocked);
    rig.prompter.AnswerMsgBox(vbYes); // "File exists!"
    rig.prompter.AnswerMsgBox(vbOK);  // "Save error!"
    QVERIFY(!rig.output.SaveBeforeEmail());
    // After the failed save the queue still counts as changed, which is why the next call asks its
    // question again.
    QVERIFY(rig.editor.Queue.Changed);
    // Declined: nothing saved either.
    rig.prompter.AnswerMsgBox(vbNo);
    QVERIFY(!rig.output.SaveBeforeEmail());
    QCOMPARE(rig.prompter.Titles().first(), QStringLiteral("Changes not saved."));
    QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Changes not saved."));
    // Neither the failed save nor the refusal started a mail program.
    QVERIFY(rig.launcher.started.isEmpty());
    QVERIFY(rig.prompter.ScriptDone());
}

void QueuePrintAndCopyTest::emailOfASavedQueueWritesItAgain() {
    QueRig rig;
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    const QString queueFile = rig.Data(QStringLiteral("Saved.que"));
    // Only the file name is asked for here; the script holds no answer to "Changes not saved."
    rig.prompter.AnswerText(queueFile);
    QVERIFY(rig.editor.SaveAs());
    // With the file removed, its presence further down can only come from SaveBeforeEmail writing
    // it.
    QFile::remove(queueFile);
    // Saved and unchanged: no question, and the file is written again.
    QVERIFY(rig.output.SaveBeforeEmail());
    QVERIFY(QFileInfo::exists(queueFile));
    QVERIFY(rig.prompter.ScriptDone());
}

// Creates a QApplication, which the editor's windows, the hourglass and the event loop need.
QTEST_MAIN(QueuePrintAndCopyTest)
#include "tst_queueprintandcopy.moc"
