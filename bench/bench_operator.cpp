#include "bench/support/Photo.h"
#include "bench/support/ProcessCpu.h"
#include "bench/support/ProcessMemory.h"
#include "bench/support/StepTour.h"
#include "bench/support/XWatch.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "songs/clsQue.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>

// Speed as the operator sees it: the real program started as for a service
// (a queue file on the command line, a song file of 10,000 songs) on a
// private X server with an operator's screen, a 1920 x 1080 projector and a
// window manager, timed from outside through what the X server sees: when a
// window is mapped and named, and when it is drawn into.
//
// With CANTICORAMA_BENCH_BASELINE naming another build's canticorama, each
// round starts that one too, the two taking turns at going first, and its
// figures are given with "_baseline" before the unit. With
// CANTICORAMA_BENCH_TRACE naming a file, each start's step report (the
// program's error output) is appended to it, headed by the program started.
// With CANTICORAMA_BENCH_START_ONLY set, each round ends once the console
// shows its first song: the start alone, measured many times over.
//
// The operator's steps are timed apart, key to the projector's first
// change, over CANTICORAMA_BENCH_STEP_ROUNDS starts (5 unless told) of each
// build: the median and the 90th percentile of each kind of step.
namespace {

constexpr quint32 KeypadTwo = 0xffb2;
constexpr quint32 KeypadEight = 0xffb8;
constexpr quint32 ReturnKey = 0xff0d;
constexpr quint32 LetterS = 0x73;
// In ten songs' second verses, and in no other song.
const QString rareWord = QStringLiteral("Ebenezer");
// In every song's verses.
const QString everySong = QStringLiteral("line one");

double Median(const QVector<double>& values) {
    return StepTour::Median(values);
}

class OperatorDesk {
public:
    // The desktop, the program folder and a first start of the program (the
    // folder's first start does more than later ones, and fills the page
    // cache).
    bool Prepare(QString* error);
    // One start of the program: its figures by name, empty when it failed.
    // With steps, the start's figures and the step tour's times alone.
    std::map<std::string, double> Round(const QString& program, QString* error,
                                        StepTour::Times* steps = nullptr);

private:
    QString Run(const QStringList& xdotool) const {
        return m_x.Run(QStringLiteral("xdotool"), xdotool);
    }
    void Activate(quint32 window) {
        Run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
    }
    void Stop(QProcess& p);
    // The start as the X server saw it, after the program's own step report:
    // when the program was loaded and what happened to each window, in
    // milliseconds since the program was started.
    static void AppendWindowLog(const QString& trace, double start,
                                const QVector<XWatch::Event>& log);
    std::optional<double> KeyToProjector(quint32 console, QString* error);
    // The processor time the program spends from the moment its console
    // shows (which used startCpu until then) until it is idle: until a
    // second goes by in which it uses almost none.
    double SettleCpu(qint64 pid, double startCpu);
    std::optional<double> SearchOnce(quint32 window, const QString& phrase);
    // The clip and the slide deck of the tour's media steps, written into
    // the folder; each one's queue item's code, the clip's missing when
    // GStreamer's tools cannot make it, the deck's when LibreOffice is not
    // there to import it.
    QStringList WriteMedia(const QString& firstPicture);

