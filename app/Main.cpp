#include "app/Main.h"

#include "app/DisplayLoss.h"
#include "app/ProgramWiring.h"
#include "app/SingleInstance.h"
#include "app/WindowLinks.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "console/ConsoleEngineLink.h"
#include "console/FlashFreezeMode.h"
#include "console/SlideshowControl.h"
#include "console/frmDisplayManager.h"
#include "console/frmMouseOnly.h"
#include "console/frmOperatorNotes.h"
#include "console/frmShowPlayOrder.h"
#include "core/Form1.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/LinkRelay.h"
#include "core/ScreenSaver.h"
#include "core/SlideShows.h"
#include "core/StartCommandLine.h"
#include "core/UnsavedWork.h"
#include "core/WindowLookup.h"
#include "editor/frmAddEdit.h"
#include "editor/frmAutoBackup.h"
#include "editor/frmCheckSpelling.h"
#include "editor/frmIntegImport.h"
#include "editor/frmSearch.h"
#include "live/LiveOutput.h"
#include "media/SlideWindows.h"
#include "media/VideoForms.h"
#include "platform/ChildReaper.h"
#include "platform/FolderLeftovers.h"
#include "platform/FreedMemory.h"
#include "platform/Pacer.h"
#include "platform/PictureReuse.h"
#include "platform/ProgramEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/TerminationSignal.h"
#include "platform/WallpaperSetter.h"
#include "projector/DlgPic.h"
#include "projector/ProjectorKeys.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "queue/frmFormat.h"
#include "queue/frmQue.h"
#include "queue/frmQuePrintQuery.h"
#include "settings/ApplyOptions.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorControlPresser.h"
#include "setups/ProjectorSetupsEntry.h"
#include "setups/frmGeneralOptions.h"
#include "songs/clsCategories.h"
#include "usage/frmCCLIOptions.h"
#include "usage/frmCCLIReportDisplay.h"
#include "verses/clsBVerse.h"
#include "verses/frmBVerse.h"
#include "verses/frmMessage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

QString CommandLine;

