#include "tests/editor/EditorRig.h"

#include "platform/DbError.h"
#include "platform/Pacer.h"
#include "songs/SongFileLayout.h"
#include "songs/clsCategories.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <iostream>
#include <string>

// Save over a song file that another program changed since the song editor
// took its working copy: asked first, and nothing of either side lost.
namespace {
using L = SongFileLayout;

enum class Change {
    None,
    SongAdded,
    SongRenamed,
    ReplacedByRename,
    CategoriesRewritten,
    BothChanged,
    Touched,
    Permissions
};

const QString OutsideTitle = QStringLiteral("Sung Elsewhere");

// Another program's writes, through SQLite or plain files.
void addSong(const QString& path) {
    DbConnection db;
    db.Open(path);
    DbTable songs(db, L::SongTable());
    songs.AddNew();
    songs.SetField(L::Title, OutsideTitle);
    songs.SetField(L::RecordId, QStringLiteral("9999"));
    songs.Update();
}

// Set in the environment of this test program started again as another
// program that writes to the song file it names.
const char* const OtherWriterFile = "CANTICORAMA_TEST_OTHER_WRITER";

// That other program: adds a song inside BEGIN EXCLUSIVE, says "held", and
// commits once a line comes on its input; exit code 0 when the commit went
// through.
int writeAsAnotherProgram(const QString& path) {
    try {
        DbConnection db;
        db.Open(path);
        db.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
        DbTable songs(db, L::SongTable());
        songs.AddNew();
        songs.SetField(L::Title, OutsideTitle);
        songs.SetField(L::RecordId, QStringLiteral("9999"));
        songs.Update();
        std::cout << "held" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        db.Execute(QStringLiteral("COMMIT"));
    } catch (const DbError& e) {
        std::cerr << e.Message().toStdString() << std::endl;
        return 1;
    }
    return 0;
}

// The other program as the test drives it.
class OtherWriter {
public:
    explicit OtherWriter(const QString& songFile) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(OtherWriterFile), songFile);
        m_process.setProcessEnvironment(environment);
        m_process.start(QCoreApplication::applicationFilePath(), {});
    }
    ~OtherWriter() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(EventTimeoutMs);
        }
    }
    // Whether it holds its uncommitted write.
    bool Holding() {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(EventTimeoutMs))
                return false;
        return m_process.readLine().trimmed() == "held";
    }
    // Whether its commit went through.
    bool Commit() {
        m_process.write("commit\n");
        return m_process.waitForFinished(EventTimeoutMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    bool committed = false;

private:
    QProcess m_process;
};

// Lets the other program commit the first time the save waits.
class CommitInTheWait : public Pacer {
public:
    explicit CommitInTheWait(OtherWriter& writer) : m_writer(writer) { Services::SetPacer(this); }
    ~CommitInTheWait() override { Services::SetPacer(nullptr); }
    void Sleep(int ms) override {
        ++waits;
        if (waits == 1)
            m_writer.committed = m_writer.Commit();
        else
            Pacer::Sleep(ms);
    }
    int waits = 0;

private:
    OtherWriter& m_writer;
};

void renameSong(const QString& path, const QString& from, const QString& to) {
    DbConnection db;
    db.Open(path);
    DbTable songs(db, L::SongTable());
    for (bool ok = songs.MoveFirst(); ok; ok = songs.MoveNext())
        if (songs.Text(L::Title) == from) {
            songs.Edit();
            songs.SetField(L::Title, to);
            songs.Update();
            return;
        }
    QFAIL("no such song");
}

void change(Change kind, const QString& songFile) {
    const QString categories = clsCategories::CategoryFileOf(songFile);
    switch (kind) {
    case Change::None:
        break;
    case Change::SongAdded:
        addSong(songFile);
        break;
    case Change::SongRenamed:
        renameSong(songFile, QStringLiteral("Abide with Me"), OutsideTitle);
        break;
    case Change::ReplacedByRename: {
        // A changed copy renamed over the file, as editors and sync tools do.
        const QString copy = songFile + QStringLiteral(".new");
        QVERIFY(QFile::copy(songFile, copy));
        addSong(copy);
        QVERIFY(::rename(QFile::encodeName(copy).constData(),
                         QFile::encodeName(songFile).constData()) == 0);
        break;
    }
    case Change::BothChanged:
        addSong(songFile);
        [[fallthrough]];
    case Change::CategoriesRewritten: {
        QFile file(categories);
        QVERIFY(file.open(QIODevice::Append));
        file.write(OutsideTitle.toUtf8() + "\r\n");
        break;
    }
    case Change::Touched: {
        QFile file(songFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(-60),
                                 QFileDevice::FileModificationTime));
        break;
    }
    case Change::Permissions:
        QVERIFY(QFile::setPermissions(songFile, QFile::permissions(songFile)));
        break;
    }
}