    XvfbServer m_x;
    WindowManager m_manager;
    XWatch m_watch;
    QTemporaryDir m_dir;
    QString m_queue;
    QString m_firstTitle;
    StepTour::Media m_media;
};

QStringList OperatorDesk::WriteMedia(const QString& firstPicture) {
    m_media.display = m_x.Display();
    m_media.droppedPictures = {WritePhoto(m_dir, QStringLiteral("dropped.jpg")), firstPicture};
    QStringList codes;
    const QString clip = m_dir.filePath(QStringLiteral("Green.avi"));
    // Half a minute of one colour: it plays on while the clip is timed.
    QProcess gst;
    gst.start(QStringLiteral("gst-launch-1.0"),
              QStringLiteral("-q videotestsrc pattern=green num-buffers=750 ! "
                             "video/x-raw,width=320,height=240,framerate=25/1 ! videoconvert ! "
                             "jpegenc ! avimux ! filesink")
                      .split(QLatin1Char(' ')) +
                  QStringList{QStringLiteral("location=") + clip});
    if (gst.waitForFinished(60000) && gst.exitStatus() == QProcess::NormalExit &&
        gst.exitCode() == 0) {
        m_media.clipColour = QColor(0, 255, 0);
        codes << QueItemCode::FileCode(QueItemCode::Video, clip);
    } else {
        std::fprintf(stderr, "no clip made (gst-launch-1.0): the tour leaves out the clip\n");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        std::fprintf(stderr, "no soffice: the tour leaves out the slides\n");
        return codes;
    }
    // A deck of four slides, each of its own colour, in LibreOffice's flat
    // format.
    QString pages;
    const char* colours[] = {"#c03030", "#3030c0", "#30a030", "#c0c030"};
    for (int slide = 0; slide < 4; ++slide)
        pages += QStringLiteral(
                     "<draw:page draw:name=\"s%1\" draw:style-name=\"dp%1\" "
                     "draw:master-page-name=\"Default\"><draw:frame svg:x=\"2cm\" svg:y=\"8cm\" "
                     "svg:width=\"24cm\" svg:height=\"4cm\"><draw:text-box><text:p>Notice "
                     "%1</text:p></draw:text-box></draw:frame></draw:page>\n")
                     .arg(slide + 1);
    QString styles;
    for (int slide = 0; slide < 4; ++slide)
        styles += QStringLiteral("<style:style style:name=\"dp%1\" style:family=\"drawing-page\">"
                                 "<style:drawing-page-properties draw:background-size=\"full\" "
                                 "draw:fill=\"solid\" draw:fill-color=\"%2\"/></style:style>\n")
                      .arg(slide + 1)
                      .arg(QLatin1String(colours[slide]));
    const QString deck = m_dir.filePath(QStringLiteral("Notices.fodp"));
    QFile file(deck);
    if (!file.open(QIODevice::WriteOnly))
        return codes;
    file.write(QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document "
                   "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                   "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                   "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                   "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
                   "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
                   "xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\" "
                   "office:version=\"1.2\" "
                   "office:mimetype=\"application/vnd.oasis.opendocument.presentation\">\n"
                   "<office:automatic-styles><style:page-layout style:name=\"PM1\">"
                   "<style:page-layout-properties fo:margin-top=\"0cm\" fo:margin-bottom=\"0cm\" "
                   "fo:margin-left=\"0cm\" fo:margin-right=\"0cm\" fo:page-width=\"28cm\" "
                   "fo:page-height=\"21cm\"/></style:page-layout>\n%1</office:automatic-styles>\n"
                   "<office:master-styles><style:master-page style:name=\"Default\" "
                   "style:page-layout-name=\"PM1\"/></office:master-styles>\n"
                   "<office:body><office:presentation>\n%2</office:presentation></office:body>"
                   "</office:document>\n")
                   .arg(styles, pages)
                   .toUtf8());
    file.close();
    m_media.slideCount = 4;
    return codes << QueItemCode::FileCode(QueItemCode::PowerPointImport, deck);
}

