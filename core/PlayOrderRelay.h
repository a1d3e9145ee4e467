#pragma once

#include "core/LinkRelay.h"
#include "core/PlayOrderLink.h"

#include <map>

// The way of the console and the format window to the play order window:
// the window attaches while it is loaded; without it nothing is drawn. It
// keeps the listeners for the operator closing the window, which outlive
// each loaded window.
class PlayOrderRelay : public PlayOrderLink, public LinkRelay<PlayOrderLink> {
public:
    bool Loaded() const override;
    void PrintPlayOrder(const QString& text, int index) override;
    void RefreshPlayOrder() override;
    bool IsShown() const override;
    void Show() override;
    void Hide() override;
    void SetClosedListener(const void* owner, std::function<void()> listener) override;
    // The operator closed the window with its close box: every listener hears.
    void ClosedByOperator();

private:
    std::map<const void*, std::function<void()>> m_closedListeners;
};
