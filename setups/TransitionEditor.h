#pragma once

#include "settings/Transition.h"

#include <QString>
#include <QStringList>

class clsOptions;
class clsProjector;
class LiveOutput;

// The transition editor's rules: the seven values (entrance type, direction
// and speed, the colour, exit type, direction and speed), which entries and
// which controls each type allows, reading a stored string into them and
// building the string back, and the steps of Done and Cancel. The window
// shows the values; the console's transition commands call it through
// EditTransition.
class TransitionEditor {
public:
    // One column of the window: a type list, its direction list and its
    // speed bar (10 to 30).
    struct Side {
        QStringList Types;
        int Type = 0;
        QStringList Directions{QStringLiteral("---")};
        int Direction = 0;
        int Speed = 25;
        bool TypeEnabled = true;
        bool DirectionEnabled = false;
        bool SpeedEnabled = false;
        QString TypeText() const { return Types.value(Type); }
        QString DirectionText() const { return Directions.value(Direction); }
    };
    static constexpr int SlowestSpeed = 10;
    static constexpr int FastestSpeed = 30;

    // The transition in effect is the live output's: the program's when none
    // is given.
    explicit TransitionEditor(clsOptions& options, LiveOutput* live = nullptr);

    Side Entrance;
    Side Exit;
    // The swatch: red + 256 green + 65536 blue; -1 until InitControls sets
    // it (the window then shows its own background colour).
    qint32 Color = -1;
    // The colour label and swatch, hidden for the clear-words and clear-all
    // transitions, which have no exit.
    bool ColorShown = true;
    QString Caption = QStringLiteral("Transition for: ");

    bool Cancelled = false;
    Transition RestoreTransition;
    bool Initializing = false;
    bool TransitionChanged = false;

    // The window loaded: the first entries, nothing changed.
    void Load();
    // The first activation ends the initialising.
    void Form_Activate() { Initializing = false; }
    void InitControls(const Transition& PassedDualTransition);
    // The clear-words and clear-all transitions: the exit fixed to "None".
    void LockExitForClearing();

    // The operator (or code) selected an entry.
    void cboType_Click(int index);
    void cboExitTransType_Click();
    void SelectExitType(int index);
    void ChooseDirection(Side& side, int index);
    void ChangeSpeed(Side& side, int value);
    // A colour picked in the colour dialog.
    void ColorPicked(qint32 color);

    // The string the seven values make.
    Transition Built() const;
    void cmdDone_Click();
    // True when the window closes (asks after changes).
    bool cmdCancel_Click();
    // Plays the edited transition on the projector with one of two sample
    // texts, the other one than the projector shows, so that presses
    // alternate them; from a cleared projector the logo goes up first. The
    // transition runs even with transitions disabled; the current
    // transition and that setting are as they were afterwards. A step that
    // fails (a missing logo) is skipped without a message.
    void cmdPreview_Click(clsProjector& projector);

    static const QString SampleA;
    static const QString SampleB;

    // The label beside a speed bar: the bar's value less 10.
    static int SpeedLabel(int speed) { return speed - SlowestSpeed; }

private:
    bool IsClearingCaption() const;
    void ApplyEntranceRules();
    void ApplyExitRules();
    void Changed();
    // The live output whose transition the editor keeps: the one given, else
    // the program engine's once it exists (before, nothing is live).
    LiveOutput* Live() const;

    clsOptions& m_options;
    LiveOutput* m_live = nullptr;
};