namespace {

// Started as the program is loaded, before its application object: the
// start-up report counts from here.
QElapsedTimer& ProgramClock() {
    static QElapsedTimer clock;
    return clock;
}
[[maybe_unused]] const bool programClockStarted = (ProgramClock().start(), true);

bool ReportingStartUp() {
    static const bool reporting = qEnvironmentVariableIsSet("CANTICORAMA_REPORT_STARTUP");
    return reporting;
}

// With a queue file on the command line, the start-up report also tells
// when the console is ready: showing, its song list filled, its title
// naming the first song of the queue. The line is written once the events
// already waiting (the console's repaint among them) have been handled.
void ReportConsoleReady(const ProgramWindows& windows) {
    frmDisplayManager* console = windows.Console();
    if (!console)
        return;
    auto* watch = new QObject(console);
    QObject::connect(console, &QWidget::windowTitleChanged, watch, [console, watch] {
        const LiveConsole& c = console->Console();
        if (!console->isVisible() || c.Position().SelectedSong().isEmpty() ||
            c.SongList().Titles().isEmpty() ||
            c.View().SongListCount() != c.SongList().Titles().size() ||
            !console->windowTitle().contains(c.Position().SelectedSong()))
            return;
        QObject::disconnect(console, nullptr, watch, nullptr);
        TraceStart("console-titled");
        QTimer::singleShot(0, watch, [watch] {
            TraceStart("console-ready");
            std::printf("ConsoleReady %lld ms\n", static_cast<long long>(ProgramClock().elapsed()));
            std::fflush(stdout);
            watch->deleteLater();
        });
    });
}

bool& ShutDownFlag() {
    static bool requested = false;
    return requested;
}

// Whether the program's event loop runs; only then is there a loop to end
// (ending a loop that does not run would end the next one at once).
bool& EventLoopRunning() {
    static bool running = false;
    return running;
}

QPointer<frmSplash>& Splash() {
    static QPointer<frmSplash> splash;
    return splash;
}

// The splash window takes the keys typed while the program starts, so that a
// key hands it over and none reaches the projector window.
void FocusSplash() {
    if (!Splash())
        return;
    Splash()->raise();
    Splash()->activateWindow();
    Splash()->setFocus(Qt::OtherFocusReason);
}

// The projector look as it stands becomes the current setup, without the
// overwrite question.
void SaveCurrentSetup(clsOptions& options) {
    options.SaveCurrentSetup();
}

// The default profile, read without the questions of a setup chosen by hand.
void LoadDefaultSetup(clsOptions& options) {
    options.LoadProjector(ProjectorSetupFile::DefaultProfilePath(), false);
}

// Records the layout of a window, loading it when needed.
template <class Window> void Record(const char* name) {
    if (auto* window = LoadFormAs<Window>(QString::fromLatin1(name)))
        window->RecordLayout();
}

// Closing a main operator window brings the navigation window back.
template <class Window> QWidget* ReturningToNavigation(Window* window) {
    QObject::connect(window, &Window::Closed, [] {
        if (QWidget* startup = FindForm(QStringLiteral("frmStartup"))) {
            startup->show();
            startup->activateWindow();
        }
    });
    return window;
}

// The projector window's own text takes the look's colour and font.
void ApplyProjectorText(QWidget* projector, const ProjectorLook& look) {
    QPalette p = projector->palette();
    p.setColor(QPalette::WindowText, ColorFromValue(look.DefaultForeColor));
    projector->setPalette(p);
    QFont f = projector->font();
    f.setFamily(QStringLiteral("Courier new"));
    if (!look.DefaultFontName.isEmpty())
        f.setFamily(look.DefaultFontName);
    if (look.PreferredFontSize > 0)
        f.setPointSize(look.PreferredFontSize);
    f.setBold(look.DefaultFontBold);
    projector->setFont(f);
}

// A later start of the program while this folder's instance runs: the running
// instance brings its own navigation window, queue list editor, console and
// song editor forward (the last found ends in front), and a command line goes
// to its hand-over list. A line that cannot be delivered is
// lost, which the error output tells: this instance never goes on to become
// a second program on the folder.
void HandOverToRunningInstance() {
    QString error;
    if (!SingleInstance::SendToRunningInstance(CommandLine, &error) && !CommandLine.isEmpty())
        qWarning("Canticorama: the command line \"%s\" was not handed over to the running "
                 "instance: %s.",
                 qPrintable(CommandLine), qPrintable(error));
}

// The projector background is read several times while the program starts,
// and once more when the console shows the service's first song (its
// setup): it is decoded once for all of them. The decoded copy goes once the
// console names a song, or at the latest a while after the start, so that it
// does not stay for the whole run.
std::unique_ptr<PictureReuse>& StartPictures() {
    static std::unique_ptr<PictureReuse> reuse;
    return reuse;
}

// Runs the step `turns` turns of the event loop from now, then lets the
// watch go.
void LaterTurn(QObject* watch, int turns, const std::function<void()>& step) {
    QTimer::singleShot(0, watch, [watch, turns, step] {
        if (turns > 1) {
            LaterTurn(watch, turns - 1, step);
            return;
        }
        step();
        watch->deleteLater();
    });
}

// Once the console's title names its song (the service's first), the step
// runs on a later turn of the event loop: after `turns` turns, so that the
// song's own queued steps run first. Nothing runs when there is no console.
void AfterConsoleNamesFirstSong(const ProgramWindows& windows, int turns,
                                std::function<void()> step) {
    frmDisplayManager* console = windows.Console();
    if (!console)
        return;
    auto* watch = new QObject(console);
    QObject::connect(console, &QWidget::windowTitleChanged, watch,
                     [console, watch, turns, step = std::move(step)] {
                         const QString& song = console->Console().Position().SelectedSong();
                         if (song.isEmpty() || !console->windowTitle().contains(song))
                             return;
                         QObject::disconnect(console, nullptr, watch, nullptr);
                         LaterTurn(watch, turns, step);
                     });
}

void EndStartPicturesWithFirstSong(const ProgramWindows& windows) {
    constexpr int latestMs = 20000;
    QTimer::singleShot(latestMs, qApp, [] { StartPictures().reset(); });
    // The steps of this turn may still read the background.
    AfterConsoleNamesFirstSong(windows, 1, [] { StartPictures().reset(); });
}

// Started as for a service (a queue file on the command line): the operator
// waits for the console and its first song.
bool StartedForService() {
    return !CommandLine.isEmpty() &&
           CommandLine.compare(QLatin1String("Debug"), Qt::CaseInsensitive) != 0;
}

// The standing windows the console does not need before it shows the
// service's first song: the song editor (with the template's categories in
// its menus), the queue list editor, the fonts window and the usage report.
// For a service they are loaded, hidden, and their layouts recorded once the
// console has drawn that song; otherwise while the program starts, as every
// other window is.
void LoadEditorWithCategories() {
    // The template's categories fill the song editor's category menus.
    LoadForm(QStringLiteral("frmAddEdit"));
    clsCategories& categories = clsCategories::Instance();
    categories.SetFileName(ProgramFolder::File(QStringLiteral("template/category.cat")));
    categories.LoadCategories();
}

bool& LaterWindowsLoaded() {
    static bool loaded = false;
    return loaded;
}

// Each start counts: a timer left from an earlier start in the same process
// (the tests start the program many times) does nothing.
int& StartNumber() {
    static int number = 0;
    return number;
}

void LoadLaterWindows() {
    if (LaterWindowsLoaded() || ShutDownFlag() || ProgramEnd::Requested())
        return;
    LaterWindowsLoaded() = true;
    TraceStart("later-windows");
    // A window loaded on the way (the console's resolution check loads the
    // song editor) is recorded as well while it has not been shown; one the
    // operator has opened keeps the layout it has.
    const auto unshown = [](const char* name) {
        const QWidget* w = FindForm(QString::fromLatin1(name));
        return !w || !w->isVisible();
    };
    const bool editorUnshown = unshown("frmAddEdit");
    const bool queueUnshown = unshown("frmQue");
    const bool reportUnshown = unshown("frmCCLIReportDisplay");
    // The editor's own steps name its categories file; until then the
    // template's categories fill its menus.
    if (!IsFormLoaded(QStringLiteral("frmAddEdit")) ||
        clsCategories::Instance().FileName().isEmpty())
        LoadEditorWithCategories();
    LoadForm(QStringLiteral("frmQue"));
    LoadForm(QStringLiteral("frmFonts"));
    if (editorUnshown)
        Record<frmAddEdit>("frmAddEdit");
    if (queueUnshown)
        Record<frmQue>("frmQue");
    if (reportUnshown)
        Record<frmCCLIReportDisplay>("frmCCLIReportDisplay");
    // What their building freed goes back to the system, as the console's
    // opening gave back what it freed.
    FreedMemory::ReturnToSystem();
    TraceStart("later-windows-loaded");
}

// The later windows come once the console's title names a song and the
// console has been drawn; at the latest a few seconds after the start (a
// queue whose first item is no song, usage tracking that leaves the song
// to the operator, a console that did not open).
void LoadLaterWindowsAfterFirstSong(const ProgramWindows& windows) {
    constexpr int latestMs = 5000;
    QTimer::singleShot(latestMs, qApp, [start = StartNumber()] {
        if (start == StartNumber())
            LoadLaterWindows();
    });
    // The rest of the song's steps and the console's repaint are queued
    // before these two turns.
    AfterConsoleNamesFirstSong(windows, 2, [] { LoadLaterWindows(); });
}

// What keys and clicks on the program's projector window do, for as long as
// the program's engine lives.
std::unique_ptr<ProjectorKeys>& TheProjectorKeys() {
    static std::unique_ptr<ProjectorKeys> keys;
    return keys;
}
} // namespace

