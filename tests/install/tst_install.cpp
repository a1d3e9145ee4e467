#include "platform/ProgramModule.h"
#include "songs/clsQue.h"
#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <signal.h>

namespace {
// The slow steps' own limit: installing the checked build, packing it and
// linting the package each take minutes on a loaded machine (packing took
// over ten with every core busy twice over). Their sum stays under the limit
// tests/install/CMakeLists.txt gives the whole program.
constexpr int InstallSlowStepMs = 20 * 60 * 1000;
} // namespace

// The program as `cmake --install` lays it out under a prefix of the test's
// own, seen the way a desktop sees an installed package: its desktop entries,
// the queue file type and the icon, the installed program's first start from
// PATH and from a queue file opened the way a file manager opens it, and the
// package that cpack makes of the same install rules.
class InstallTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installsUnderThePrefixOnly();
    void seedInstalledWhole();
    void desktopEntriesValid_data();
    void desktopEntriesValid();
    void iconAtEverySize_data();
    void iconAtEverySize();
    void queueFilesBelongToCanticorama_data();
    void queueFilesBelongToCanticorama();
    void installedProgramSeedsItsFolderAndStarts();
    void openedQueueFileStartsTheProgramWithIt();
    void packageBuilds();
    void packageControlFields();
    void packageHasNoLintianErrors();

private:
    struct Result {
        int exitCode = -1;
        QString output;
    };
    // Runs a tool to its end, standard output and error together; a tool
    // that is missing or does not end within the limit gives exit code -1.
    static Result Run(const QString& program, const QStringList& args,
                      const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                      int timeoutMs = EventTimeoutMs);
    static bool Installed(const QString& tool);
    QString Prefix() const { return m_dir.filePath(QStringLiteral("usr")); }
    QString Share(const QString& relative) const {
        return Prefix() + QStringLiteral("/share/") + relative;
    }
    // A desktop's environment with nothing but the installed prefix in its
    // data folders and a home of the given name: the installed programs first
    // on PATH, no desktop named (so xdg-utils takes its generic way) and no
    // session bus.
    QProcessEnvironment Desktop(const QString& home) const;
    // A queue file on the sample song file of the program folder in home.
    QString QueueFile(const QString& path, const QString& home) const;
    // The installed program's windows are ended with their process.
    void EndProgram(const QString& home);

    QTemporaryDir m_dir;
    XvfbServer m_x;
    // What the install wrote, as cmake listed it.
    QStringList m_installed;
    // The package cpack made, once for the checks that follow; "" when none.
    QString m_deb;
};

InstallTest::Result InstallTest::Run(const QString& program, const QStringList& args,
                                     const QProcessEnvironment& env, int timeoutMs) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(EventTimeoutMs))
        return {-1, program + QStringLiteral(": ") + p.errorString()};
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(EventTimeoutMs);
        return {-1, program + QStringLiteral(" did not end in time: ") +
                        QString::fromLocal8Bit(p.readAll())};
    }
    const QString output = QString::fromLocal8Bit(p.readAll());
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, output};
}

bool InstallTest::Installed(const QString& tool) {
    if (!QStandardPaths::findExecutable(tool).isEmpty())
        return true;
    qWarning("%s is missing: scripts/install-packages installs it", qPrintable(tool));
    return false;
}

QProcessEnvironment InstallTest::Desktop(const QString& home) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString h = m_dir.filePath(home);
    QDir().mkpath(h);
    QDir().mkpath(h + QStringLiteral("/runtime"));
    QFile::setPermissions(h + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), h);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), h + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), Prefix() + QStringLiteral("/share"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), h + QStringLiteral("/.config-dirs"));
    env.insert(QStringLiteral("PATH"),
               Prefix() + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("DISPLAY"), m_x.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // GLib's way of saying there is no session bus, so that opening a file
    // does not start one of its own.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    for (const char* name : {"CANTICORAMA_HOME", "CANTICORAMA_RESOURCES", "XDG_CURRENT_DESKTOP",
                             "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        env.remove(QString::fromLatin1(name));
    return env;
}

QString InstallTest::QueueFile(const QString& path, const QString& home) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    clsQue que;
    que.SetFileName(path);
    que.SetSongFilename(m_dir.filePath(home) +
                        QStringLiteral("/.local/share/Canticorama/data/Songs.mdb"));
    que.AddItem(QStringLiteral("Amazing Grace"), QStringLiteral("1"));
    return que.Save() ? que.FileName() : QString();
}

