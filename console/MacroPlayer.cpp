#include "console/MacroPlayer.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleSong.h"
#include "console/MacroActions.h"
#include "console/MacroEvent.h"
#include "console/MacroTape.h"
#include "core/CStopWatch.h"
#include "core/MacroFile.h"
#include "core/QueuedFileLaunch.h"
#include "platform/HeldInput.h"
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

#include <QTimer>

using Mode = ConsoleView::Mode;

MacroPlayer::MacroPlayer(ConsoleModes& modes, MacroTape& tape, const ConsoleSong& song,
                         MacroActions& actions)
    : m_modes(modes), m_tape(tape), m_song(song), m_actions(actions),
      m_timer(std::make_unique<QTimer>()) {
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    // Each entry is a step: under a box it waits for the box's answer.
    HeldInput::StartsSteps(m_timer.get());
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { TimerFired(); });
    Arm = [this](int ms) { m_timer->start(ms); };
    // A pause asked for, or the stopwatch moved: a running wait looks again
    // at once rather than after its time.
    m_tape.Watch([this] { Recheck(); });
}

MacroPlayer::~MacroPlayer() = default;

qint64 MacroPlayer::Elapsed() {
    return m_tape.Stopwatch().Elapsed();
}

void MacroPlayer::mnuPlayMacro_Click() {
    if (m_modes.PlayMacro() && !m_tape.Paused()) {
        m_stopRequested = true;
        Recheck();
        return;
    }
    if (m_tape.Paused()) {
        m_tape.SetPaused(false);
        m_tape.RequestPause(false);
        PlayNext();
        return;
    }
    Start();
}

void MacroPlayer::Refuse(const QString& text, const QString& title) {
    Services::prompter().MsgBox(text, vbInformation, title);
}

QStringList MacroPlayer::AskingLaunches(const QStringList& events) {
    QStringList launches;
    for (const QString& event : events)
        if (const auto path = MacroEvent::LaunchedPath(event);
            path && !launches.contains(*path) && QueuedFileLaunch::AsksFirst(*path))
            launches << *path;
    return launches;
}

QString MacroPlayer::ReadyText(qsizetype launches, bool loops) {
    QString text = QStringLiteral(
        "Click 'OK' to begin playing the macro or 'Cancel' to abort. You can also press "
        "Escape while the macro is running to abort it.");
    if (launches > 0)
        text += QStringLiteral("\n\nThis macro starts ") +
                (launches == 1
                     ? QStringLiteral("the program or file listed, which is")
                     : QStringLiteral("the %1 programs or files listed, which are").arg(launches)) +
                QStringLiteral(" no picture, video, sound, slide show, PDF or text file and "
                               "could run on this computer:");
    if (launches > 0 && loops)
        text += QStringLiteral("\n\nThe macro plays in a loop until Escape and starts them again "
                               "on every pass.");
    return text;
}

void MacroPlayer::Start() {
    // Recording and playback share the one buffer.
    if (m_modes.RecordMacro()) {
        Refuse(QStringLiteral("A macro is being recorded. Finish the recording before playing a "
                              "macro."),
               QStringLiteral("Macro recording on"));
        m_modes.Set(Mode::PlayMacro, false);
        return;
    }
    m_modes.Set(Mode::PlayMacro, false);
    const std::optional<QString> path = m_actions.ChooseMacroFile();
    if (!path || path->isEmpty())
        return;
    m_actions.EnableEditCurrentSong(false);
    QString problem;
    const auto read = MacroFile::Read(*path, &problem);
    if (!read || read->Events.isEmpty()) {
        Refuse(read ? QStringLiteral("The macro file holds no events to play.") : problem,
               QStringLiteral("Macro file"));
        m_actions.EnableEditCurrentSong(m_song.SongSelected);
        return;
    }
    m_tape.Load(read->Events, read->Delays);
    if (!Agreed()) {
        m_actions.EnableEditCurrentSong(m_song.SongSelected);
        return;
    }
    m_stopRequested = false;
    m_modes.Set(Mode::PlayMacro, true);
    if (m_modes.PlayInPrimary())
        m_actions.ProjectorOnPrimary(true);
    BeginPass();
}