void TraceStart(const char* step) {
    if (!ReportingStartUp())
        return;
    // The first line says when the program was loaded on the monotonic
    // clock, so that an outside watch can tell the time before its first
    // step (starting the process, linking its libraries).
    static const bool originReported = [] {
        std::fprintf(stderr, "start loaded-at %lld\n",
                     static_cast<long long>(ProgramClock().msecsSinceReference()));
        return true;
    }();
    Q_UNUSED(originReported);
    // The main thread's processor time beside the clock's: on a busy machine
    // it tells a step's own work from its wait for a turn.
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    std::fprintf(stderr, "start %s %lld cpu %lld\n", step,
                 static_cast<long long>(ProgramClock().elapsed()),
                 static_cast<long long>(cpu.tv_sec) * 1000 + cpu.tv_nsec / 1000000);
    std::fflush(stderr);
}

namespace {

// Attaches a window to the relay that reaches it while it is loaded, and
// detaches it when the window object goes.
template <class Link>
void AttachWhileAlive(LinkRelay<Link>& relay, Link& window, const QObject* owner) {
    relay.Attach(window);
    QObject::connect(owner, &QObject::destroyed, [&relay, link = &window] { relay.Detach(link); });
}

} // namespace

ProgramWiring& ProgramLinks() {
    static ProgramWiring wiring;
    return wiring;
}

