#include "core/ActivationHook.h"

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
                m_activate();
        } else if (event->type() == QEvent::Show && m_firstPending()) {
            QTimer::singleShot(0, this, [this] {
                if (m_firstPending() && m_window->isVisible())
                    m_activate();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_activate;
    std::function<bool()> m_firstPending;
};
} // namespace

void CallOnActivation(QWidget* window, std::function<void()> activate,
                      std::function<bool()> firstPending) {
    new ActivationWatcher(window, std::move(activate), std::move(firstPending));
}