bool OperatorDesk::Prepare(QString* error) {
    if (!m_x.Start(QStringLiteral("3200x1080x24")) || !m_x.SplitIntoTwoMonitors() ||
        !m_manager.Start(m_x.Display())) {
        *error = QStringLiteral("no desktop: ") + m_x.ErrorString() + m_manager.ErrorString();
        return false;
    }
    if (!m_watch.Connect(m_x.Display())) {
        *error = QStringLiteral("the X server lacks DAMAGE or XTEST");
        return false;
    }
    // The keypad sends digits with NumLock on.
    if (!m_x.Run(QStringLiteral("xset"), {QStringLiteral("q")})
             .contains(QStringLiteral("Num Lock:    on")))
        Run({QStringLiteral("key"), QStringLiteral("Num_Lock")});
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QByteArray ownHome = qgetenv("CANTICORAMA_HOME");
    qputenv("CANTICORAMA_HOME", m_dir.filePath(QStringLiteral("home")).toUtf8());
    QString seedError;
    bool ready = ProgramFolder::Seed(&seedError) && clsOptions::WriteMissingSettingsFiles();
    const QString songFile = ProgramFolder::File(QStringLiteral("data/Large.mdb"));
    if (ready) {
        SongFileGenerator::Write(songFile, 10000);
        DbConnection db;
        db.Open(songFile);
        DbTable songs(db, SongFileLayout::SongTable());
        for (int id = 1000; id <= 10000; id += 1000) {
            ready = ready && SongFile::FindRecordId(songs, id);
            songs.Edit();
            const int verse = SongFileLayout::Verse(2);
            songs.SetField(verse, songs.Text(verse) + QLatin1Char(' ') + rareWord);
            songs.Update();
        }
        // Settings as an operator's: the song file is the large one, and no
        // notice waits for a click before the console shows its song.
        clsOptions options;
        options.LoadMisc();
        options.Misc.DefaultSongFile = songFile;
        options.Misc.ShowMoreThanThreeMessage = false;
        options.Misc.ShowDefaultSongFileNotice = false;
        ready = ready && options.SaveMisc();
        options.LoadCCLI();
        options.Tracking.CCLITrackingEnable = false;
        ready = ready && options.SaveCCLI(false);
        m_queue = m_dir.filePath(QStringLiteral("Sunday.que"));
        clsQue que;
        que.SetFileName(m_queue);
        que.SetSongFilename(songFile);
        // A service's 21 items, the first one opened at the start; the
        // third and fifth are a camera's pictures, the eighth a program
        // launched onto the projector monitor.
        const QString photo = WritePhoto(m_dir);
        const QString second = m_dir.filePath(QStringLiteral("photo2.jpg"));
        QFile::copy(photo, second);
        // After the seventh, the media steps' clip and deck, then the stand-in
        // program launched onto the projector monitor.
        const QStringList media = WriteMedia(second);
        const QString program = StepTour::WriteStandInProgram(m_dir.path());
        for (int id : {4200, 17,   -1,   9999, -2,  1234, 2345, -3,  3456, 4567, 5678,
                       6789, 7890, 8901, 9012, 111, 222,  333,  444, 555,  666}) {
            if (id == -3) {
                for (const QString& code : media)
                    que.AddItem(QueItemCode::PathOf(code).section(QLatin1Char('/'), -1), code);
                que.AddItem(QStringLiteral("Stand-in"),
                            QueItemCode::FileCode(QueItemCode::OtherProjector, program));
            } else if (id < 0)
                que.AddItem(QStringLiteral("Photo %1").arg(-id),
                            QueItemCode::FileCode(QueItemCode::Picture, id == -1 ? photo : second));
            else
                que.AddItem(SongFileGenerator::TitleOf(id), QString::number(id));
        }
        ready = ready && !program.isEmpty() && que.Save();
        m_firstTitle = SongFileGenerator::TitleOf(4200);
    }
    qputenv("CANTICORAMA_HOME", ownHome);
    if (!ready) {
        *error = QStringLiteral("the program folder could not be prepared ") + seedError;
        return false;
    }
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
    QString ignored;
    Round(program, &ignored);
    return true;
}

void OperatorDesk::Stop(QProcess& p) {
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    m_watch.Pump(300);
    m_watch.Forget();
}

void OperatorDesk::AppendWindowLog(const QString& trace, double start,
                                   const QVector<XWatch::Event>& log) {
    QFile file(trace);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The program gives the monotonic time at which it was loaded.
    // This start's report follows the last heading.
    QByteArray report = file.readAll();
    report = report.mid(std::max<qsizetype>(0, report.lastIndexOf("== ")));
    file.close();
    if (!file.open(QIODevice::Append))
        return;
    const QByteArray loaded("start loaded-at ");
    const qsizetype at = report.lastIndexOf(loaded);
    if (at >= 0) {
        const double ms = report.mid(at + loaded.size()).split('\n').value(0).toDouble();
        file.write(QStringLiteral("x %1 program loaded\n").arg(ms - start, 0, 'f', 1).toUtf8());
    }
    for (const XWatch::Event& e : log)
        file.write(QStringLiteral("x %1 0x%2 %3\n")
                       .arg(e.at - start, 0, 'f', 1)
                       .arg(e.id, 0, 16)
                       .arg(e.what)
                       .toUtf8());
}

