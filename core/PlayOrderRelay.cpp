#include "core/PlayOrderRelay.h"

bool PlayOrderRelay::Loaded() const {
    return Target().Loaded();
}

void PlayOrderRelay::PrintPlayOrder(const QString& text, int index) {
    Target().PrintPlayOrder(text, index);
}

void PlayOrderRelay::RefreshPlayOrder() {
    Target().RefreshPlayOrder();
}

bool PlayOrderRelay::IsShown() const {
    return Target().IsShown();
}

void PlayOrderRelay::Show() {
    Target().Show();
}

void PlayOrderRelay::Hide() {
    Target().Hide();
}

void PlayOrderRelay::SetClosedListener(const void* owner, std::function<void()> listener) {
    if (listener)
        m_closedListeners[owner] = std::move(listener);
    else
        m_closedListeners.erase(owner);
}

void PlayOrderRelay::ClosedByOperator() {
    // A listener may remove itself or another as it runs.
    const auto listeners = m_closedListeners;
    for (const auto& entry : listeners)
        entry.second();
}
