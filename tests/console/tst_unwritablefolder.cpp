// A program folder that cannot be written (read-only, full, a folder where a
// file must go): the live console opens, says once that its settings are not
// saved and still answers the keypad; the song editor says which file could
// not be written and where, and never calls the sound song file invalid.
//
// Root writes through permission bits, so the folder is made unwritable in
// ways that hold for root too. The two ways that mount a file system run the
// test again in a private mount namespace (unshare), and are skipped with
// the reason where this machine does not allow that.
#include "tests/console/ConsoleRig.h"
#include "tests/editor/EditorStandIns.h"

#include "editor/SongEditor.h"
#include "editor/WorkingCopyWriter.h"
#include "editor/frmAddEdit.h"
#include "platform/ProgramFolder.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {
const QString FoldersInTheWay = QStringLiteral("folders where files must go");
const QString SizeLimit = QStringLiteral("a file size limit");
const QString ReadOnlyMount = QStringLiteral("a read-only mount");
const QString FullTmpfs = QStringLiteral("a full tmpfs");
// Set in the run of the test inside its own mount namespace.
const char* const MountNamespaceRun = "CANTICORAMA_TEST_MOUNT_NAMESPACE";

// Runs a tool with its arguments; "" when it worked, else what it said.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(EventTimeoutMs))
        return program + QStringLiteral(" did not finish");
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    return program + QStringLiteral(": ") +
           QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
}

qint64 SizeOfTree(const QString& folder) {
    qint64 size = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

// Makes the program folder unwritable in one way, and undoes it before the
// folder goes.
class UnwritableFolder {
public:
    ~UnwritableFolder() {
        if (m_mounted)
            RunTool(QStringLiteral("umount"), {m_folder});
        if (m_limited)
            setrlimit(RLIMIT_FSIZE, &m_savedLimit);
    }

    // "" when done, else why it cannot be done here.
    QString Make(const QString& way, const QString& folder) {
        m_folder = folder;
        if (way == FoldersInTheWay) {
            for (const char* name : {"Misc.dat", "Tempmdb.bak"}) {
                const QString path = folder + QLatin1Char('/') + QLatin1String(name);
                QFile::remove(path);
                if (!QDir().mkpath(path))
                    return QStringLiteral("can't make the folder ") + path;
            }
            return {};
        }
        if (way == SizeLimit) {
            // Stands in for a full disk: every write past a few bytes fails.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &m_savedLimit);
            rlimit small = m_savedLimit;
            small.rlim_cur = 64;
            m_limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
            return m_limited ? QString() : QStringLiteral("setrlimit refused");
        }
        if (way == ReadOnlyMount) {
            QString error =
                RunTool(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, folder});
            if (!error.isEmpty())
                return error;
            m_mounted = true;
            return RunTool(QStringLiteral("mount"),
                           {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder});
        }
        // A tmpfs just big enough for the folder, over it, then filled.
        QTemporaryDir aside;
        QString error =
            RunTool(QStringLiteral("cp"),
                    {QStringLiteral("-a"), folder + QStringLiteral("/."), aside.path()});
        if (!error.isEmpty())
            return error;
        const qint64 size = SizeOfTree(folder) + 1024 * 1024;
        error = RunTool(QStringLiteral("mount"),
                        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                         QStringLiteral("size=%1").arg(size), QStringLiteral("tmpfs"), folder});
        if (!error.isEmpty())
            return error;
        m_mounted = true;
        error = RunTool(QStringLiteral("cp"),
                        {QStringLiteral("-a"), aside.path() + QStringLiteral("/."), folder});
        if (!error.isEmpty())
            return error;
        QFile filler(folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return QStringLiteral("can't fill the tmpfs");
        const QByteArray block(64 * 1024, '\0');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return {};
    }

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_savedLimit{};
};

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class tst_UnwritableFolder : public QObject {
    Q_OBJECT
private slots:
    void consoleAndEditor_data();
    void consoleAndEditor();

private:
    // The row again, in a mount namespace of its own.
    void RunInMountNamespace(const QString& way);
};

void tst_UnwritableFolder::consoleAndEditor_data() {
    QTest::addColumn<QString>("way");
    for (const QString& way : {FoldersInTheWay, SizeLimit, ReadOnlyMount, FullTmpfs})
        QTest::newRow(qPrintable(way)) << way;
}

