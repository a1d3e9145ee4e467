#include "console/MacroPlayer.h"

#include "console/LiveConsole.h"
#include "console/MacroActions.h"
#include "core/CStopWatch.h"
#include "core/MacroFile.h"
#include "core/PathsAndLines.h"
#include "core/QueuedFileLaunch.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"
#include "settings/clsOptions.h"

#include <QTimer>
#include <cmath>

using Mode = ConsoleView::Mode;

namespace {

bool Begins(const QString& text, const char* start) {
    return text.startsWith(QLatin1String(start), Qt::CaseInsensitive);
}
bool Same(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
// The number at the start of a text, as the macro's numbers are written
// (a leading blank is ignored); nothing when there is none or it is huge.
std::optional<int> NumberIn(const QString& text) {
    const double d = SettingsFileReader::NumberAtStart(text);
    if (!std::isfinite(d) || std::fabs(d) > 1e9)
        return std::nullopt;
    return int(SettingsFileReader::RoundHalfEven(d));
}
// The path a launching event starts, or nothing for other events.
std::optional<QString> LaunchedPath(const QString& event) {
    if (Begins(event, "Powe"))
        return event.mid(Begins(event, "Powerpoint pri") ? 19 : 21);
    if (Begins(event, "Laun"))
        return event.mid(Begins(event, "Launch other pri") ? 21 : 24);
    return std::nullopt;
}

const int PlayOrderLabels = 100;

} // namespace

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
        if (const auto path = LaunchedPath(event);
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
    Services::prompter().MsgBox(
        QStringLiteral("An error occurred while playing the macro. Error: ") +
            QString::number(number) + QStringLiteral(". ") + description,
        vbInformation, QStringLiteral("Macro error"));
    m_stopRequested = true;
}

void MacroPlayer::Dispatch(const QString& event) {
    MacroActions& a = m_actions;
    if (Begins(event, "Vers")) {
        a.ProjectPart(SongParts::Row::Verses, event);
    } else if (Begins(event, "Chor") || Begins(event, "Brid")) {
        a.ProjectPart(SongParts::Row::Refrains, event);
    } else if (Begins(event, "Show")) {
        if (Same(event, "Show logo"))
            a.ShowLogo();
        else
            a.ShowPicture(event.mid(13));
    } else if (Begins(event, "Clea")) {
        if (Same(event, "Clear all"))
            a.ClearAll();
        else
            a.ClearWords();
    } else if (Begins(event, "Queu")) {
        const std::optional<int> n = NumberIn(event.mid(11));
        if (!n || !a.OpenQueueItem(*n)) {
            Services::prompter().MsgBox(
                QStringLiteral("An error occurred trying to read the queue list. The queue list "
                               "for this macro has not been loaded or is no longer compatible "
                               "with this macro. Load the proper queue list and try again, or "
                               "re-record the macro."),
                vbInformation, QStringLiteral("Queue list access error"));
            a.PressEscape();
            m_stopRequested = true;
        }
    } else if (Begins(event, "Song")) {
        if (!a.OpenListSong(event.mid(10))) {
            Services::prompter().MsgBox(
                QStringLiteral("An error occurred trying to read the song list. The song list "
                               "for this macro has not been loaded or is no longer compatible "
                               "with this macro. Load the proper song list and try again, or "
                               "re-record the macro."),
                vbInformation, QStringLiteral("Song list access error"));
            a.PressEscape();
            m_stopRequested = true;
        }
    } else if (Begins(event, "Free")) {
        a.Freeze();
    } else if (Begins(event, "Prev")) {
        if (Same(event, "Previous full"))
            a.PreviousFull();
        else
            a.PreviousSub();
    } else if (Begins(event, "Next")) {
        if (Same(event, "Next full"))
            a.NextFull();
        else
            a.NextSub();
    } else if (Begins(event, "Bibl")) {
        // The verse window's options file shares the first letters.
        if (Begins(event, "Bible verse display settings "))
            a.LoadVerseDisplaySettings(event.mid(29));
        else
            a.ProjectBibleVerse(DecodeFromLine(event.mid(19)));
    } else if (Begins(event, "Spon")) {
        a.ProjectSpontaneous(DecodeFromLine(event.mid(12)));
    } else if (Begins(event, "Proj")) {
        a.ToggleProjectorWindow();
    } else if (Begins(event, "Powe")) {
        const QString path = *LaunchedPath(event);
        if (Begins(event, "Powerpoint pri")) {
            if (!a.LaunchPrimary(path))
                QueuedFileLaunch::ReportLaunchFailure(path);
        } else {
            a.LaunchPresentationOnProjector(path);
        }
    } else if (Begins(event, "Laun")) {
        const QString path = *LaunchedPath(event);
        if (Begins(event, "Launch other pri"))
            a.LaunchPrimary(path);
        else
            a.LaunchOtherOnProjector(path);
    } else if (Begins(event, "Play")) {
        const std::optional<int> n = NumberIn(event.mid(11));
        if (!n || *n < 0 || *n > PlayOrderLabels)
            MacroError(9, QStringLiteral("Subscript out of range"));
        else
            a.ClickPlayOrder(*n);
    } else if (Begins(event, "Soun")) {
        a.PlaySound(event.mid(6));
    } else if (Begins(event, "Stop")) {
        a.StopSound();
    } else if (Begins(event, "Mess")) {
        const qsizetype blank = event.indexOf(QLatin1Char(' '), 8);
        const QString seconds = blank < 0 ? event.mid(8) : event.mid(8, blank - 8);
        const QString text = blank < 0 ? QString() : event.mid(blank + 1);
        a.ShowMessage(seconds, DecodeFromLine(text));
    } else if (Begins(event, "NoMe")) {
        a.RemoveMessage();
    } else if (Begins(event, "LVid")) {
        a.OpenVideo(event.mid(7));
    } else if (Begins(event, "PVid")) {
        a.PlayPauseVideo();
    } else if (Begins(event, "CVid")) {
        a.CloseVideo();
    }
    // "Flash", "NFlash", "Pause" and anything else: nothing.
}
