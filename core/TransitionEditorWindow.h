#pragma once

#include <QString>
#include <optional>

class QWidget;

// What the console's transition commands ask of the transition editor, a
// window of the projector setups beside the console ("frmTransitions"): it
// is loaded, captioned, set from a transition string, shown modally, read
// back and unloaded, the same way for every occasion. The editor's window
// implements it; callers find it through the window registry.
class TransitionEditorWindow {
public:
    virtual ~TransitionEditorWindow() = default;
    virtual void SetCaption(const QString& caption) = 0;
    // Sets the seven value controls from a transition string, marking no
    // change.
    virtual void InitControls(const QString& PassedDualTransition) = 0;
    // The clear-words and clear-all editors: the exit type "None", its list
    // disabled, the colour label and swatch hidden.
    virtual void LockExitForClear() = 0;
    // Shows the editor modally over owner; returns when it is hidden again.
    virtual void ShowModal(QWidget* owner) = 0;
    // Left with Cancel.
    virtual bool Cancelled() const = 0;
    // The transition string of the seven value controls: type, direction,
    // speed, colour, exit type, exit direction, exit speed.
    virtual QString TransitionString() const = 0;

    // The calling protocol every occasion shares: caption, the stored string
    // (an empty one leaves the controls as loaded), the clear lock, the modal
    // show; the string built, or nothing after Cancel.
    std::optional<QString> Edit(const QString& caption, const QString& stored, bool lockExit,
                                QWidget* owner);

    // A freshly loaded editor; nullptr when the program has none registered.
    static TransitionEditorWindow* Load();
    static void Unload();
};