void InstallTest::EndProgram(const QString& home) {
    // The program of that home is the only one started with it: pkill's
    // pattern would reach others, the process id from /proc does not.
    const QString folder = m_dir.filePath(home);
    for (const QFileInfo& proc : QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = proc.fileName().toLongLong(&number);
        if (!number)
            continue;
        QFile environment(proc.filePath() + QStringLiteral("/environ"));
        if (!environment.open(QIODevice::ReadOnly) ||
            !environment.readAll().split('\0').contains("HOME=" + folder.toLocal8Bit()))
            continue;
        if (QFileInfo(proc.filePath() + QStringLiteral("/exe")).symLinkTarget() ==
            Prefix() + QStringLiteral("/bin/canticorama"))
            ::kill(pid_t(pid), SIGKILL);
    }
}

void InstallTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // As a package is built: stripped, which also keeps the copy small.
    const Result install = Run(QStringLiteral(CANTICORAMA_CMAKE),
                               {QStringLiteral("--install"), QStringLiteral(CANTICORAMA_BUILD_DIR),
                                QStringLiteral("--prefix"), Prefix(), QStringLiteral("--strip")},
                               QProcessEnvironment::systemEnvironment(), InstallSlowStepMs);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    QFile manifest(QStringLiteral(CANTICORAMA_BUILD_DIR "/install_manifest.txt"));
    QVERIFY(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    m_installed =
        QString::fromUtf8(manifest.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!m_x.Start())
        QFAIL(qPrintable(m_x.ErrorString()));
}

void InstallTest::installsUnderThePrefixOnly() {
    QVERIFY(!m_installed.isEmpty());
    for (const QString& file : m_installed)
        QVERIFY2(file.startsWith(Prefix() + QLatin1Char('/')), qPrintable(file));
    for (const char* program : {"canticorama", "canticorama-merge", "canticorama-convert",
                                "canticorama-jetread", "canticorama-flash", "canticorama-video"})
        QVERIFY2(
            QFileInfo(Prefix() + QStringLiteral("/bin/") + QLatin1String(program)).isExecutable(),
            program);
    // The PDF module, where the installed program looks for it.
    const QString pdf =
        ProgramModule::Candidates(QStringLiteral("pdf"), Prefix() + QStringLiteral("/bin")).last();
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(pdf));
    // The Flash player's Ruffle, where the player looks for it, wherever the
    // build has it (scripts/install-packages fetches it from the npm registry,
    // and says so where it cannot).
    if (QFileInfo::exists(
            QStringLiteral(CANTICORAMA_BUILD_DIR "/share/canticorama-flash/ruffle/ruffle.js")))
        QVERIFY(QFileInfo::exists(Share(QStringLiteral("canticorama-flash/ruffle/ruffle.js"))));
    else
        qWarning("Ruffle was not fetched for this build: the install holds no Flash player files");
    // Debian asks for both in every package.
    for (const char* doc : {"copyright", "changelog.gz"})
        QVERIFY2(QFileInfo::exists(Share(QStringLiteral("doc/canticorama/")) + QLatin1String(doc)),
                 doc);
}

void InstallTest::seedInstalledWhole() {
    // Every file of the seed the build made, at its place and of its size:
    // the template, the sample song file, the pictures, help pages and the
    // Bible files made at build time alike.
    const QString built = QStringLiteral(CANTICORAMA_BUILD_DIR "/resources/seed");
    int count = 0;
    QDirIterator it(built, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = QDir(built).relativeFilePath(from);
        const QFileInfo to(Share(QStringLiteral("canticorama/")) + relative);
        QVERIFY2(to.exists(), qPrintable(relative));
        QCOMPARE(to.size(), QFileInfo(from).size());
        ++count;
    }
    for (const char* file :
         {"template/template.mdb", "data/Songs.mdb", "Cross.jpg", "help/GettingStarted.html"})
        QVERIFY2(QFileInfo::exists(Share(QStringLiteral("canticorama/")) + QLatin1String(file)),
                 file);
    QVERIFY(count > 10);
}

void InstallTest::desktopEntriesValid_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("inMenu");
    QTest::newRow("program") << "canticorama" << true;
    // The companions are started from the program's windows.
    QTest::newRow("merge") << "canticorama-merge" << false;
    QTest::newRow("convert") << "canticorama-convert" << false;
}

