#pragma once

#include <functional>
#include <utility>
#include <vector>

// Who listens to the changes of one of the console's owned values. They
// hear of each change in the order they came; a listener may add another
// while it runs.
template <typename... Args> class ChangeListeners {
public:
    void Add(std::function<void(Args...)> listener) { m_listeners.push_back(std::move(listener)); }
    void Notify(Args... args) const {
        for (std::size_t i = 0; i < m_listeners.size(); ++i) {
            const std::function<void(Args...)> listener = m_listeners[i];
            listener(args...);
        }
    }

private:
    std::vector<std::function<void(Args...)>> m_listeners;
};
