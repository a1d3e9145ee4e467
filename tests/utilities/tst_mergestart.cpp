/*
 * Runs MergeStart::Main against a script of answers and checks three things: the questions it asks
 * and their order, whether it lets the merge go on, and the words of two of its error boxes. The
 * song files are written once in initTestCase and shared by every row of start() and by the
 * read-only test. That test comes last because it changes file modes, and Qt Test runs the slots
 * in the order they are declared.
 */
#include "platform/Prompter.h"
#include "songs/SongFileGenerator.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/utilities/UtilityFiles.h"
#include "utilities/merge/MergeStart.h"

#include <QDir>
#include <QTest>

using namespace UtilityFiles;

class MergeStartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_home.reset(); }
    void start_data();
    void start();
    void readOnlyFileLosesItsMark();

private:
    QString Song(const QString& name) const { return m_home->File(QStringLiteral("data/") + name); }
    // Exists only between initTestCase and cleanupTestCase, so Song() must not be called outside
    // that span.
    std::unique_ptr<TestHome> m_home;
};

void MergeStartTest::initTestCase() {
    Prompter::SetDefaultTitle(QStringLiteral("Merge"));
    m_home = std::make_unique<TestHome>(false);
    QDir().mkpath(m_home->File(QStringLiteral("data")));
    SongFileGenerator::Write(Song(QStringLiteral("Src.mdb")), 3);
    SongFileGenerator::Write(Song(QStringLiteral("Dest.mdb")), 3);
    // Another file whose name differs from the source's in letter case only.
    SongFileGenerator::Write(Song(QStringLiteral("src.mdb")), 3);
    // The only file written in the 1.0 layout; paired with Dest.mdb it gives the row where the
    // versions differ.
    SongFileGenerator::Write(Song(QStringLiteral("Old.mdb")), 3, SongFileLayout::Version10);
    Put(Song(QStringLiteral("Bad.mdb")), "no database");
    // Shares its base name with Src.mdb. readOnlyFileLosesItsMark() needs it to see that the
    // category file is made writable along with the song file.
    Put(Song(QStringLiteral("Src.cat")), "Hymns\r\n");
    // Gives Src.mdb a second path, so that comparing the path texts alone would take the two for
    // different files.
    QFile::link(Song(QStringLiteral("Src.mdb")), Song(QStringLiteral("Link.mdb")));
}

// The script: "ok", "cancel" or a file name for each question in turn; the
// questions asked as kind and title.
void MergeStartTest::start_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("goesOn");
    const QString src = QStringLiteral("MsgBox Source file");
    const QString srcDialog = QStringLiteral("Open Select source file");
    const QString dst = QStringLiteral("MsgBox Destination file");
    const QString dstDialog = QStringLiteral("Open Select destination file");
    const QString same =
        QStringLiteral("MsgBox Destination song file cannot be the same as the source song file!");
    QTest::newRow("cancel at the first prompt")
        << QStringList{"cancel"} << QStringList{src} << false;
    QTest::newRow("cancel in the source dialog")
        << QStringList{"ok", "cancel"} << QStringList{src, srcDialog} << false;
    QTest::newRow("cancel at the second prompt")
        << QStringList{"ok", "Src.mdb", "cancel"} << QStringList{src, srcDialog, dst} << false;
    QTest::newRow("cancel in the destination dialog")
        << QStringList{"ok", "Src.mdb", "ok", "cancel"}
        << QStringList{src, srcDialog, dst, dstDialog} << false;
    QTest::newRow("two files of one version")
        << QStringList{"ok", "Src.mdb", "ok", "Dest.mdb"}
        << QStringList{src, srcDialog, dst, dstDialog} << true;
    // Two refusals in a row show that the check is repeated. After each one only the destination
    // dialog comes back, not the prompt before it: eight answers meet eight questions.
    QTest::newRow("the same file twice, then another")
        << QStringList{"ok", "Src.mdb", "ok", "Src.mdb", "ok", "Src.mdb", "ok", "Dest.mdb"}
        << QStringList{src, srcDialog, dst, dstDialog, same, dstDialog, same, dstDialog} << true;
    // The refusal is expected although the paths differ. Cancelling the dialog that follows it
    // ends the start, just as cancelling the first one does.
    QTest::newRow("the same file through a link")
        << QStringList{"ok", "Src.mdb", "ok", "Link.mdb", "ok", "cancel"}
        << QStringList{src, srcDialog, dst, dstDialog, same, dstDialog} << false;
    QTest::newRow("the same file through ./")
        << QStringList{"ok", "Src.mdb", "ok", "./Src.mdb", "ok", "cancel"}
        << QStringList{src, srcDialog, dst, dstDialog, same, dstDialog} << false;
    QTest::newRow("another letter case is another file")
        << QStringList{"ok", "Src.mdb", "ok", "src.mdb"}
        << QStringList{src, srcDialog, dst, dstDialog} << true;
    // A file whose mode cannot be changed (as on a CD): the system's words.
    QTest::newRow("a file that cannot be made writable")
        << QStringList{"ok", "/proc/self/status", "ok"}
        << QStringList{src, srcDialog, "MsgBox Open error"} << false;
    // The source is bad, yet the destination is still asked for: the contents are looked at only
    // once both files are chosen. A source that can't be made writable, as in the row above, stops
    // the start before that.
    QTest::newRow("a bad source") << QStringList{"ok", "Bad.mdb", "ok", "Dest.mdb", "ok"}
                                  << QStringList{src, srcDialog, dst, dstDialog,
                                                 "MsgBox Bad song file!"}
                                  << false;
    QTest::newRow("a bad destination")
        << QStringList{"ok", "Src.mdb", "ok", "Bad.mdb", "ok"}
        << QStringList{src, srcDialog, dst, dstDialog, "MsgBox Bad song file!"} << false;
    QTest::newRow("versions differ")
        << QStringList{"ok", "Old.mdb", "ok", "Dest.mdb", "ok"}
        << QStringList{src, srcDialog, dst, dstDialog, "MsgBox Different versions!"} << false;
}

