#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ConsoleModes;
class ConsoleSong;
class MacroActions;
class MacroTape;
class QTimer;

// Macro playback: "Play a macro..." reads a macro file onto the macro tape and plays its entries
// through MacroActions, each after its recorded delay, once or in a loop until Escape. The same
// handler stops a running playback and resumes a paused one. Waits are single-shot timers that look
// at the stopwatch when they fire (an arrow key moves it), so the program runs freely between two
// events; the song editor's pause request is seen before the next entry.
class MacroPlayer {
public:
    // song is the current song, whose "Edit current song" comes back after
    // a playback.
    MacroPlayer(ConsoleModes& modes, MacroTape& tape, const ConsoleSong& song,
                MacroActions& actions);
    ~MacroPlayer();

    // Start, stop request or resume, by the state.
    void mnuPlayMacro_Click();
    // The stopwatch was moved, or a pause or stop was asked for: a running
    // wait looks again at once.
    void Recheck();

    // The index of the next entry to play.
    int MacroPosition() const { return m_position; }
    bool StopRequested() const { return m_stopRequested; }
    bool Waiting() const { return m_waiting; }

    // Arms the wait's timer for ms milliseconds; a QTimer unless a test puts
    // another in, which then calls TimerFired itself.
    std::function<void(int ms)> Arm;
    void TimerFired();

    // The programs, and files of no known kind, the events start, each
    // once, in the order they first come: what a playback asks about.
    static QStringList AskingLaunches(const QStringList& events);
    // The question before a playback, over the list of the launches it
    // names: how many, and that they start again on every pass of a loop.
    static QString ReadyText(qsizetype launches, bool loops);
    // Reports a failed entry ("Macro error") and asks for the stop.
    void MacroError(int number, const QString& description);

private:
    void Start();
    // "Macro ready": true when the user agreed to every launch it names.
    bool Agreed();
    void BeginPass();
    // Waits until the stopwatch reads delay, then plays on.
    void WaitFor(qint32 delay);
    // The stopwatch reached the delay, or a stop or pause was asked for.
    bool WaitOver();
    void PlayNext();
    void EndOfPass();
    void EndPlayback();
    // Plays one entry; a failure is reported and asks for the stop.
    void Dispatch(const QString& event);
    void Refuse(const QString& text, const QString& title);
    qint64 Elapsed();

    ConsoleModes& m_modes;
    MacroTape& m_tape;
    const ConsoleSong& m_song;
    MacroActions& m_actions;
    std::unique_ptr<QTimer> m_timer;
    int m_position = 0;
    bool m_stopRequested = false;
    bool m_waiting = false;
    qint32 m_waitFor = 0;
    // What the wait goes on with: the next entry, or a pass's first.
    bool m_inPlay = false;
    // What the user agreed to start in this playback.
    QStringList m_agreed;
};