void InstallTest::desktopEntriesValid() {
    QFETCH(QString, entry);
    QFETCH(bool, inMenu);
    const QString file =
        Share(QStringLiteral("applications/")) + entry + QStringLiteral(".desktop");
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(Installed(QStringLiteral("desktop-file-validate")));
    const Result check = Run(QStringLiteral("desktop-file-validate"), {file});
    QVERIFY2(check.exitCode == 0 && check.output.trimmed().isEmpty(), qPrintable(check.output));

    // The entry starts an installed program and shows an installed icon.
    QSettings desktop(file, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    const QString exec = desktop.value(QStringLiteral("Exec")).toString();
    const QString program = exec.section(QLatin1Char(' '), 0, 0);
    QVERIFY2(QFileInfo(Prefix() + QStringLiteral("/bin/") + program).isExecutable(),
             qPrintable(exec));
    const QString icon = desktop.value(QStringLiteral("Icon")).toString();
    QVERIFY2(QFileInfo::exists(Share(QStringLiteral("icons/hicolor/48x48/apps/")) + icon +
                               QStringLiteral(".png")),
             qPrintable(icon));
    QCOMPARE(desktop.value(QStringLiteral("NoDisplay"), false).toBool(), !inMenu);
}

void InstallTest::iconAtEverySize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void InstallTest::iconAtEverySize() {
    QFETCH(int, size);
    const QString name = QStringLiteral("%1x%1/apps/canticorama.png").arg(size);
    const QImage icon(Share(QStringLiteral("icons/hicolor/")) + name);
    QVERIFY2(!icon.isNull(), qPrintable(name));
    QCOMPARE(icon.size(), QSize(size, size));
    // The splash's cross: its gold upright through the middle, below the
    // crossbar, on the black ground, and nothing in the corners.
    const QImage cross(QStringLiteral(CANTICORAMA_BUILD_DIR "/resources/seed/Cross.jpg"));
    QVERIFY(!cross.isNull());
    const QColor gold = cross.pixelColor(cross.width() / 2, cross.height() * 3 / 4);
    const QColor upright = icon.pixelColor(size / 2, size * 3 / 4);
    const int apart =
        qMax(qAbs(gold.red() - upright.red()),
             qMax(qAbs(gold.green() - upright.green()), qAbs(gold.blue() - upright.blue())));
    QVERIFY2(apart <= 12, qPrintable(upright.name() + QStringLiteral(" for ") + gold.name()));
    const QColor ground = icon.pixelColor(size / 4, size * 3 / 4);
    QVERIFY2(ground.alpha() == 255 && ground.value() < 30, qPrintable(ground.name()));
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(size - 1, size - 1).alpha(), 0);
    QVERIFY(
        QFileInfo::exists(Share(QStringLiteral("icons/hicolor/scalable/apps/canticorama.svg"))));
}

void InstallTest::queueFilesBelongToCanticorama_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("queue");
    QTest::newRow("queue file") << "Sunday service.que" << true;
    // Told by its first bytes.
    QTest::newRow("queue file without its extension") << "Sunday service" << true;
    QTest::newRow("other file") << "notes" << false;
}

void InstallTest::queueFilesBelongToCanticorama() {
    QFETCH(QString, name);
    QFETCH(bool, queue);
    // What the triggers of shared-mime-info and desktop-file-utils do when
    // the package is installed.
    for (const char* tool : {"update-mime-database", "update-desktop-database", "xdg-mime", "gio"})
        QVERIFY(Installed(QString::fromLatin1(tool)));
    const QProcessEnvironment env = Desktop(QStringLiteral("mime-home"));
    Result r = Run(QStringLiteral("update-mime-database"), {Share(QStringLiteral("mime"))}, env);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    r = Run(QStringLiteral("update-desktop-database"), {Share(QStringLiteral("applications"))},
            env);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));

    r = Run(QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("default"),
             QStringLiteral("application/x-canticorama-queue")},
            env);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QCOMPARE(r.output.trimmed(), QStringLiteral("canticorama.desktop"));

    const QString path = m_dir.filePath(QStringLiteral("types/")) + name;
    if (queue) {
        QVERIFY(!QueueFile(path, QStringLiteral("mime-home")).isEmpty());
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("Bring the projector lamp.\n");
    }
    // As a file manager sees it (through GIO and the shared MIME database).
    r = Run(QStringLiteral("gio"),
            {QStringLiteral("info"), QStringLiteral("--attributes=standard::content-type"), path},
            env);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QCOMPARE(r.output.contains(QStringLiteral("application/x-canticorama-queue")), queue);
}