WindowLinks& ProgramWindowLinks() {
    static WindowLinks links(ProgramLinks().Console());
    return links;
}

void RegisterProgramForms(ProgramWiring& wiring, WindowLinks& links) {
    RegisterForm(QStringLiteral("frmStartup"), [&wiring, &links] {
        auto* startup = new frmStartup(links.Flash, links.Presentations, wiring.Windows());
        wiring.Windows().SetNavigation(startup);
        return startup;
    });
    RegisterForm(QStringLiteral("frmAddEdit"), [&wiring, &links] {
        auto* editor =
            new frmAddEdit(wiring.Console(), wiring.Console(), links.Format, links.Notes);
        // While a save waits for a paused macro, the way into the editor
        // waits with it.
        QObject::connect(&editor->Editor(), &SongEditor::EditorEnabledChanged, editor,
                         [&wiring](bool enabled) {
                             if (frmStartup* startup = wiring.Windows().Navigation())
                                 startup->SetAddEditEnabled(enabled);
                         });
        return ReturningToNavigation(editor);
    });
    RegisterForm(QStringLiteral("frmAutoBackup"), [] { return new frmAutoBackup; });
    RegisterForm(QStringLiteral("frmIntegImport"), [] { return new frmIntegImport; });
    RegisterForm(QStringLiteral("frmCheckSpelling"), [] { return new frmCheckSpelling; });
    RegisterForm(SongSearchWindow::FormName(), [] { return new frmSearch; });
    RegisterForm(QStringLiteral("frmQue"), [&wiring, &links] {
        auto* que = new frmQue(wiring.Console(), wiring.Console(), links.Set());
        wiring.Windows().SetQueueEditor(que);
        // The verse window's Done stores its verse items in this editor.
        AttachWhileAlive<QueueVerseItems>(links.QueueVerses, *que, que);
        return ReturningToNavigation(que);
    });
    RegisterForm(QStringLiteral("frmQuePrintQuery"), [] { return new frmQuePrintQuery; });
    RegisterForm(QStringLiteral("frmFormat"), [&wiring, &links] {
        return new frmFormat(links.PlayOrder, links.Notes, wiring.Console());
    });
    RegisterForm(QStringLiteral("frmDisplayManager"), [&wiring, &links] {
        auto* console = new frmDisplayManager(links.Set());
        wiring.Windows().SetConsole(console);
        // The projector control window's ways of closing ask the console.
        AttachWhileAlive<ProjectorControlSwitch>(links.ControlSwitch,
                                                 console->Console().FlashFreeze(), console);
        // The setups window reads the console's current song and takes its
        // live controls.
        AttachWhileAlive<SongProjectorSetup>(links.SetupsSong, console->Console().SongSetup(),
                                             console);
        AttachWhileAlive<SetupsLiveControls>(links.SetupsControls,
                                             console->Console().LiveControls(), console);
        wiring.AttachConsole(console->Console().Link());
        return ReturningToNavigation(console);
    });
    RegisterForm(QStringLiteral("frmOperatorNotes"), [&links] {
        auto* window = new frmOperatorNotes;
        // The editors, the console and the format window reach it while it
        // is loaded.
        AttachWhileAlive<OperatorNotesLink>(links.Notes, *window, window);
        return window;
    });
    // The slideshow control window drives the console's steps.
    RegisterForm(QStringLiteral("frmMouseOnly"), []() -> QWidget* {
        auto* console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
        return console ? new frmMouseOnly(console->Console().Slideshow()) : nullptr;
    });
    // A click in the play order window makes the console project an entry.
    RegisterForm(QStringLiteral("frmShowPlayOrder"), [&links]() -> QWidget* {
        auto* console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
        if (!console)
            return nullptr;
        LiveConsole& c = console->Console();
        auto* window = new frmShowPlayOrder(c, c.Recorder(), c.Modes());
        // The console and the format window draw in it while it is loaded.
        AttachWhileAlive<PlayOrderLink>(links.PlayOrder, *window, window);
        QObject::connect(window, &frmShowPlayOrder::ClosedByOperator, window,
                         [&links] { links.PlayOrder.ClosedByOperator(); });
        return window;
    });
    RegisterForm(QStringLiteral("frmCCLIOptions"), [] { return new frmCCLIOptions; });
    RegisterForm(QStringLiteral("frmGeneralOptions"), [] { return new frmGeneralOptions; });
    RegisterForm(QStringLiteral("frmCCLIReportDisplay"), [] { return new frmCCLIReportDisplay; });
    RegisterForm(QStringLiteral("Form1"), [] { return new Form1; });
    RegisterForm(QStringLiteral("DlgPic"), [] { return new DlgPic; });
    RegisterSetupsForms(links.ControlSwitch, links.Presentations, links.SetupsSong,
                        links.SetupsControls);
    RegisterForm(QStringLiteral("frmBVerse"), [&wiring, &links] {
        return new frmBVerse(wiring.Console(), wiring.Console(), links.QueueVerses,
                             links.Presentations);
    });
    RegisterForm(QStringLiteral("frmMessage"),
                 [&wiring] { return new frmMessage(wiring.Console()); });
    // The slide window and the presentation choices.
    links.Presentations.Register();
    RegisterVideoForms(wiring.Console(), wiring.Console());
    SetFormLookApplier([](QWidget* form) { OptionSetForm(clsOptions::Instance(), form); });
    SetFormPictureRule([] {
        const clsOptions& o = clsOptions::Instance();
        return !o.General.UseWindowsDefaults && o.General.UseFormBackgroundImage;
    });
    SetProjectorWindowApplier([](const ProjectorLook& look) {
        // The engine's window: one it replaced may still be about, under the
        // same name, until the next replacement.
        clsProjector& projector = clsProjector::Instance();
        ApplyProjectorText(&projector.Window(), look);
        // The configured icon is the pointer over the projector window.
        LiveOutput& live = LiveOutput::Of(projector);
        if (!live.UsePointerIcon(look.IconFileName, look.IconIndex))
            live.ClearPointerIcon();
    });
}

