#include "songs/clsQue.h"
#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>

// Every file the program's first start puts in its program folder, in turn a
// FIFO that no program writes to and a link to /dev/zero: the program still
// starts, opens its console with a queue file and then its help, and stays
// answering and within its memory. An ordinary open of such a FIFO waits for
// a writer for good, and a read of /dev/zero never ends.
//
// The files are walked a group at a time (the settings files, the pictures,
// the help, the song files, the Bible files, the rest), two groups a run, one
// as FIFOs and the other as links, then the other way round: six starts of
// the whole program in all.
class FifoWalkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void walk_data();
    void walk();

private:
    enum class Kind { Fifo, Zero };
    QProcessEnvironment Environment(const QString& folder) const;
    // Answers each message box the program shows with its default button,
    // noting its title; whether there was one.
    bool AnswerBoxes(const QProcess& program, QStringList* boxes) const;
    // Answers the boxes (and does what meanwhile does) until a window named
    // as the pattern shows; "" when none came.
    QString WaitAnswering(const QProcess& program, const QString& pattern, int timeoutMs,
                          QStringList* boxes, const std::function<void()>& meanwhile = {}) const;
    static bool Replace(const QString& path, Kind kind);
    static QString Program();
    static QString Group(const QString& relative);
    // The most memory the program has held (its peak resident set), in
    // megabytes; -1 when it cannot be read.
    static qint64 PeakMegabytes(qint64 pid);

    XvfbServer m_x;
    QTemporaryDir m_reference;
    QTemporaryDir m_bin;
    // What the first start put in the program folder, relative to it.
    QStringList m_files;
};

namespace {
QString MakePrivateFolder(const QString& path) {
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// What the program's memory may reach (its peak resident set, VmHWM): well
// above what it holds with an untouched folder, some 220 MB even in the
// checked build, whose sanitizer adds its shadow memory and quarantine to
// that; far below a read of /dev/zero, which took it past 1.7 GB in seconds.
constexpr qint64 BoundMegabytes = 600;

bool Ends(QProcess& program) {
    program.terminate();
    if (program.waitForFinished(EventTimeoutMs))
        return true;
    program.kill();
    program.waitForFinished(EventTimeoutMs);
    return false;
}
} // namespace

QString FifoWalkTest::Program() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
}