void InstallTest::installedProgramSeedsItsFolderAndStarts() {
    // A mark in the installed seed shows where the program folder came from.
    const QString seed = Share(QStringLiteral("canticorama"));
    QFile mark(seed + QStringLiteral("/help/installed.html"));
    QVERIFY(mark.open(QIODevice::WriteOnly));
    mark.write("<p>installed</p>");
    mark.close();

    const QProcessEnvironment env = Desktop(QStringLiteral("first-start"));
    QProcess canticorama;
    canticorama.setProcessEnvironment(env);
    canticorama.setProcessChannelMode(QProcess::ForwardedChannels);
    // From PATH, as the menu entry starts it: env looks the name up in the
    // environment given, where QProcess would use the test's own.
    canticorama.start(QStringLiteral("env"), {QStringLiteral("canticorama")});
    QVERIFY2(canticorama.waitForStarted(EventTimeoutMs), qPrintable(canticorama.errorString()));
    const bool shown =
        !m_x.WaitForWindow(QStringLiteral("^Canticorama  Navigation$"), 4 * EventTimeoutMs)
             .isEmpty();
    canticorama.kill();
    canticorama.waitForFinished(EventTimeoutMs);
    QFile::remove(mark.fileName());
    QVERIFY2(shown, "the navigation window did not appear");

    const QString folder = m_dir.filePath(QStringLiteral("first-start/.local/share/Canticorama"));
    QVERIFY2(QFileInfo::exists(folder + QStringLiteral("/help/installed.html")),
             "the program folder was not seeded from the installed seed");
    QDirIterator it(seed, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(seed).relativeFilePath(it.next());
        QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + relative), qPrintable(relative));
    }
    // The user's copies can be changed, though the installed ones cannot.
    QVERIFY(QFileInfo(folder + QStringLiteral("/data/Songs.mdb")).isWritable());
}

void InstallTest::openedQueueFileStartsTheProgramWithIt() {
    QVERIFY(Installed(QStringLiteral("gio")));
    const QString home = QStringLiteral("file-manager");
    const QProcessEnvironment env = Desktop(home);
    Result r = Run(QStringLiteral("update-mime-database"), {Share(QStringLiteral("mime"))}, env);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    // A name with a blank, as services are often named.
    const QString queueFile =
        QueueFile(m_dir.filePath(QStringLiteral("services/Sunday morning.que")), home);
    QVERIFY(!queueFile.isEmpty());
    r = Run(QStringLiteral("gio"), {QStringLiteral("open"), queueFile}, env);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    // The console opens with the queue in place of the navigation window.
    const QString console = m_x.WaitForWindow(QStringLiteral("^Canticorama -"), 4 * EventTimeoutMs);
    const bool navigation =
        !m_x.WaitForWindow(QStringLiteral("^Canticorama  Navigation$"), 0).isEmpty();
    EndProgram(home);
    QVERIFY2(!console.isEmpty(), "the console did not open with the queue file");
    QVERIFY(!navigation);
}

void InstallTest::packageBuilds() {
    for (const char* tool : {"dpkg-shlibdeps", "file"})
        QVERIFY(Installed(QString::fromLatin1(tool)));
    // The package of this build: it holds the checked programs, not the
    // optimised ones scripts/make-deb packs, but the same files, control
    // fields and documents. gzip packs it quicker than the xz of a release.
    // Packing is slow by nature, so the checks below share this one package,
    // each in a test function of its own under the watchdog.
    const QString out = m_dir.filePath(QStringLiteral("package"));
    const Result r =
        Run(QStringLiteral(CANTICORAMA_CPACK),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
             QStringLiteral(CANTICORAMA_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out,
             QStringLiteral("-D"), QStringLiteral("CPACK_DEBIAN_COMPRESSION_TYPE=gzip")},
            QProcessEnvironment::systemEnvironment(), InstallSlowStepMs);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    const QStringList debs = QDir(out).entryList({QStringLiteral("canticorama_*.deb")});
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(out).filePath(debs.first());
}

void InstallTest::packageControlFields() {
    if (m_deb.isEmpty())
        QFAIL("no package was built");
    // The dependencies found by dpkg-shlibdeps, the tools the program starts
    // recommended.
    const Result r = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    // The PDF module's poppler among them.
    for (const char* library : {"libqt6widgets6", "libpoppler-qt6"}) {
        const QRegularExpression depends(QStringLiteral("^Depends:.*") + QLatin1String(library),
                                         QRegularExpression::MultilineOption);
        QVERIFY2(depends.match(r.output).hasMatch(), qPrintable(r.output));
    }
    QVERIFY2(QRegularExpression(QStringLiteral("^Recommends:.*xdg-utils.*libreoffice-impress"),
                                QRegularExpression::MultilineOption)
                 .match(r.output)
                 .hasMatch(),
             qPrintable(r.output));
}

void InstallTest::packageHasNoLintianErrors() {
    QVERIFY(Installed(QStringLiteral("lintian")));
    if (m_deb.isEmpty())
        QFAIL("no package was built");
    const Result r = Run(QStringLiteral("lintian"),
                         {QStringLiteral("--fail-on"), QStringLiteral("error"), m_deb},
                         QProcessEnvironment::systemEnvironment(), InstallSlowStepMs);
    QVERIFY2(r.exitCode == 0 &&
                 !QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)
                      .match(r.output)
                      .hasMatch(),
             qPrintable(r.output));
}

QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