void tst_UnwritableFolder::RunInMountNamespace(const QString& way) {
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("unshare is not installed: no mount namespace of the test's own");
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(MountNamespaceRun), QStringLiteral("1"));
    // The run makes a program folder, and a runtime folder, of its own.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(unshare, {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                        QStringLiteral("private"), QCoreApplication::applicationFilePath(),
                        QStringLiteral("consoleAndEditor:") + way});
    QVERIFY(run.waitForStarted(EventTimeoutMs));
    // The run opens the console and the editor once; a busy machine with
    // sanitizers takes its time, but well inside this test's own limits.
    QVERIFY(run.waitForFinished(200000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    if (output.contains(QLatin1String("unshare: ")))
        QSKIP(qPrintable(QStringLiteral("no mount namespace here: ") + output.trimmed()));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));
    const qsizetype skip = output.indexOf(QLatin1String("SKIP   :"));
    if (skip >= 0)
        QSKIP(qPrintable(output.mid(skip, output.indexOf(QLatin1Char('\n'), skip) - skip)));
    QVERIFY2(output.contains(QLatin1String("PASS   : tst_UnwritableFolder::consoleAndEditor(")),
             qPrintable(output));
}

void tst_UnwritableFolder::consoleAndEditor() {
    QFETCH(QString, way);
    if ((way == ReadOnlyMount || way == FullTmpfs) &&
        qEnvironmentVariableIsEmpty(MountNamespaceRun)) {
        RunInMountNamespace(way);
        return;
    }
    ConsoleRig rig;
    clsOptions& options = clsOptions::Instance();
    // The console detects the slide resolution at each activation and saves
    // it when it changed; the editor's width is left alone.
    options.Misc.SlideExportResAutodetect = true;
    options.Misc.SlideResolution = 0;
    options.Misc.ProjectorResAutoDetect = false;
    const QString songFile = rig.SongFile();
    const QByteArray songBytes = Bytes(songFile);
    QVERIFY(!songBytes.isEmpty());

    UnwritableFolder unwritable;
    const QString notHere = unwritable.Make(way, rig.home.Path());
    if (!notHere.isEmpty())
        QSKIP(qPrintable(way + QStringLiteral(" can't be made here: ") + notHere));

    // The console: one message, naming the settings file, however often the
    // window is activated again (as closing that message activates it).
    frmDisplayManager& console = *rig.console;
    const ConsoleUi ui(console);
    rig.prompter.AnswerMsgBox(vbOK);
    console.show();
    QVERIFY(QTest::qWaitForWindowActive(&console, EventTimeoutMs));
    rig.Open();
    for (int again = 0; again < 5; ++again)
        console.Form_Activate();
    QCOMPARE(rig.prompter.Titles(), QStringList{"Settings not saved!"});
    const QString miscFile =
        QDir::toNativeSeparators(ProgramFolder::File(QStringLiteral("Misc.dat")));
    QVERIFY2(rig.prompter.Questions().front().text.contains(miscFile),
             qPrintable(rig.prompter.Questions().front().text));

    // ... and it goes on: a song opens and the keypad drives the projector.
    QVERIFY(ui.lstSongList->count() > 0);
    rig.OpenSong(QStringLiteral("Amazing Grace"));
    QCOMPARE(console.Console().Position().Song().CurrentSongTitle, QStringLiteral("Amazing Grace"));
    const clsProjector& projector = console.Console().Engine();
    ui.txtZoom->setFocus();
    QTest::keyClick(ui.txtZoom, Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(projector.Frozen());
    QTest::keyClick(ui.txtZoom, Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(!projector.Frozen());

    // The song editor: one message, naming the working copy and its folder,
    // and the song file untouched.
    rig.prompter.AnswerMsgBox(vbOK);
    frmAddEdit editor(RigLinks(), RigLinks(), NoFormatWindow(), NoNotesWindow());
    editor.SetFirstActivate(true);
    editor.show();
    QTRY_COMPARE_WITH_TIMEOUT(rig.prompter.Questions().size(), size_t(2), EventTimeoutMs);
    QCOMPARE(rig.prompter.Titles().last(), WorkingCopyWriter::CannotWriteTitle());
    const QString text = rig.prompter.Questions().back().text;
    QVERIFY2(text.contains(QLatin1String("Tempmdb.bak")) &&
                 text.contains(QDir::toNativeSeparators(rig.home.Path())) &&
                 text.contains(QLatin1String("Songs.mdb itself has not been changed")),
             qPrintable(text));
    QVERIFY(!editor.Editor().HasWorkingCopy());
    editor.hide();
    QCOMPARE(Bytes(songFile), songBytes);
    QCOMPARE(rig.prompter.Questions().size(), size_t(2));
    console.hide();
}

QTEST_MAIN(tst_UnwritableFolder)
#include "tst_unwritablefolder.moc"