// The copies kept beside the song file.
QStringList keptCopies(const EditorRig& rig) {
    return QDir(QFileInfo(rig.SongFile()).path())
        .entryList({QStringLiteral("* before save *")}, QDir::Files, QDir::Name);
}

// Enters the editor on the song file and gives the first song a new title.
void enterAndEdit(EditorRig& rig) {
    rig.editor.Enter();
    SongBoxes boxes = rig.editor.Boxes();
    boxes.SongName = QStringLiteral("Edited Here");
    rig.editor.SetBoxes(boxes);
}
} // namespace

Q_DECLARE_METATYPE(Change)

class SongFileSavingTest : public QObject {
    Q_OBJECT
private slots:
    void overwriteKeepsTheChangedFile_data();
    void overwriteKeepsTheChangedFile();
    void otherAnswers_data();
    void otherAnswers();
    void changeWhileAMacroHoldsTheSave();
    void anotherProgramWritingPastTheWait();
    void anotherProgramsWriteEndingInTheWait();
};

void SongFileSavingTest::overwriteKeepsTheChangedFile_data() {
    QTest::addColumn<Change>("kind");
    QTest::addColumn<bool>("asks");
    // How the question starts: it names the file that changed.
    QTest::addColumn<QString>("named");
    const QString songFile = QStringLiteral("Song file: Songs.mdb has been changed");
    QTest::newRow("unchanged") << Change::None << false << QString();
    QTest::newRow("song added") << Change::SongAdded << true << songFile;
    QTest::newRow("song renamed") << Change::SongRenamed << true << songFile;
    QTest::newRow("replaced by rename") << Change::ReplacedByRename << true << songFile;
    QTest::newRow("category file rewritten")
        << Change::CategoriesRewritten << true
        << QStringLiteral("Category file: Songs.cat of song file Songs.mdb has been changed");
    QTest::newRow("both files changed")
        << Change::BothChanged << true
        << QStringLiteral("Song file: Songs.mdb and its category file Songs.cat have been changed "
                          "outside the song editor since they were opened");
    // A new modification time may hide a rewrite that left the size and
    // the change counter: asked too.
    QTest::newRow("times only") << Change::Touched << true << songFile;
    // Opening a song file makes it writable, which moves no content.
    QTest::newRow("permissions only") << Change::Permissions << false << QString();
}

void SongFileSavingTest::overwriteKeepsTheChangedFile() {
    QFETCH(Change, kind);
    QFETCH(bool, asks);
    QFETCH(QString, named);
    EditorRig rig;
    enterAndEdit(rig);
    change(kind, rig.SongFile());
    const QByteArray outsideSongs = EditorRig::Bytes(rig.SongFile());
    const QString categories = clsCategories::CategoryFileOf(rig.SongFile());
    const QByteArray outsideCategories = EditorRig::Bytes(categories);
    if (asks)
        rig.prompter.AnswerMsgBox(vbYes);
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    QVERIFY(rig.prompter.ScriptDone());
    QVERIFY(EditorRig::Titles(rig.SongFile()).contains(QStringLiteral("Edited Here")));
    QVERIFY(!rig.editor.DataEntered);
    if (!asks) {
        QVERIFY(rig.prompter.Questions().empty());
        QCOMPARE(keptCopies(rig), QStringList());
        return;
    }
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Song file changed!")});
    QVERIFY2(rig.prompter.Questions().front().text.startsWith(named),
             qPrintable(rig.prompter.Questions().front().text));
    // The copy named in the question holds the song file and its category
    // file as the other program left them.
    const QStringList kept = keptCopies(rig);
    QCOMPARE(kept.size(), 2);
    const QString copy = QFileInfo(rig.SongFile()).path() + QLatin1Char('/') + kept.value(1);
    QVERIFY(copy.endsWith(QStringLiteral(".mdb")));
    QVERIFY(rig.prompter.Questions().front().text.contains(kept.value(1)));
    QCOMPARE(EditorRig::Bytes(copy), outsideSongs);
    QCOMPARE(EditorRig::Bytes(clsCategories::CategoryFileOf(copy)), outsideCategories);
    // Saved over, the file is the editor's own again: no second question.
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Author = QStringLiteral("Saved Twice");
    rig.editor.SetBoxes(boxes);
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    QCOMPARE(keptCopies(rig).size(), 2);
}

void SongFileSavingTest::otherAnswers_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("save under another name") << int(vbNo);
    QTest::newRow("cancel") << int(vbCancel);
}