std::optional<double> OperatorDesk::KeyToProjector(quint32 console, QString* error) {
    const XWatch::Window* projector = m_watch.Find([this](const XWatch::Window& w) {
        return m_watch.Geometry(w.id) == QRect(1280, 0, 1920, 1080);
    });
    if (!projector) {
        *error = QStringLiteral("no window covers the projector monitor");
        return std::nullopt;
    }
    const quint32 id = projector->id;
    Activate(console);
    m_watch.WaitUntilQuiet(id, 400, 10000);
    QVector<double> times;
    // The first part from a cleared projector, then on to the next part and
    // back, each a new picture.
    for (quint32 key :
         {KeypadTwo, KeypadTwo, KeypadEight, KeypadTwo, KeypadEight, KeypadTwo, KeypadEight}) {
        const double sent = m_watch.Key(key);
        const double drawn = m_watch.FirstDrawn(id, sent, 5000);
        if (drawn < 0) {
            *error = QStringLiteral("a keypad key changed nothing on the projector");
            return std::nullopt;
        }
        times << drawn - sent;
        m_watch.WaitUntilQuiet(id, 400, 10000);
    }
    std::fprintf(stderr, "  keys:");
    for (double t : times)
        std::fprintf(stderr, " %.1f", t);
    std::fprintf(stderr, "\n");
    return Median(times);
}

double OperatorDesk::SettleCpu(qint64 pid, double startCpu) {
    constexpr int stepMs = 100, quietMs = 1000, timeoutMs = 60000;
    // Idle: what a second of the console's blink timers takes at most.
    constexpr double idleMs = 20;
    QVector<double> samples{startCpu};
    for (int waited = 0; waited < timeoutMs; waited += stepMs) {
        m_watch.Pump(stepMs);
        const double now = ProcessCpu::Ms(pid);
        if (now < 0)
            break;
        samples << now;
        const qsizetype window = quietMs / stepMs;
        if (samples.size() > window && now - samples[samples.size() - 1 - window] <= idleMs)
            return samples[samples.size() - 1 - window] - startCpu;
    }
    return samples.last() - startCpu;
}

std::optional<double> OperatorDesk::SearchOnce(quint32 window, const QString& phrase) {
    Activate(window);
    Run({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    Run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), phrase});
    m_watch.WaitUntilQuiet(window, 400, 10000);
    const double sent = m_watch.Key(ReturnKey);
    m_watch.WaitUntilQuiet(window, 1000, 30000);
    const XWatch::Window* w =
        m_watch.Find([window](const XWatch::Window& x) { return x.id == window; });
    double last = -1;
    for (const XWatch::Damage& d : w ? w->damages : QVector<XWatch::Damage>{})
        if (d.at >= sent && XWatch::Sizeable(d.area))
            last = std::max(last, d.at);
    if (last < 0)
        return std::nullopt;
    std::fprintf(stderr, "  search \"%s\": %.1f\n", qPrintable(phrase), last - sent);
    return last - sent;
}

