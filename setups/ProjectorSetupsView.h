#pragma once

class ProjectorSetups;
class QWidget;

// What the projector setups window (and the font window beside it) shows of
// its controller: the look record, the enabled states, the caption.
class ProjectorSetupsView {
public:
    virtual ~ProjectorSetupsView() = default;
    // Shows every control of the record, the swatches repainted.
    virtual void ShowRecord(const ProjectorSetups& setups) = 0;
    virtual void ShowCaption(const QString& caption) = 0;
    // The window the dialogs are owned by.
    virtual QWidget* DialogOwner() = 0;
    virtual void TakeFocus() = 0;
    // Hides the font window when it shows.
    virtual void CloseFonts() = 0;
    // Closes the window; its controls go with it.
    virtual void Unload() = 0;
};
