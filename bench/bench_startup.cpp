#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "songs/SongFileGenerator.h"
#include "tests/support/XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Starts the program and waits until it reports that start-up is done; the
// milliseconds taken, or -1.
double TimeOneStart(const QString& program, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    QByteArray out;
    while (!out.contains("DoneInit")) {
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

} // namespace

static void startup_to_navigation_ms(benchmark::State& state) {
    // A private X server with the two monitors of a church: the operator's
    // screen and the projector.
    XvfbServer display;
    if (!display.Start(QStringLiteral("3200x1080x24")) || !display.SplitIntoTwoMonitors()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString home = dir.filePath(QStringLiteral("home"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("CANTICORAMA_HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("CANTICORAMA_REPORT_STARTUP"), QStringLiteral("1"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");

    // A first start seeds the folder and writes the settings; then the large
    // song file becomes the default one.
    if (TimeOneStart(program, env) < 0) {
        state.SkipWithError("canticorama did not start");
        return;
    }
    const QByteArray ownHome = qgetenv("CANTICORAMA_HOME");
    qputenv("CANTICORAMA_HOME", home.toUtf8());
    const QString songFile = ProgramFolder::File(QStringLiteral("data/Large.mdb"));
    SongFileGenerator::Write(songFile, 10000);
    {
        clsOptions settings;
        settings.LoadMisc();
        settings.Misc.DefaultSongFile = songFile;
        settings.SaveMisc();
    }
    qputenv("CANTICORAMA_HOME", ownHome);

    for (auto _ : state) {
        const double ms = TimeOneStart(program, env);
        if (ms < 0) {
            state.SkipWithError("canticorama did not report the end of start-up");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(startup_to_navigation_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
