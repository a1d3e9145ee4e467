#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "songs/SongFileGenerator.h"
#include "songs/clsQue.h"
#include "tests/support/XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Starts the program with the arguments given and waits until it reports the
// line given (start-up done, or the console ready); the milliseconds taken,
// or -1.
double TimeOneStart(const QString& program, const QProcessEnvironment& env,
                    const QStringList& arguments = {},
                    const QByteArray& line = QByteArrayLiteral("DoneInit")) {
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    QByteArray out;
    while (!out.contains(line)) {
        if (!p.waitForReadyRead(60000))
            return -1;
        out += p.readAllStandardOutput();
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    return ms;
}

// A program folder seeded by a first start of the program, whose default
// song file then becomes one of 10,000 songs, and the environment that
// starts the program on it with the start-up report.
struct StartStage {
    QTemporaryDir dir;
    QString home = dir.filePath(QStringLiteral("home"));
    QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString songFile;

    // Whether the folder is ready; the reason it is not goes to the state.
    bool Prepare(benchmark::State& state) {
        QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("CANTICORAMA_HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("CANTICORAMA_REPORT_STARTUP"), QStringLiteral("1"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // A first start seeds the folder and writes the settings; then the
        // large song file becomes the default one.
        if (TimeOneStart(program, env) < 0) {
            state.SkipWithError("canticorama did not start");
            return false;
        }
        const QByteArray ownHome = qgetenv("CANTICORAMA_HOME");
        qputenv("CANTICORAMA_HOME", home.toUtf8());
        songFile = ProgramFolder::File(QStringLiteral("data/Large.mdb"));
        SongFileGenerator::Write(songFile, 10000);
        {
            clsOptions settings;
            settings.LoadMisc();
            settings.Misc.DefaultSongFile = songFile;
            settings.SaveMisc();
        }
        qputenv("CANTICORAMA_HOME", ownHome);
        return true;
    }

    // Times starts until the line given, one per iteration.
    void Run(benchmark::State& state, const QStringList& arguments, const QByteArray& line) {
        for (auto _ : state) {
            const double ms = TimeOneStart(program, env, arguments, line);
            if (ms < 0) {
                state.SkipWithError(
                    qPrintable(QStringLiteral("canticorama did not report %1").arg(line)));
                return;
            }
            state.SetIterationTime(ms / 1000.0);
        }
    }
};

} // namespace

static void startup_to_navigation_ms(benchmark::State& state) {
    // A private X server with the two monitors of a church: the operator's
    // screen and the projector.
    XvfbServer display;
    if (!display.Start(QStringLiteral("3200x1080x24")) || !display.SplitIntoTwoMonitors()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    StartStage stage;
    stage.env.insert(QStringLiteral("DISPLAY"), display.Display());
    stage.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (stage.Prepare(state))
        stage.Run(state, {}, QByteArrayLiteral("DoneInit"));
}
BENCHMARK(startup_to_navigation_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Started as for a service, with a queue file of three songs of the
// 10,000-song file, offscreen: until the console shows the queue's first
// song with its title and the song list is filled.
static void startup_to_console_ready_10k_ms(benchmark::State& state) {
    StartStage stage;
    stage.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!stage.Prepare(state))
        return;
    const QString queueFile = stage.dir.filePath(QStringLiteral("Sunday.que"));
    clsQue que;
    que.SetFileName(queueFile);
    que.SetSongFilename(stage.songFile);
    for (int id : {4200, 17, 9999})
        que.AddItem(SongFileGenerator::TitleOf(id), QString::number(id));
    if (!que.Save()) {
        state.SkipWithError("queue file not written");
        return;
    }
    stage.Run(state, {queueFile}, QByteArrayLiteral("ConsoleReady"));
}
BENCHMARK(startup_to_console_ready_10k_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