// Clears what an earlier run ended in the middle of a save left in the
// program folder and its data folder. A file changed within the last minute
// may be another tool's save in progress.
void ClearLeftovers() {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);
    for (const QString& folder :
         {ProgramFolder::Path(), ProgramFolder::File(QStringLiteral("data"))})
        FolderLeftovers::Clear(folder, before);
}

namespace {

// Whether Main is bringing the program up: its steps are under way, and an
// end asked for meanwhile waits for them to return.
bool& StartingUp() {
    static bool starting = false;
    return starting;
}

// What ShutDown does: the single objects, the windows and the settings go,
// then what the program holds outside (the screen saver, the wallpaper, the
// lock and the socket of its folder).
void EndProgram() {
    ShutDownFlag() = true;
    // An end that asked (Exit) leaves nothing unsaved; one that could not
    // (SIGTERM, a lost display, a session's end) keeps it for the next start.
    UnsavedWork::WriteRecoveryCopies();
    TheProjectorKeys().reset();
    StartPictures().reset();
    clsProjector::ReleaseInstance();
    clsBVerse::ReleaseInstance();
    UnloadAllForms();
    clsOptions::ReleaseInstance();
    ScreenSaver::Release();
    // A wallpaper set "Temporarily" lasts only while the program runs.
    if (WallpaperSetter* wallpaper = WallpaperSetter::Current())
        wallpaper->RestoreWallpaper();
    // Nothing the program started outlives it: LibreOffice's conversion,
    // the companions and what they started, the programs it launched.
    ChildReaper::EndAll();
    SingleInstance::Release();
    TerminationSignal::Stop();
    ProgramEnd::Clear();
}

} // namespace

