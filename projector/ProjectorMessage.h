#pragma once

#include "projector/MessageLine.h"

#include <QString>
#include <QTimer>
#include <functional>

class ProjectorScene;

// The message window's line on the projector: the text goes up over the
// full width of the picture, with the console's copy, for the given number
// of seconds, flashing by the MessageLine timings on the engine's timer.
class ProjectorMessage {
public:
    // consoleCopyShown is told whether the console's copy of the line should
    // show (it does not flash); doingTransition tells whether a stepwise
    // transition is running now.
    ProjectorMessage(ProjectorScene& scene, std::function<void(bool)> consoleCopyShown,
                     std::function<bool()> doingTransition);
    ProjectorMessage(const ProjectorMessage&) = delete;
    ProjectorMessage& operator=(const ProjectorMessage&) = delete;

    void Start(const QString& text, int durationSeconds);
    // Takes the message down at once (the console's message label clicked).
    void End();
    // Runs the message timings that are due by the clock's present time.
    void TimerTick();
    // A stepwise transition hides the line when it starts.
    void HideForTransition();
    // A projector set up afresh has no message up.
    void Reset();
    const MessageLine& Line() const { return m_line; }

private:
    void ScheduleTimer();
    void ShowState();

    ProjectorScene& m_scene;
    std::function<void(bool)> m_consoleCopyShown;
    std::function<bool()> m_doingTransition;
    MessageLine m_line;
    QTimer m_timer;
};