// Plays one row: queues its answers, runs Main once, then compares the questions with those
// expected.
void MergeStartTest::start() {
    QFETCH(QStringList, script);
    QFETCH(QStringList, asked);
    QFETCH(bool, goesOn);
    ScriptedPrompter prompter;
    // All answers have to be queued before Main runs, since it asks its questions from within that
    // one call.
    for (const QString& step : script) {
        if (step == QLatin1String("ok"))
            prompter.AnswerMsgBox(vbOK);
        else if (step == QLatin1String("cancel"))
            prompter.AnswerCancel();
        else if (step.startsWith(QLatin1Char('/')))
            prompter.AnswerText(step);
        else if (step.startsWith(QLatin1String("./")))
            prompter.AnswerText(m_home->File(QStringLiteral("data/.")) + step.mid(1));
        else
            prompter.AnswerText(Song(step));
    }
    QString source, destination;
    const bool result = MergeStart::Main(nullptr, &source, &destination);
    QStringList got;
    for (const auto& q : prompter.Questions())
        got << q.kind + QLatin1Char(' ') + q.title;
    // Compared before the result, because a failing QCOMPARE leaves the function and the list of
    // questions tells more than a bare true or false.
    QCOMPARE(got, asked);
    QCOMPARE(result, goesOn);
    // Fails when answers are left over, which means that Main stopped asking too early.
    QVERIFY(prompter.ScriptDone());
    if (goesOn)
        QVERIFY(!source.isEmpty() && !destination.isEmpty());
    // Holds for both bad rows: the message has to name Bad.mdb whether it was chosen as source or
    // as destination.
    if (asked.last().endsWith(QLatin1String("Bad song file!")))
        QCOMPARE(prompter.Questions().back().text,
                 Song(QStringLiteral("Bad.mdb")) +
                     QStringLiteral(" is not a valid Canticorama! song file or it has become "
                                    "corrupted."));
    // What stands between the two checked parts is the system's own wording, so only the start and
    // the end of the text are compared.
    if (asked.last().endsWith(QLatin1String("Open error"))) {
        const QString text = prompter.Questions().back().text;
        QVERIFY2(text.startsWith(QStringLiteral("An error has occurred trying to open the song "
                                                "file. Error: Can't make /proc/self/status "
                                                "writable: ")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral(" If either the source file or the destination file "
                                             "is on a CD you must first copy the file(s) to the "
                                             "hard drive and merge the files from the hard "
                                             "drive.")));
    }
    // Canonical paths are compared so that links or dots in a folder's spelling don't matter. A
    // row that is cancelled at the first prompt has no dialog and passes here without a check.
    for (const FileDialogRequest& dialog : prompter.FileDialogs())
        QCOMPARE(QDir(dialog.Folder).canonicalPath(),
                 QDir(m_home->File(QStringLiteral("data"))).canonicalPath());
}

void MergeStartTest::readOnlyFileLosesItsMark() {
    const QString source = Song(QStringLiteral("Src.mdb"));
    // Leaves the owner's read permission alone, so Main has to add the write permission itself.
    QFile::setPermissions(source, QFileDevice::ReadOwner);
    QFile::setPermissions(Song(QStringLiteral("Src.cat")), QFileDevice::ReadOwner);
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    prompter.AnswerText(source);
    prompter.AnswerMsgBox(vbOK);
    prompter.AnswerText(Song(QStringLiteral("Dest.mdb")));
    QString s, d;
    QVERIFY(MergeStart::Main(nullptr, &s, &d));
    // The file information is built after Main has returned, so it shows the modes as Main left
    // them.
    QVERIFY(QFileInfo(source).isWritable());
    QVERIFY(QFileInfo(Song(QStringLiteral("Src.cat"))).isWritable());
}

// The include after this line brings in the moc output, which is needed here because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_MAIN(MergeStartTest)
#include "tst_mergestart.moc"