bool Main() {
    ShutDownFlag() = false;
    // Caught from the program's first line on (main); here the event loop
    // hears of them too. The end they ask for runs where the program's own
    // loop returns, or where Main does.
    TerminationSignal::Watch(ShutDown);
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    CommandLine = arguments.join(QLatin1Char(' '));
    SetStartCommandLine(CommandLine);

    // From here on an end asked for (SIGTERM at the lock box included) waits
    // for the start's steps and boxes to return, each closed as its Cancel
    // would, rather than running under them.
    StartingUp() = true;
    const struct Started {
        ~Started() { StartingUp() = false; }
    } started;

    // Only one instance works on a program folder; a second start hands over
    // and ends, having loaded no window and read no setting.
    if (!SingleInstance::Claim()) {
        if (!SingleInstance::LockProblem().isEmpty()) {
            Services::prompter().MsgBox(SingleInstance::LockProblem(), vbCritical,
                                        QStringLiteral("Canticorama!"));
            ShutDown();
            return false;
        }
        HandOverToRunningInstance();
        ShutDown();
        return false;
    }
    ClearLeftovers();
    DisplayLoss::Watch(EndProgram, ShutDownRequested);
    UnsavedWork::TakeSessionSaveRequests();

    TraceStart("main");
    StartPictures() = std::make_unique<PictureReuse>();
    DetectPowerPoint();
    Prompter::SetDefaultTitle(QStringLiteral("Canticorama!"));
    QApplication::setOverrideCursor(Qt::WaitCursor);

    QString error;
    if (!ProgramFolder::Seed(&error))
        Services::prompter().MsgBox(error, vbExclamation, QStringLiteral("Program folder error!"));
    // An end asked for at a box of the start: the steps left are not taken.
    if (ProgramEnd::Requested())
        return true;

    TraceStart("seeded");
    RegisterProgramForms(ProgramLinks(), ProgramWindowLinks());
    const bool service = StartedForService();
    LaterWindowsLoaded() = false;
    ++StartNumber();
    if (!service)
        LoadEditorWithCategories();

    TraceStart("editor-loaded");
    Splash() = new frmSplash;
    Splash()->show();
    Services::pacer().DoEvents();

    TraceStart("splash-shown");
    clsOptions::WriteMissingSettingsFiles(ProgramFolder::File(QStringLiteral("data/Songs.mdb")));
    clsOptions& options = clsOptions::Instance();
    options.LoadGeneral();
    options.LoadCCLI();
    LoadDefaultSetup(options);
    options.LoadMisc();
    options.LoadPC();
    if (ProgramEnd::Requested())
        return true;

    TraceStart("settings-read");
    if (options.Misc.ScreenSaverDisable)
        ScreenSaver::Inhibit();

    clsProjector& projector = clsProjector::Instance();
    // Bible text is drawn in the verse display options read from "Bverse.dat".
    projector.SetVerseLookSource(&clsBVerse::Instance());
    // The windows the console's launches move over the projector window.
    projector.SetLaunchedWindows(&ProgramWindowLinks().Launched);
    TheProjectorKeys() = std::make_unique<ProjectorKeys>(projector, options);
    ProjectorControlPresser::Connect(projector);
    LiveOutput::Of(projector).SetBackColor(0);

    for (const char* name : {"Form1", "frmStartup", "frmAddEdit", "frmQue", "frmDisplayManager",
                             "frmMouseOnly", "frmFonts", "frmOperatorNotes", "frmShowPlayOrder"}) {
        if (service && (qstrcmp(name, "frmAddEdit") == 0 || qstrcmp(name, "frmQue") == 0 ||
                        qstrcmp(name, "frmFonts") == 0))
            continue;
        LoadForm(QString::fromLatin1(name));
        if (ProgramEnd::Requested())
            return true;
        TraceStart(name);
        // The navigation window holds the operator windows' picture. With it
        // loaded, the settings go onto the windows (the pictures read, their
        // names normalised); the windows made after it then take that look
        // once, as they are made, rather than once as made and once more here.
        if (qstrcmp(name, "frmStartup") == 0) {
            SetOptions();
            TraceStart("options-set");
        }
    }

    TraceStart("windows-loaded");
    FocusSplash();
    Record<frmDisplayManager>("frmDisplayManager");
    if (!service) {
        Record<frmAddEdit>("frmAddEdit");
        Record<frmQue>("frmQue");
        Record<frmCCLIReportDisplay>("frmCCLIReportDisplay");
        LaterWindowsLoaded() = true;
    }
    Record<frmStartup>("frmStartup");

    // The projector window goes on its monitor; the automatic font size can
    // then be worked out for that monitor, and the look is kept as the
    // current setup.
    TraceStart("layouts-recorded");
    const qint16 monitor = options.Look.ProjectorDisplay;
    LiveOutput::Of(projector).PlaceOn(monitor);
    LoadDefaultSetup(options);
    SaveCurrentSetup(options);
    // No second monitor: the projector goes to the first one for this run;
    // the default setup keeps monitor 2 for the next start.
    if (!projector.InitializedSuccessfuly() && monitor == 2) {
        options.Set(&ProjectorLook::ProjectorDisplay, 1);
        SaveCurrentSetup(options);
        LiveOutput::Of(projector).PlaceOn(options.Look.ProjectorDisplay);
    }
    if (ProgramEnd::Requested())
        return true;
    TraceStart("projector-placed");
    LiveOutput::Of(projector).SetBackColor(0);
    LiveOutput::Of(projector).NoPreview();
    Services::pacer().DoEvents();
    LiveOutput::Of(projector).Clear(true);
    LiveOutput::Of(projector).RefreshPointer();
    // A window manager gives the projector window the focus when it comes on
    // the screen; the splash window takes it back.
    FocusSplash();

    TraceStart("projector-cleared");
    QApplication::restoreOverrideCursor();
    if (Splash())
        Splash()->FinishStartUp();
    if (service) {
        EndStartPicturesWithFirstSong(ProgramLinks().Windows());
        LoadLaterWindowsAfterFirstSong(ProgramLinks().Windows());
    } else {
        StartPictures().reset();
    }
    // The start-up benchmark times the program up to here.
    if (ReportingStartUp()) {
        std::fputs("DoneInit\n", stdout);
        std::fflush(stdout);
        if (!CommandLine.isEmpty() &&
            CommandLine.compare(QLatin1String("Debug"), Qt::CaseInsensitive) != 0)
            ReportConsoleReady(ProgramLinks().Windows());
    }
    return true;
}

void ShutDown() {
    // Asked for inside the program's event loop or its start, a wait or a
    // box may be under way below: it returns first, and the end runs where
    // the loop or Main returns (RunCanticorama).
    if (EventLoopRunning() || StartingUp()) {
        ProgramEnd::Request();
        return;
    }
    EndProgram();
}

bool ShutDownRequested() {
    return ShutDownFlag();
}

int RunCanticorama() {
    if (Main() && !ProgramEnd::Requested()) {
        TraceStart("event-loop");
        EventLoopRunning() = true;
        QApplication::exec();
        EventLoopRunning() = false;
    }
    // Every step, wait and box has returned: the end runs here, at the
    // outermost level, whatever asked for it.
    if (!ShutDownFlag())
        EndProgram();
    // Windows unloaded at shut-down go once the event loop has ended.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
