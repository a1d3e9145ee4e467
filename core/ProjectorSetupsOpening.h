#pragma once

#include <QString>

class QWidget;

// The setups window opens either for the default setup (the console's own
// look) or for the setup files.
enum class ProjectorSetupsMode { DefaultSetup, SetupFiles };

// The console's way into the projector setups window, step by step, since it
// asks its questions between the steps: the window is loaded for a mode (its
// controls in their design state and set for the mode), then shown modeless
// with the setup file to read back into the settings when it closes; or,
// when the console gives up between the two, unloaded again. From the load
// until the window closes or is unloaded the engine knows the window open,
// and puts new screens up without transitions. The program hands the console
// the setups library's opening; tests hand it another.
class ProjectorSetupsOpening {
public:
    class StandIn;

    virtual ~ProjectorSetupsOpening();

    // False when there is no window, or when it is open already (it then
    // comes forward and the opening ends).
    virtual bool Load(ProjectorSetupsMode mode) = 0;
    // Shows the loaded window for its first activation, owned by owner.
    virtual void Show(const QString& reloadFile, QWidget* owner) = 0;
    // The loaded window goes without being shown: nothing is read back.
    virtual void Unload() = 0;
};

// An opening that finds no window.
class ProjectorSetupsOpening::StandIn final : public ProjectorSetupsOpening {
public:
    bool Load(ProjectorSetupsMode mode) override;
    void Show(const QString& reloadFile, QWidget* owner) override;
    void Unload() override;
};
