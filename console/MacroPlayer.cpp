#include "console/MacroPlayer.h"

#include "console/LiveConsole.h"
#include "console/MacroActions.h"
#include "console/MacroEvent.h"
#include "core/CStopWatch.h"
#include "core/MacroFile.h"
#include "core/QueuedFileLaunch.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

#include <QTimer>

using Mode = ConsoleView::Mode;

MacroPlayer::MacroPlayer(LiveConsole& console, MacroActions& actions)
    : m_console(console), m_actions(actions), m_timer(std::make_unique<QTimer>()) {
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { TimerFired(); });
    Arm = [this](int ms) { m_timer->start(ms); };
}

MacroPlayer::~MacroPlayer() = default;

qint64 MacroPlayer::Elapsed() {
    if (!m_console.MacroTimer)
        m_console.MacroTimer = std::make_unique<CStopWatch>();
    return m_console.MacroTimer->Elapsed();
}

void MacroPlayer::mnuPlayMacro_Click() {
    LiveConsole& c = m_console;
    if (c.PlayMacro && !c.MacroPaused) {
        m_stopRequested = true;
        Recheck();
        return;
    }
    if (c.MacroPaused) {
        c.MacroPause = c.MacroPaused = false;
        PlayNext();
        return;
    }
    Start();
}

void MacroPlayer::Refuse(const QString& text, const QString& title) {
    Services::prompter().MsgBox(text, vbInformation, title);
}

QString MacroPlayer::ReadyText(const QStringList& events) {
    QString text = QStringLiteral(
        "Click 'OK' to begin playing the macro or 'Cancel' to abort. You can also press "
        "Escape while the macro is running to abort it.");
    QStringList programs;
    for (const QString& event : events)
        if (const auto path = MacroEvent::LaunchedPath(event);
            path && QueuedFileLaunch::KindOf(*path) == QueuedFileLaunch::Kind::Program &&
            !programs.contains(*path))
            programs << *path;
    if (!programs.isEmpty())
        text += QStringLiteral("\n\nThis macro starts these programs:\n") +
                programs.join(QLatin1Char('\n'));
    return text;
}

void MacroPlayer::Start() {
    LiveConsole& c = m_console;
    // Recording and playback share the one buffer.
    if (c.RecordMacro) {
        Refuse(QStringLiteral("A macro is being recorded. Finish the recording before playing a "
                              "macro."),
               QStringLiteral("Macro recording on"));
        c.SetMode(Mode::PlayMacro, false);
        return;
    }
    c.SetMode(Mode::PlayMacro, false);
    const std::optional<QString> path = m_actions.ChooseMacroFile();
    if (!path || path->isEmpty())
        return;
    m_actions.EnableEditCurrentSong(false);
    QString problem;
    const auto read = MacroFile::Read(*path, &problem);
    if (!read || read->Events.isEmpty()) {
        Refuse(read ? QStringLiteral("The macro file holds no events to play.") : problem,
               QStringLiteral("Macro file"));
        m_actions.EnableEditCurrentSong(c.Song.SongSelected);
        return;
    }
    c.MacroEvents = read->Events;
    c.MacroDelays = read->Delays;
    c.MacroCount = int(read->Events.size());
    if (Services::prompter().MsgBox(ReadyText(c.MacroEvents), vbOKCancel,
                                    QStringLiteral("Macro ready")) != vbOK) {
        m_actions.EnableEditCurrentSong(c.Song.SongSelected);
        return;
    }
    m_stopRequested = false;
    c.SetMode(Mode::PlayMacro, true);
    if (c.PlayInPrimary)
        m_actions.ProjectorOnPrimary(true);
    BeginPass();
}

void MacroPlayer::BeginPass() {
    m_position = 0;
    // Entry 0 is timed from the stopwatch's last restart: on a later pass,
    // from the last entry of the one before.
    m_inPlay = false;
    WaitFor(m_console.MacroDelays.value(0));
}

void MacroPlayer::WaitFor(qint32 delay) {
    m_waitFor = delay;
    m_waiting = true;
    Recheck();
}

bool MacroPlayer::WaitOver() {
    return m_waitFor - Elapsed() <= 0 || m_stopRequested || (m_inPlay && m_console.MacroPause);
}

void MacroPlayer::Recheck() {
    if (!m_waiting)
        return;
    // Over already: the program's events still get a turn before the next
    // entry, even in a loop of zero delays.
    Arm(WaitOver() ? 0 : int(qMin<qint64>(m_waitFor - Elapsed(), 1 << 30)));
}

void MacroPlayer::TimerFired() {
    if (!m_waiting)
        return;
    if (!WaitOver()) {
        Recheck();
        return;
    }
    m_waiting = false;
    PlayNext();
}

void MacroPlayer::PlayNext() {
    LiveConsole& c = m_console;
    m_inPlay = true;
    for (;;) {
        if (m_stopRequested || m_position >= c.MacroCount) {
            EndOfPass();
            return;
        }
        if (c.MacroPause) {
            c.MacroPaused = true;
            return;
        }
        Elapsed();
        c.MacroTimer->Reset();
        Dispatch(c.MacroEvents.value(m_position));
        ++m_position;
        // The delay before the last entry (the closing "Pause") is waited
        // only on the primary monitor.
        if (m_position < c.MacroCount - 1 || (m_position == c.MacroCount - 1 && c.PlayInPrimary)) {
            WaitFor(c.MacroDelays.value(m_position));
            return;
        }
    }
}

void MacroPlayer::EndOfPass() {
    LiveConsole& c = m_console;
    if (c.MacroPause) {
        c.MacroPaused = true;
        return;
    }
    if (!m_stopRequested && clsOptions::Instance().Misc.MacrosLoopContinuously) {
        BeginPass();
        return;
    }
    EndPlayback();
}

void MacroPlayer::EndPlayback() {
    LiveConsole& c = m_console;
    m_waiting = false;
    m_timer->stop();
    c.SetMode(Mode::PlayMacro, false);
    if (c.PlayInPrimary)
        m_actions.ProjectorOnPrimary(false);
    m_actions.ShowStatus(QStringLiteral("Macro playback deactivated."), 3000);
    m_actions.AfterPlayback();
    m_actions.EnableEditCurrentSong(c.Song.SongSelected);
}

void MacroPlayer::MacroError(int number, const QString& description) {
    MacroEvent::ReportError(number, description);
    m_stopRequested = true;
}

void MacroPlayer::Dispatch(const QString& event) {
    if (!MacroEvent::Play(event, m_actions))
        m_stopRequested = true;
}
