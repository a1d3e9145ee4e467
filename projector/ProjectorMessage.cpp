#include "projector/ProjectorMessage.h"

#include "platform/Clock.h"
#include "platform/Services.h"
#include "projector/ProjectorScene.h"

#include <algorithm>
#include <cmath>

ProjectorMessage::ProjectorMessage(ProjectorScene& scene,
                                   std::function<void(bool)> consoleCopyShown,
                                   std::function<bool()> doingTransition)
    : m_scene(scene), m_consoleCopyShown(std::move(consoleCopyShown)),
      m_doingTransition(std::move(doingTransition)) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { TimerTick(); });
}

void ProjectorMessage::Start(const QString& text, int durationSeconds) {
    ProjectorLabel& label = m_scene.Message();
    label.SetLeft(0);
    label.SetWidth(m_scene.Width());
    label.SetCaption(text);
    m_line.Start(Services::clock().Milliseconds(), durationSeconds);
    m_consoleCopyShown(true);
    ShowState();
    ScheduleTimer();
}

void ProjectorMessage::End() {
    m_line.End();
    m_timer.stop();
    ShowState();
}

void ProjectorMessage::Reset() {
    m_line = MessageLine();
    m_timer.stop();
}

void ProjectorMessage::HideForTransition() {
    m_line.SetVisible(false);
    m_scene.Message().SetVisible(false);
    m_scene.Changed();
}

void ProjectorMessage::TimerTick() {
    m_line.Advance(Services::clock().Milliseconds(), m_doingTransition && m_doingTransition());
    ShowState();
    ScheduleTimer();
}

void ProjectorMessage::ScheduleTimer() {
    const std::optional<qint64> due = m_line.NextDue();
    if (!due) {
        m_timer.stop();
        return;
    }
    const qint64 wait = *due - Services::clock().Milliseconds();
    m_timer.start(int(std::clamp<qint64>(wait, 0, 3600 * 1000)));
}

void ProjectorMessage::ShowState() {
    ProjectorLabel& label = m_scene.Message();
    const bool wasVisible = label.Visible();
    label.SetVisible(m_line.Visible());
    if (!m_line.Active())
        m_consoleCopyShown(false);
    if (wasVisible != label.Visible())
        m_scene.Changed(QRect(int(label.Left()), int(label.Top()), int(std::ceil(label.Width())),
                              int(std::ceil(label.Height()))));
}