bool MacroPlayer::Agreed() {
    // Asked once for the whole play, loops and all: every program or file
    // that would ask is named, and only those named may start. A macro file
    // holds at most MacroFile::LastWritten entries, which the list shows
    // whole.
    m_agreed = AskingLaunches(m_tape.Events());
    const QString title = QStringLiteral("Macro ready");
    const QString text =
        ReadyText(m_agreed.size(), clsOptions::Instance().Misc.MacrosLoopContinuously);
    const int answer =
        m_agreed.isEmpty()
            ? Services::prompter().MsgBox(text, vbOKCancel, title)
            : Services::prompter().ListBox(text, m_agreed,
                                           vbOKCancel | vbExclamation | vbDefaultButton2, title);
    if (answer == vbOK)
        return true;
    m_agreed.clear();
    return false;
}

void MacroPlayer::BeginPass() {
    m_position = 0;
    // Entry 0 is timed from the stopwatch's last restart: on a later pass,
    // from the last entry of the one before.
    m_inPlay = false;
    WaitFor(m_tape.Delay(0));
}

void MacroPlayer::WaitFor(qint32 delay) {
    m_waitFor = delay;
    m_waiting = true;
    Recheck();
}

bool MacroPlayer::WaitOver() {
    return m_waitFor - Elapsed() <= 0 || m_stopRequested || (m_inPlay && m_tape.PauseRequested());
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
    m_inPlay = true;
    for (;;) {
        if (m_stopRequested || m_position >= m_tape.Count()) {
            EndOfPass();
            return;
        }
        if (m_tape.PauseRequested()) {
            m_tape.SetPaused(true);
            return;
        }
        m_tape.Stopwatch().Reset();
        Dispatch(m_tape.Event(m_position));
        ++m_position;
        // The delay before the last entry (the closing "Pause") is waited
        // only on the primary monitor.
        if (m_position < m_tape.Count() - 1 ||
            (m_position == m_tape.Count() - 1 && m_modes.PlayInPrimary())) {
            WaitFor(m_tape.Delay(m_position));
            return;
        }
    }
}

void MacroPlayer::EndOfPass() {
    if (m_tape.PauseRequested()) {
        m_tape.SetPaused(true);
        return;
    }
    if (!m_stopRequested && clsOptions::Instance().Misc.MacrosLoopContinuously) {
        BeginPass();
        return;
    }
    EndPlayback();
}

void MacroPlayer::EndPlayback() {
    m_waiting = false;
    m_timer->stop();
    m_modes.Set(Mode::PlayMacro, false);
    if (m_modes.PlayInPrimary())
        m_actions.ProjectorOnPrimary(false);
    m_actions.ShowStatus(QStringLiteral("Macro playback deactivated."), 3000);
    m_actions.AfterPlayback();
    m_actions.EnableEditCurrentSong(m_song.SongSelected);
}

void MacroPlayer::MacroError(int number, const QString& description) {
    MacroEvent::ReportError(number, description);
    m_stopRequested = true;
}

void MacroPlayer::Dispatch(const QString& event) {
    // A file that was a document when the question was asked and is a
    // program now was never named: it does not start, and the play ends.
    if (const auto path = MacroEvent::LaunchedPath(event);
        path && !m_agreed.contains(*path) && QueuedFileLaunch::AsksFirst(*path)) {
        Refuse(QStringLiteral("The macro would now start %1, which it did not name when it was "
                              "started: it is not started and the macro stops.")
                   .arg(MiddleCut(*path, 200)),
               QStringLiteral("Macro error"));
        m_stopRequested = true;
        return;
    }
    if (!MacroEvent::Play(event, m_actions))
        m_stopRequested = true;
}