QProcessEnvironment FifoWalkTest::Environment(const QString& folder) const {
    QProcessEnvironment env = m_x.ProgramEnvironment(folder);
    MakePrivateFolder(QDir(folder).filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("TMPDIR"), MakePrivateFolder(QDir(folder).filePath("tmp")));
    // The help opens in the program's own window: the desktop names no
    // browser for it.
    env.insert(QStringLiteral("PATH"),
               m_bin.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    return env;
}

QString FifoWalkTest::Group(const QString& relative) {
    const QString suffix = QFileInfo(relative).suffix().toLower();
    static const QStringList pictures{"jpg", "jpeg", "png", "bmp", "gif", "ico"};
    if (pictures.contains(suffix))
        return QStringLiteral("pictures");
    if (relative.startsWith(QLatin1String("help/")))
        return QStringLiteral("help");
    if (suffix == QLatin1String("mdb") || suffix == QLatin1String("cat"))
        return QStringLiteral("song files");
    if (relative.startsWith(QLatin1String("Bible versions/")) ||
        relative.startsWith(QLatin1String("data/Bible/")))
        return QStringLiteral("Bible files");
    if (!relative.contains(QLatin1Char('/')) && suffix == QLatin1String("dat"))
        return QStringLiteral("settings");
    return QStringLiteral("the rest");
}

bool FifoWalkTest::Replace(const QString& path, Kind kind) {
    if (!QFile::remove(path))
        return false;
    if (kind == Kind::Fifo)
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

qint64 FifoWalkTest::PeakMegabytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

bool FifoWalkTest::AnswerBoxes(const QProcess& program, QStringList* boxes) const {
    const QStringList windows =
        m_x.Run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(program.processId()),
                 QStringLiteral("--name"), QStringLiteral(".")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    bool answered = false;
    for (const QString& id : windows) {
        const QString type =
            m_x.Run(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")});
        if (!type.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")))
            continue;
        const QString title =
            m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed();
        if (!boxes->contains(title))
            boxes->append(title);
        // The key goes where the focus is, as a user's does.
        m_x.Run(QStringLiteral("xdotool"),
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
        m_x.Run(QStringLiteral("xdotool"),
                {QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("Return")});
        answered = true;
    }
    return answered;
}

QString FifoWalkTest::WaitAnswering(const QProcess& program, const QString& pattern, int timeoutMs,
                                    QStringList* boxes,
                                    const std::function<void()>& meanwhile) const {
    QElapsedTimer clock;
    clock.start();
    do {
        const QString found = m_x.WaitForWindow(pattern, 0);
        if (!found.isEmpty())
            return found;
        if (!AnswerBoxes(program, boxes) && meanwhile)
            meanwhile();
        QTest::qWait(500);
    } while (clock.elapsed() < timeoutMs && program.state() == QProcess::Running);
    return {};
}

void FifoWalkTest::initTestCase() {
    QVERIFY(QFileInfo(Program()).isExecutable());
    if (!QStandardPaths::findExecutable(QStringLiteral("x-www-browser")).isEmpty())
        QFAIL("a browser that opens a window is installed, so the help would open there and the "
              "walk could not see it: run the walk where x-www-browser is not installed");
    // xdg-mime names no handler for web pages.
    const QString xdgMime = m_bin.filePath(QStringLiteral("xdg-mime"));
    {
        QFile script(xdgMime);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 4\n");
    }
    QVERIFY(QFile::setPermissions(xdgMime, QFile::ReadOwner | QFile::ExeOwner));
    if (!m_x.Start())
        QFAIL(qPrintable(m_x.ErrorString()));

    // The first start, as a user's: what it leaves in the folder is walked.
    QProcess first;
    first.setProcessEnvironment(Environment(m_reference.path()));
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(Program(), {});
    QVERIFY(first.waitForStarted(EventTimeoutMs));
    QStringList boxes;
    QVERIFY2(!WaitAnswering(first, QStringLiteral("^Canticorama  Navigation$"),
                            ProgramStartTimeoutMs, &boxes)
                  .isEmpty(),
             "the navigation window did not appear");
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QStringLiteral(", "))));
    QVERIFY(Ends(first));
    const QString home = m_reference.filePath(QStringLiteral("home"));
    QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        m_files << QDir(home).relativeFilePath(it.next());
    m_files.sort();
    QVERIFY(m_files.contains(QStringLiteral("Proopts.dat")));
    QVERIFY(m_files.contains(QStringLiteral("help/index.html")));
    QVERIFY(m_files.contains(QStringLiteral("data/Songs.mdb")));
}

void FifoWalkTest::walk_data() {
    QTest::addColumn<QString>("fifos");
    QTest::addColumn<QString>("links");
    const QStringList pairs[] = {
        {"settings", "pictures"}, {"help", "song files"}, {"Bible files", "the rest"}};
    for (const QStringList& pair : pairs) {
        for (int way = 0; way < 2; ++way) {
            const QString& fifos = pair[way];
            const QString& links = pair[1 - way];
            QTest::addRow("%s as FIFOs, %s as links to /dev/zero", qPrintable(fifos),
                          qPrintable(links))
                << fifos << links;
        }
    }
}

void FifoWalkTest::walk() {
    QFETCH(QString, fifos);
    QFETCH(QString, links);
    QTemporaryDir run;
    const QString home = run.filePath(QStringLiteral("home"));
    QProcess copy;
    copy.start(QStringLiteral("cp"),
               {QStringLiteral("-a"), m_reference.filePath(QStringLiteral("home")), home});
    QVERIFY(copy.waitForFinished(EventTimeoutMs) && copy.exitCode() == 0);
    QStringList replaced;
    for (const QString& file : m_files) {
        const QString group = Group(file);
        if (group != fifos && group != links)
            continue;
        QVERIFY2(Replace(home + QLatin1Char('/') + file, group == fifos ? Kind::Fifo : Kind::Zero),
                 qPrintable(file));
        replaced << file;
    }
    QVERIFY(!replaced.isEmpty());
    // The queue file lies outside the folder walked; its song file is the
    // folder's.
    QVERIFY(QDir().mkpath(run.filePath(QStringLiteral("queue"))));
    clsQue que;
    que.SetFileName(run.filePath(QStringLiteral("queue/Walk.que")));
    que.SetSongFilename(home + QStringLiteral("/data/Songs.mdb"));
    QVERIFY(que.Save());

    QProcess program;
    program.setProcessEnvironment(Environment(run.path()));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(Program(), {que.FileName()});
    QVERIFY(program.waitForStarted(EventTimeoutMs));
    QStringList boxes;
    const QString console =
        WaitAnswering(program, QStringLiteral("^Canticorama -"), ProgramStartTimeoutMs, &boxes);
    if (console.isEmpty())
        Ends(program);
    QVERIFY2(!console.isEmpty(), qPrintable(QStringLiteral("the console did not open (%1 replaced; "
                                                           "boxes: %2)")
                                                .arg(replaced.size())
                                                .arg(boxes.join(QStringLiteral(", ")))));
    // Its help, from the menu's key; again every few seconds, as a box that
    // came meanwhile may have taken the key.
    QElapsedTimer sinceKey;
    const auto pressF2 = [&] {
        if (sinceKey.isValid() && sinceKey.elapsed() < 5000)
            return;
        sinceKey.start();
        m_x.Run(QStringLiteral("xdotool"),
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), console});
        m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F2")});
    };
    const QString help = WaitAnswering(program, QStringLiteral("Canticorama help$"),
                                       EventTimeoutMs * 2, &boxes, pressF2);
    const qint64 peak = PeakMegabytes(program.processId());
    const bool ended = Ends(program);
    QVERIFY2(!help.isEmpty(), qPrintable(QStringLiteral("the help did not open (boxes: %1)")
                                             .arg(boxes.join(QStringLiteral(", ")))));
    QVERIFY2(ended, "the program did not end on SIGTERM");
    QVERIFY(peak > 0);
    QVERIFY2(peak < BoundMegabytes, qPrintable(QStringLiteral("%1 MB at its peak").arg(peak)));
    qInfo("%lld MB at the peak; boxes: %s", peak, qPrintable(boxes.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(FifoWalkTest)
#include "tst_fifowalk.moc"
