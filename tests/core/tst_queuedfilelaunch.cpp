#include "core/BibleVerseTexts.h"
#include "core/LaunchWatch.h"
#include "core/QueuedFileLaunch.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
QString Make(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes,
             bool executable) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}
} // namespace

class QueuedFileLaunchTest : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void kindsOfWhatIsNoFile();
    void otherKindAsksThenOpens_data();
    void otherKindAsksThenOpens();
    void documentOpensWithoutAsking();
    void programAsksNamingItsPath_data();
    void programAsksNamingItsPath();
    void failedStartIsReported();
    void verseSlotsStayInside();
    void presentationByVerb_data();
    void presentationByVerb();
    void startByKind_data();
    void startByKind();

private:
    QTemporaryDir m_dir;
};

// The kind by the file's name and its first bytes alike: a known document
// only where both say so, whatever its execute bit (files on a stick
// formatted for Windows all have it); a program where it runs itself;
// anything else asks before the desktop's program gets it.
void QueuedFileLaunchTest::kinds_data() {
    using Kind = QueuedFileLaunch::Kind;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<Kind>("kind");
    const QByteArray mz("MZ\x90\0\x03\0\0\0\x04\0\0\0\xff\xff\0\0", 16);
    const QByteArray elf("\x7f"
                         "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0\x3e\0",
                         20);
    const QByteArray jpeg("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    const QByteArray mp4("\0\0\0\x18"
                         "ftypmp42\0\0\0\0mp42isom",
                         24);
    const QByteArray zip("PK\x03\x04\x14\0\0\0\x08\0", 10);
    const QByteArray ole("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\0\0\0\0\0\0\0\0", 16);
    QTest::newRow("Windows program") << "hymns.exe" << mz << false << Kind::Other;
    QTest::newRow("Windows program named as a picture")
        << "photo.jpg" << mz << false << Kind::Other;
    QTest::newRow("Windows program without a suffix") << "setup" << mz << false << Kind::Other;
    QTest::newRow("executable") << "tool" << elf << true << Kind::Program;
    QTest::newRow("executable without the x bit") << "tool" << elf << false << Kind::Other;
    QTest::newRow("executable named as a video") << "clip.mp4" << elf << false << Kind::Other;
    QTest::newRow("script without the x bit")
        << "run.txt" << QByteArray("#!/bin/sh\n") << false << Kind::Program;
    QTest::newRow("script without #!")
        << "hymn.py" << QByteArray("print(1)\n") << false << Kind::Other;
    QTest::newRow("desktop entry")
        << "Slides.DESKTOP" << QByteArray("[Desktop Entry]") << false << Kind::Program;
    QTest::newRow("picture") << "photo.jpg" << jpeg << false << Kind::Document;
    QTest::newRow("picture with the x bit") << "photo.JPG" << jpeg << true << Kind::Document;
    QTest::newRow("picture without a suffix") << "photo" << jpeg << false << Kind::Document;
    QTest::newRow("video") << "clip.mp4" << mp4 << false << Kind::Document;
    QTest::newRow("slides") << "hymns.pptx" << zip << false << Kind::Document;
    QTest::newRow("old slides") << "hymns.ppt" << ole << false << Kind::Document;
    QTest::newRow("slides with macros") << "hymns.pptm" << zip << false << Kind::Other;
    QTest::newRow("PDF") << "talk.pdf" << QByteArray("%PDF-1.4\n") << false << Kind::Document;
    QTest::newRow("text") << "notes.txt" << QByteArray("Amazing grace\n") << false
                          << Kind::Document;
    QTest::newRow("Flash movie") << "intro.swf" << QByteArray("FWS\x0a\0\0\0\0", 8) << false
                                 << Kind::Document;
    QTest::newRow("document") << "notes.odt" << QByteArray("PK") << false << Kind::Document;
    QTest::newRow("unknown") << "notes.xyz" << QByteArray("\x01\x02\x03\x04", 4) << false
                             << Kind::Other;
    // Text is a document only as plain text by its name and its content
    // alike: the kinds derived from plain text (a registry file, a script, a
    // desktop entry, a page) are other kinds, whatever a byte order mark
    // makes of the content.
    const QByteArray utf8Bom("\xef\xbb\xbf");
    const QByteArray utf16Bom("\xff\xfe");
    const QByteArray registry(
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER]\r\n");
    QByteArray registry16 = utf16Bom;
    for (const char c : registry)
        registry16 += QByteArray(1, c) + QByteArray(1, '\0');
    QTest::newRow("registry file") << "setup.reg" << registry << false << Kind::Other;
    QTest::newRow("registry file with a UTF-8 mark")
        << "setup.reg" << utf8Bom + registry << false << Kind::Other;
    QTest::newRow("registry file with a UTF-16 mark")
        << "setup.reg" << registry16 << false << Kind::Other;
    QTest::newRow("registry file named as text") << "notes.txt" << registry << false << Kind::Other;
    QTest::newRow("text with a UTF-8 mark") << "notes.txt" << utf8Bom + "Amazing grace\n"
                                            << false << Kind::Document;
    QTest::newRow("text without a suffix")
        << "notes" << QByteArray("Amazing grace\n") << false << Kind::Other;
    QTest::newRow("shell script without #!")
        << "run.sh" << QByteArray("rm -rf ~\n") << false << Kind::Other;
    QTest::newRow("shell script with a UTF-8 mark") << "run.sh" << utf8Bom + "rm -rf ~\n"
                                                    << false << Kind::Other;
    QTest::newRow("batch file") << "run.bat" << QByteArray("@echo off\r\n") << false << Kind::Other;
    QTest::newRow("desktop entry named as text")
        << "notes.txt" << QByteArray("[Desktop Entry]\nType=Application\nExec=true\n") << false
        << Kind::Other;
    QTest::newRow("page") << "hymns.html" << utf8Bom + "<html><script>1</script>" << false
                          << Kind::Other;
    QTest::newRow("comma-separated text with a UTF-8 mark")
        << "songs.csv" << utf8Bom + "1,Amazing grace\n"
        << false << Kind::Other;
}

