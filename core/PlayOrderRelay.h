#pragma once

#include "core/LinkRelay.h"
#include "core/PlayOrderLink.h"

// The way of the console and the format window to the play order window:
// the window attaches while it is loaded; without it nothing is drawn.
class PlayOrderRelay : public PlayOrderLink, public LinkRelay<PlayOrderLink> {
public:
    bool Loaded() const override;
    void PrintPlayOrder(const QString& text, int index) override;
    void RefreshPlayOrder() override;
    bool IsShown() const override;
    void Show() override;
    void Hide() override;
};
