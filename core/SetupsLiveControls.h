#pragma once

// The live console's controls that the projector setups window takes away
// while it is open and gives back when it closes, and the console window it
// hands the focus back to. The console window implements it; the setups
// window is handed a relay that reaches the console while there is one.
class SetupsLiveControls {
public:
    class StandIn;

    virtual ~SetupsLiveControls();

    // The part boxes, the song and queue lists, the Done button and the File,
    // Edit, View, Options, Control and Tracking menus.
    virtual void SetLiveControlsEnabled(bool enabled) = 0;
    enum class LiveButton { Freeze, PrevSub, PrevFull, NextSub, NextFull };
    virtual bool ButtonEnabled(LiveButton button) const = 0;
    virtual void SetButtonEnabled(LiveButton button, bool enabled) = 0;
    virtual void FocusConsole() = 0;
};

// Without a console there is nothing to take or give back, every button
// reads as disabled and nothing takes the focus.
class SetupsLiveControls::StandIn final : public SetupsLiveControls {
public:
    void SetLiveControlsEnabled(bool enabled) override;
    bool ButtonEnabled(LiveButton button) const override;
    void SetButtonEnabled(LiveButton button, bool enabled) override;
    void FocusConsole() override;
};