void QueuedFileLaunchTest::kinds() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, executable);
    QFETCH(QueuedFileLaunch::Kind, kind);
    QTemporaryDir dir;
    const QString path = Make(dir, name, bytes, executable);
    QCOMPARE(QueuedFileLaunch::KindOf(path), kind);
    QCOMPARE(QueuedFileLaunch::AsksFirst(path), kind != QueuedFileLaunch::Kind::Document);
}

// Nothing to read there: a missing file fails to open and says so; a
// folder or a FIFO is no known document.
void QueuedFileLaunchTest::kindsOfWhatIsNoFile() {
    QTemporaryDir dir;
    QCOMPARE(QueuedFileLaunch::KindOf(dir.filePath(QStringLiteral("gone.jpg"))),
             QueuedFileLaunch::Kind::Document);
    QCOMPARE(QueuedFileLaunch::KindOf(dir.path()), QueuedFileLaunch::Kind::Other);
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(QueuedFileLaunch::KindOf(fifo), QueuedFileLaunch::Kind::Other);
}

// A file of another kind is asked about as a file to open, and then goes to
// the desktop's program; the answer No opens nothing.
void QueuedFileLaunchTest::otherKindAsksThenOpens_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(vbYes);
    QTest::newRow("no") << int(vbNo);
}

void QueuedFileLaunchTest::otherKindAsksThenOpens() {
    QFETCH(int, answer);
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    const QString path = Make(m_dir, QStringLiteral("photo.jpg"), "MZ\x90", false);
    prompter.AnswerMsgBox(answer);
    const auto result = QueuedFileLaunch::Open(path, QueuedFileLaunch::Origin::Dropped);
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Open this file?")});
    QCOMPARE(prompter.Questions()[0].text,
             QStringLiteral("photo.jpg is not a picture, video, sound, slide show, PDF or text "
                            "file. The program this desktop has for it could run it on this "
                            "computer.\r\nThe dropped file: ") +
                 path +
                 QStringLiteral("\r\nOpen it only if you trust where it came from. Open it?"));
    QVERIFY(launcher.started.isEmpty());
    QCOMPARE(result, answer == vbYes ? QueuedFileLaunch::Result::Started
                                     : QueuedFileLaunch::Result::Declined);
    QCOMPARE(launcher.opened, answer == vbYes ? QStringList{path} : QStringList{});
}

void QueuedFileLaunchTest::documentOpensWithoutAsking() {
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    const QString path = Make(m_dir, QStringLiteral("talk.pdf"), "%PDF", false);
    QCOMPARE(QueuedFileLaunch::Open(path), QueuedFileLaunch::Result::Started);
    QCOMPARE(launcher.opened, QStringList{path});
    QVERIFY(launcher.started.isEmpty());
}

void QueuedFileLaunchTest::programAsksNamingItsPath_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(vbYes);
    QTest::newRow("no") << int(vbNo);
}

void QueuedFileLaunchTest::programAsksNamingItsPath() {
    QFETCH(int, answer);
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    const QString path = Make(m_dir, QStringLiteral("slides; rm -rf ~"), "#!/bin/sh\n", true);
    prompter.AnswerMsgBox(answer);
    const auto result = QueuedFileLaunch::Open(path);
    QCOMPARE(prompter.Titles(), QStringList{QueuedFileLaunch::ConfirmTitle()});
    QVERIFY(prompter.Questions()[0].text.contains(path));
    if (answer == vbYes) {
        QCOMPARE(result, QueuedFileLaunch::Result::Started);
        // The path is the program itself, whatever it holds: no shell.
        QCOMPARE(launcher.started, QStringList{path});
        QCOMPARE(launcher.startedArguments[0], QStringList());
        QCOMPARE(launcher.folders[0], m_dir.path());
    } else {
        QCOMPARE(result, QueuedFileLaunch::Result::Declined);
        QVERIFY(launcher.started.isEmpty());
        QVERIFY(launcher.opened.isEmpty());
    }
}