std::map<std::string, double> OperatorDesk::Round(const QString& program, QString* error,
                                                  StepTour::Times* steps) {
    QProcess p;
    QProcessEnvironment env = m_x.ProgramEnvironment(m_dir.path());
    // Both builds seed from the same resources.
    env.insert(QStringLiteral("CANTICORAMA_RESOURCES"),
               QCoreApplication::applicationDirPath() + QStringLiteral("/../resources"));
    const QString trace = qEnvironmentVariable("CANTICORAMA_BENCH_TRACE");
    if (!trace.isEmpty()) {
        env.insert(QStringLiteral("CANTICORAMA_REPORT_STARTUP"), QStringLiteral("1"));
        QFile heading(trace);
        if (heading.open(QIODevice::Append))
            heading.write("== " + program.toUtf8() + '\n');
    }
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    if (trace.isEmpty())
        p.setStandardErrorFile(QProcess::nullDevice());
    else
        p.setStandardErrorFile(trace, QIODevice::Append);
    m_watch.Forget();
    m_watch.SetLogging(!trace.isEmpty());
    const double start = XWatch::Now();
    p.start(program, {m_queue});
    std::map<std::string, double> figures;
    double navigation = -1;
    const XWatch::Window* console = nullptr;
    const bool came = m_watch.WaitFor(
        [&] {
            if (navigation < 0)
                // The window may come and go between two looks when the
                // console opens at once.
                if (const XWatch::Window* n = m_watch.FindEverMapped([](const XWatch::Window& w) {
                        return w.name == QLatin1String("Canticorama  Navigation");
                    }))
                    navigation = n->mappedAt;
            console = m_watch.Find([this](const XWatch::Window& w) {
                return w.name.startsWith(QLatin1String("Canticorama -")) &&
                       w.name.endsWith(m_firstTitle);
            });
            // Shown: mapped, named after the song and drawn into since.
            return console && std::any_of(console->damages.begin(), console->damages.end(),
                                          [console](const XWatch::Damage& d) {
                                              return d.at >= console->mappedAt;
                                          });
        },
        60000);
    if (!came) {
        *error = QStringLiteral("the console did not show the queue's first song");
        Stop(p);
        return {};
    }
    double drawn = 0;
    for (const XWatch::Damage& d : console->damages)
        if (d.at >= console->mappedAt) {
            drawn = d.at;
            break;
        }
    figures["program_start_to_console_ms"] =
        std::max({console->mappedAt, console->namedAt, drawn}) - start;
    figures["program_start_to_navigation_ms"] = navigation < 0 ? -1 : navigation - start;
    // What the program still works once the console shows: the pages it
    // composes ahead, the windows it loads for later, the fonts it reads.
    if (const double shownCpu = ProcessCpu::Ms(p.processId()); shownCpu >= 0)
        figures["console_settle_cpu_ms"] = SettleCpu(p.processId(), shownCpu);
    const QVector<XWatch::Event> windowLog = m_watch.TakeLog();
    m_watch.SetLogging(false);
    const quint32 consoleId = console->id;
    // The pages likely next are composed ahead; the figures below are those
    // of a console that has settled.
    m_watch.WaitUntilQuiet(consoleId, 1000, 20000);
    // What the settled console holds in memory, its share of what it shares
    // with other processes counted (the queue's next picture decoded ahead
    // among it).
    if (const qint64 pss = ProcessMemory::PssKiB(p.processId()); pss >= 0)
        figures["console_pss_10k_songs_mb"] = double(pss) / 1024;
    if (steps) {
        StepTour tour(m_watch, [this](const QStringList& args) { return Run(args); });
        tour.SetMedia(m_media);
        if (!tour.Run(consoleId, *steps, error))
            figures.clear();
        Stop(p);
        return figures;
    }
    if (qEnvironmentVariableIsSet("CANTICORAMA_BENCH_START_ONLY")) {
        Stop(p);
        if (!trace.isEmpty())
            AppendWindowLog(trace, start, windowLog);
        return figures;
    }

    if (const std::optional<double> key = KeyToProjector(consoleId, error))
        figures["key_to_projector_frame_ms"] = *key;
    else
        figures.clear();

    Activate(consoleId);
    m_watch.Key(LetterS, true);
    const XWatch::Window* search = nullptr;
    m_watch.WaitFor(
        [&] {
            search = m_watch.Find([](const XWatch::Window& w) {
                return w.name.startsWith(QLatin1String("Search songs in:"));
            });
            return search != nullptr;
        },
        20000);
    if (search && !figures.empty()) {
        const quint32 id = search->id;
        QVector<double> few, all;
        for (int i = 0; i < 3; ++i) {
            if (std::optional<double> t = SearchOnce(id, rareWord))
                few << *t;
            if (std::optional<double> t = SearchOnce(id, everySong))
                all << *t;
        }
        figures["search_window_10_hits_ms"] = Median(few);
        figures["search_window_10k_hits_ms"] = Median(all);
    } else if (!figures.empty()) {
        *error = QStringLiteral("Ctrl+S opened no search window");
        figures.clear();
    }
    Stop(p);
    if (!trace.isEmpty())
        AppendWindowLog(trace, start, windowLog);
    return figures;
}

