#pragma once

#include <QString>

// How a chosen deck is to be run, asked by frmPPTOptions: imported as slide
// pictures, launched on the projector's display or on the primary display;
// and the launch method ("Show" starts the slide show at once, "Open" opens
// the deck). The window's state and steps, driven by tests without it.
class PresentationOptions {
public:
    enum class Option { Import, ProjDisplay, PriDisplay };

    // Set by the caller before Init: the deck's file name.
    QString FileName;
    // True when the window was left without a choice.
    bool Cancelled = false;

    // What the window shows.
    QString Caption;
    QString LaunchCaption;
    bool ImportEnabled = true;
    bool ProjDisplayEnabled = true;
    Option Selected = Option::PriDisplay;
    QString Title;
    QString Instructions;
    bool LaunchMethodTicked = false;

    // The window's load: the launch method's tick from the settings.
    void Form_Load();
    // Prepares for FileName: the caption, the launch button's caption, the
    // choices the system offers (import needs LibreOffice; the projector's
    // display needs the projector set up on monitor 2 or higher), the first
    // of them selected.
    void Init(const QString& buttonCaption, bool importAvailable, bool projectorInitialized,
              int projectorMonitor);
    // Selecting a choice: its heading and explanation; the projector choice
    // for a ".ppt" file warns that it works properly only for shows.
    void Select(Option option);
    // Only after the load: "Show" when ticked, "Open" when not, saved at
    // once (a later Cancel keeps it).
    void chkPPTLaunchMethod_Click(bool ticked);
    void cmdLaunch_Click() { Cancelled = false; }
    void cmdCancel_Click() { Cancelled = true; }

private:
    bool LoadDone = false;
};