void QueuedFileLaunchTest::failedStartIsReported() {
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    launcher.works = false;
    const QString path = Make(m_dir, QStringLiteral("hymns.odp"), "PK", false);
    prompter.AnswerMsgBox(vbOK);
    QCOMPARE(QueuedFileLaunch::Open(path), QueuedFileLaunch::Result::Failed);
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Error!")});
    QCOMPARE(prompter.Questions()[0].text,
             QStringLiteral("An error occurred trying to launch hymns.odp ."));
}

void QueuedFileLaunchTest::verseSlotsStayInside() {
    BibleVerseTexts::SetText(50, QStringLiteral("last"));
    QCOMPARE(BibleVerseTexts::Text(50), QStringLiteral("last"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, BibleVerseTexts::Text(51));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, BibleVerseTexts::SetText(-1, QString()));
    BibleVerseTexts::Clear();
    QCOMPARE(BibleVerseTexts::Text(50), QString());
}

// "Show" starts the slide show from an argument list with the deck's whole
// path; any other verb opens the deck with the desktop's program.
void QueuedFileLaunchTest::presentationByVerb_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<bool>("works");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("reported");
    QTest::newRow("Show") << "Sunday talk.pps"
                          << "Show" << true << true << false << false;
    QTest::newRow("show, any letter case") << "a.ppt"
                                           << "show" << true << true << false << false;
    QTest::newRow("a name like an option") << "-h.pps"
                                           << "Show" << true << true << false << false;
    QTest::newRow("Open") << "a.ppt"
                          << "Open" << true << false << true << false;
    QTest::newRow("an empty verb opens") << "a.ppt"
                                         << "" << true << false << true << false;
    QTest::newRow("Show that fails") << "a.ppt"
                                     << "Show" << false << true << false << true;
}

void QueuedFileLaunchTest::presentationByVerb() {
    QFETCH(QString, name);
    QFETCH(QString, verb);
    QFETCH(bool, works);
    QFETCH(bool, shown);
    QFETCH(bool, opened);
    QFETCH(bool, reported);
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    launcher.works = works;
    const QString deck = Make(m_dir, name, "deck", false);
    if (reported)
        prompter.AnswerMsgBox(vbOK);
    const QueuedFileLaunch::Result result = QueuedFileLaunch::OpenPresentation(deck, verb);
    QCOMPARE(result,
             reported ? QueuedFileLaunch::Result::Failed : QueuedFileLaunch::Result::Started);
    QCOMPARE(launcher.started, shown ? QStringList{"soffice"} : QStringList{});
    if (shown) {
        QCOMPARE(launcher.startedArguments[0], (QStringList{"--show", deck}));
        QCOMPARE(launcher.folders[0], m_dir.path());
    }
    QCOMPARE(launcher.opened, opened ? QStringList{deck} : QStringList{});
    QCOMPARE(prompter.Titles(), reported ? QStringList{"Error!"} : QStringList{});
}

// What each kind of file starts, from an argument list with whole paths
// ("the file" stands for the file's): the desktop's opener runs no program,
// so only documents go to it.
void QueuedFileLaunchTest::startByKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("started");
    const QStringList none;
    QTest::newRow("document") << "psalm.odt" << QByteArray("PK") << false << true << none;
    QTest::newRow("Windows program")
        << "-setup.exe" << QByteArray("MZ\x90") << false << true << none;
    QTest::newRow("script") << "-run.sh" << QByteArray("#!/bin/sh\n") << true << false
                            << QStringList{"the file"};
    QTest::newRow("desktop entry")
        << "-Slides.desktop" << QByteArray("[Desktop Entry]\nExec=true\n") << false << false
        << QStringList{"gio", "launch", "the file"};
    QTest::newRow("desktop entry that is a folder")
        << "Folder.desktop" << QByteArray() << false << false << none;
}

void QueuedFileLaunchTest::startByKind() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, executable);
    QFETCH(bool, opened);
    QFETCH(QStringList, started);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (bytes.isNull())
        QVERIFY(QDir().mkpath(path));
    else
        Make(dir, name, bytes, executable);
    started.replaceInStrings(QRegularExpression(QStringLiteral("^the file$")), path);
    RecordingLauncher launcher;
    const std::shared_ptr<LaunchWatch> watch = QueuedFileLaunch::Start(launcher, path);
    QCOMPARE(bool(watch), opened || !started.isEmpty());
    QCOMPARE(launcher.opened, opened ? QStringList{path} : QStringList{});
    if (started.isEmpty()) {
        QVERIFY(launcher.started.isEmpty());
        return;
    }
    QCOMPARE(launcher.started, QStringList{started.takeFirst()});
    QCOMPARE(launcher.startedArguments[0], started);
    QCOMPARE(launcher.folders[0], dir.path());
}

QTEST_GUILESS_MAIN(QueuedFileLaunchTest)
#include "tst_queuedfilelaunch.moc"
