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
