#include "core/ActivationHook.h"

#include "platform/HeldInput.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class ActivationWatcher : public QObject {
public:
    ActivationWatcher(QWidget* window, std::function<void()> activate,
                      std::function<bool()> firstPending)
        : QObject(window), m_window(window), m_activate(std::move(activate)),
          m_firstPending(std::move(firstPending)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::ActivationChange) {
            if (m_window->isActiveWindow())
                Activate([this] { return m_window->isActiveWindow(); });
        } else if (event->type() == QEvent::Show && m_firstPending()) {
            QTimer::singleShot(0, this, [this] {
                const auto due = [this] { return m_firstPending() && m_window->isVisible(); };
                if (due())
                    Activate(due);
            });
        }
        return false;
    }

private:
    // The activation's work is a step (the console's first preparation may
    // tell of a song list cut in a box): inside the wait of another step (the
    // navigation window's wait while the console opens) it runs once that
    // wait is over, as a step of its own, if still due.
    void Activate(const std::function<bool()>& due) {
        if (!HeldInput::InWait()) {
            m_activate();
            return;
        }
        HeldInput::PostStep(this, [this, due] {
            if (due())
                m_activate();
        });
    }

    QWidget* m_window;
    std::function<void()> m_activate;
    std::function<bool()> m_firstPending;
};
} // namespace

void CallOnActivation(QWidget* window, std::function<void()> activate,
                      std::function<bool()> firstPending) {
    new ActivationWatcher(window, std::move(activate), std::move(firstPending));
}