OperatorDesk*& Desk() {
    static OperatorDesk* desk = nullptr;
    return desk;
}

// The figure's name with "_baseline" before its unit.
std::string Baseline(const std::string& name) {
    const std::size_t unit = name.rfind('_');
    return name.substr(0, unit) + "_baseline" + name.substr(unit);
}

// The desk both benchmarks use, prepared by the first that runs.
bool DeskReady(benchmark::State& state) {
    if (Desk())
        return true;
    Desk() = new OperatorDesk;
    // Its X server and window manager end with the benchmarks.
    qAddPostRoutine([] {
        delete Desk();
        Desk() = nullptr;
    });
    QString error;
    if (Desk()->Prepare(&error))
        return true;
    state.SkipWithError(qPrintable(error));
    return false;
}

} // namespace

static void program_start_to_console_ms(benchmark::State& state) {
    QString error;
    if (!DeskReady(state))
        return;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
    const QString baseline = qEnvironmentVariable("CANTICORAMA_BENCH_BASELINE");
    for (auto _ : state) {
        // The builds take turns at going first.
        static int round = 0;
        const bool baselineFirst = !baseline.isEmpty() && round++ % 2 == 0;
        std::map<std::string, double> old;
        if (baselineFirst)
            old = Desk()->Round(baseline, &error);
        const std::map<std::string, double> figures = Desk()->Round(program, &error);
        if (!baseline.isEmpty() && !baselineFirst)
            old = Desk()->Round(baseline, &error);
        if (figures.empty() || (!baseline.isEmpty() && old.empty())) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        state.SetIterationTime(figures.at("program_start_to_console_ms") / 1000.0);
        for (const auto& [name, value] : figures) {
            if (name != "program_start_to_console_ms")
                state.counters[name] = value;
            std::fprintf(stderr, "%s %.1f\n", name.c_str(), value);
        }
        for (const auto& [name, value] : old) {
            state.counters[Baseline(name)] = value;
            std::fprintf(stderr, "%s %.1f\n", Baseline(name).c_str(), value);
        }
    }
}
BENCHMARK(program_start_to_console_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The operator's keyed steps, each kind's median and 90th percentile over
// every round, beside the baseline build's when one is named.
static void operator_steps(benchmark::State& state) {
    QString error;
    if (!DeskReady(state))
        return;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
    const QString baseline = qEnvironmentVariable("CANTICORAMA_BENCH_BASELINE");
    const int rounds = qEnvironmentVariableIsSet("CANTICORAMA_BENCH_STEP_ROUNDS")
                           ? qEnvironmentVariableIntValue("CANTICORAMA_BENCH_STEP_ROUNDS")
                           : 5;
    for (auto _ : state) {
        StepTour::Times own, old;
        for (int round = 0; round < rounds; ++round) {
            // The builds take turns at going first.
            const bool baselineFirst = !baseline.isEmpty() && round % 2 == 0;
            bool done = true;
            if (baselineFirst)
                done = !Desk()->Round(baseline, &error, &old).empty();
            done = done && !Desk()->Round(program, &error, &own).empty();
            if (done && !baseline.isEmpty() && !baselineFirst)
                done = !Desk()->Round(baseline, &error, &old).empty();
            if (!done) {
                state.SkipWithError(qPrintable(error));
                return;
            }
        }
        state.SetIterationTime(1);
        const auto give = [&](const StepTour::Times& times, const char* unit) {
            for (const auto& [kind, values] : times) {
                const std::string median = "step_" + kind + unit;
                const std::string p90 = "step_" + kind + "_p90" + unit;
                state.counters[median] = StepTour::Median(values);
                state.counters[p90] = StepTour::Percentile90(values);
                std::fprintf(stderr, "%s %.1f %s %.1f (%d steps)\n", median.c_str(),
                             StepTour::Median(values), p90.c_str(), StepTour::Percentile90(values),
                             int(values.size()));
            }
        };
        give(own, "_ms");
        give(old, "_baseline_ms");
    }
}
BENCHMARK(operator_steps)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