void SongFileSavingTest::otherAnswers() {
    QFETCH(int, answer);
    EditorRig rig;
    enterAndEdit(rig);
    change(Change::SongAdded, rig.SongFile());
    const QByteArray outside = EditorRig::Bytes(rig.SongFile());
    const QString other = rig.home.File(QStringLiteral("data/Other.mdb"));
    rig.prompter.AnswerMsgBox(answer);
    if (answer == vbNo)
        rig.prompter.AnswerText(other);
    const SongEditor::SaveResult result = rig.editor.Save();
    QVERIFY(rig.prompter.ScriptDone());
    // Either way the other program's song file is left as it was.
    QCOMPARE(EditorRig::Bytes(rig.SongFile()), outside);
    QCOMPARE(keptCopies(rig), QStringList());
    if (answer == vbCancel) {
        QCOMPARE(result, SongEditor::SaveResult::Cancelled);
        QVERIFY(rig.editor.DataEntered);
        QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("Edited Here"));
        return;
    }
    QCOMPARE(result, SongEditor::SaveResult::Saved);
    QCOMPARE(CurrentSongFileName(), other);
    QVERIFY(EditorRig::Titles(other).contains(QStringLiteral("Edited Here")));
    QVERIFY(!EditorRig::Titles(other).contains(OutsideTitle));
}

void SongFileSavingTest::changeWhileAMacroHoldsTheSave() {
    // The change lands after Save began, while the live console's macro
    // holds the copy back: it is kept all the same, and the user told.
    EditorRig rig;
    enterAndEdit(rig);
    rig.console.playing = true;
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Waiting);
    change(Change::SongAdded, rig.SongFile());
    const QByteArray outside = EditorRig::Bytes(rig.SongFile());
    rig.console.ReachPause();
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.SaveRetry();
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Song file changed!")});
    QVERIFY(EditorRig::Titles(rig.SongFile()).contains(QStringLiteral("Edited Here")));
    const QStringList kept = keptCopies(rig);
    QCOMPARE(kept.size(), 2);
    QVERIFY(rig.prompter.Questions().front().text.contains(kept.value(1)));
    QCOMPARE(EditorRig::Bytes(QFileInfo(rig.SongFile()).path() + QLatin1Char('/') + kept.value(1)),
             outside);
    rig.editor.SaveRetry();
    QCOMPARE(rig.console.resumed, 1);
}

void SongFileSavingTest::anotherProgramWritingPastTheWait() {
    // Another program holds its write open all through the save's wait: the
    // save stops with nothing saved and says why, the edits stay in the
    // editor, and the other program's write still goes through.
    EditorRig rig;
    enterAndEdit(rig);
    OtherWriter writer(rig.SongFile());
    QVERIFY(writer.Holding());
    const QByteArray before = EditorRig::Bytes(rig.SongFile());
    rig.prompter.AnswerMsgBox(vbOK);
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Failed);
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Song file busy!")});
    QVERIFY(rig.prompter.Questions().front().text.startsWith(
        QStringLiteral("Another program is writing to the song file: Songs.mdb.")));
    QCOMPARE(EditorRig::Bytes(rig.SongFile()), before);
    QVERIFY(rig.editor.DataEntered);
    QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("Edited Here"));
    QCOMPARE(keptCopies(rig), QStringList());
    QVERIFY(writer.Commit());
    QVERIFY(EditorRig::Titles(rig.SongFile()).contains(OutsideTitle));
    // Saved again, the other program's song is an outside change as any.
    rig.prompter.AnswerMsgBox(vbYes);
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    QVERIFY(rig.prompter.ScriptDone());
    QVERIFY(EditorRig::Titles(rig.SongFile()).contains(QStringLiteral("Edited Here")));
    const QStringList kept = keptCopies(rig);
    QCOMPARE(kept.size(), 2);
    QVERIFY(EditorRig::Titles(QFileInfo(rig.SongFile()).path() + QLatin1Char('/') + kept.value(1))
                .contains(OutsideTitle));
}

void SongFileSavingTest::anotherProgramsWriteEndingInTheWait() {
    // The other program commits while the save waits for it: the save goes
    // on, and the song it wrote is kept beside the song file as any change
    // made outside, the user told.
    EditorRig rig;
    enterAndEdit(rig);
    OtherWriter writer(rig.SongFile());
    QVERIFY(writer.Holding());
    CommitInTheWait pacer(writer);
    rig.prompter.AnswerMsgBox(vbOK);
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    QVERIFY(rig.prompter.ScriptDone());
    QVERIFY(pacer.waits >= 1);
    QVERIFY(writer.committed);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Song file changed!")});
    QVERIFY(!rig.editor.DataEntered);
    QVERIFY(EditorRig::Titles(rig.SongFile()).contains(QStringLiteral("Edited Here")));
    const QStringList kept = keptCopies(rig);
    QCOMPARE(kept.size(), 2);
    QVERIFY(rig.prompter.Questions().front().text.contains(kept.value(1)));
    QVERIFY(EditorRig::Titles(QFileInfo(rig.SongFile()).path() + QLatin1Char('/') + kept.value(1))
                .contains(OutsideTitle));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(OtherWriterFile))
        return writeAsAnotherProgram(qEnvironmentVariable(OtherWriterFile));
    QApplication app(argc, argv);
    SongFileSavingTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_songfilesaving.moc"
