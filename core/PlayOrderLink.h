#pragma once

#include <QString>

#include <functional>

// What the live console, the format window and the visual preferences use of the play order window:
// drawing a play order text with one line marked, drawing the last text again unmarked, and showing
// or hiding it at its stored place. The window implements it; the others are handed a relay that
// reaches the window while it is loaded.
class PlayOrderLink {
public:
    class StandIn;

    virtual ~PlayOrderLink() = default;
    // Whether the window is loaded: the format window loads it first.
    virtual bool Loaded() const { return true; }
    // text: labels each ended by CR LF, or a placeholder; index: the 1-based
    // line to mark, any other number for none.
    virtual void PrintPlayOrder(const QString& text, int index) = 0;
    virtual void RefreshPlayOrder() = 0;
    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // The windows with a "&Play order" tick (the console, the format window)
    // untick it when the operator closes the window with its close box: one
    // listener an owner, replaced by its next (an empty function removes it).
    // Only the relay, which outlives the window, keeps listeners.
    virtual void SetClosedListener(const void* owner, std::function<void()> listener);
};

// Without the window nothing is drawn and nothing shows.
class PlayOrderLink::StandIn final : public PlayOrderLink {
public:
    bool Loaded() const override;
    void PrintPlayOrder(const QString& text, int index) override;
    void RefreshPlayOrder() override;
    bool IsShown() const override;
    void Show() override;
    void Hide() override;
};
