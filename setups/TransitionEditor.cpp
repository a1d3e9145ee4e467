/*
 * Keeps the edited transition as two columns of list positions. Choosing a type runs its rule,
 * which replaces the direction list, returns to its first entry and sets what takes input; an
 * entrance type can also reset the exit column. Load must come before InitControls, as it resets
 * both columns, and type, direction and speed changes count only after Form_Activate. Built makes
 * the transition that the preview plays, while Done and Cancel put back the one taken in Load.
 */
#include "setups/TransitionEditor.h"

#include "live/LiveOutput.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/FittedPicture.h"
#include "projector/ProjectionRequest.h"
#include "projector/ProjectorConsole.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

#include <algorithm>

namespace {

const QStringList& EntranceTypes() {
    static const QStringList types{"None",  "Wipe",   "ScrollHoriz", "ScrollVert",
                                   "Iris",  "Spiral", "Blinds",      "Blinds-split",
                                   "FlyIn", "FlyOut", "Zigzag",      "Compliment-exit-transition",
                                   "Random"};
    return types;
}

const QStringList& ExitTypes() {
    // "None" must stay first: Load, the "FlyOut" rule and LockExitForClearing select it as
    // position 0.
    static const QStringList types{"None",         "Blank",  "Wipe",   "ScrollHoriz",
                                   "ScrollVert",   "Iris",   "Spiral", "Blinds",
                                   "Blinds-split", "FlyOut", "Zigzag", "Random"};
    return types;
}

// The directions a type offers and whether its direction list and speed bar
// take input; a speed bar the type leaves alone keeps its state.
struct TypeRule {
    QStringList directions;
    bool directionEnabled;
    enum { Disabled, Enabled, Unchanged } speed;
};

// Types not named in the tests, such as "Wipe" or "FlyIn", reach the last return and get the four
// sides and "Random".
TypeRule RuleOf(const QString& type) {
    static const QStringList sides{"Down", "Up", "Right", "Left", "Random"};
    static const QStringList radial{"Out", "In", "Random"};
    if (type == QLatin1String("Random"))
        return {{QStringLiteral("Random")}, false, TypeRule::Enabled};
    if (type == QLatin1String("Compliment-exit-transition"))
        return {{QStringLiteral("---")}, false, TypeRule::Unchanged};
    if (type == QLatin1String("ScrollHoriz") || type == QLatin1String("ScrollVert") ||
        type == QLatin1String("Iris") || type == QLatin1String("Spiral"))
        return {radial, true, TypeRule::Enabled};
    if (type == QLatin1String("None") || type == QLatin1String("Blank"))
        return {{QStringLiteral("---")}, false, TypeRule::Disabled};
    return {sides, true, TypeRule::Enabled};
}

void ApplyRule(TransitionEditor::Side& side) {
    const TypeRule rule = RuleOf(side.TypeText());
    side.Directions = rule.directions;
    // The old position may lie past the end of the new list: "Random" is 4 among the sides, but
    // the radial list ends at 2.
    side.Direction = 0;
    side.DirectionEnabled = rule.directionEnabled;
    if (rule.speed != TypeRule::Unchanged)
        side.SpeedEnabled = rule.speed == TypeRule::Enabled;
}

} // namespace

TransitionEditor::TransitionEditor(clsOptions& options, LiveOutput* live)
    : m_options(options), m_live(live) {
    Entrance.Types = EntranceTypes();
    Exit.Types = ExitTypes();
}

bool TransitionEditor::IsClearingCaption() const {
    // The caption is the only mark of a clearing transition here, so these texts must match it
    // letter for letter.
    return Caption == QLatin1String("Select 'Clear words' transition") ||
           Caption == QLatin1String("Select 'Clear all' transition");
}

void TransitionEditor::Changed() {
    // Filling the columns while initialising must not make Cancel ask about changes.
    if (!Initializing)
        TransitionChanged = true;
}

void TransitionEditor::Load() {
    Initializing = true;
    // Taken before a preview can run. With no live output the earlier value stays.
    if (LiveOutput* live = Live())
        RestoreTransition = live->TransitionCurrent();
    Entrance.Type = 0;
    ApplyEntranceRules();
    Exit.Direction = 0;
    Entrance.Direction = 0;
    Exit.Type = 0;
    ApplyExitRules();
    TransitionChanged = false;
}

void TransitionEditor::ApplyEntranceRules() {
    Changed();
    // Lifts the lock that a previous "FlyOut" entrance put on the exit list; for a clearing
    // transition the lock stays.
    if (!IsClearingCaption())
        Exit.TypeEnabled = true;
    ApplyRule(Entrance);
    // "FlyOut" as an entrance allows no exit. The exit rules run so that its direction and speed
    // follow "None", and the lock comes after the line above that enables the list.
    if (Entrance.TypeText() == QLatin1String("FlyOut")) {
        Exit.Type = 0;
        ApplyExitRules();
        Exit.TypeEnabled = false;
    }
}

void TransitionEditor::ApplyExitRules() {
    Changed();
    ApplyRule(Exit);
}

void TransitionEditor::cboType_Click(int index) {
    Entrance.Type = index;
    ApplyEntranceRules();
}

void TransitionEditor::cboExitTransType_Click() {
    // Exit.Type must already hold the new choice, as only the rules run here.
    ApplyExitRules();
}

void TransitionEditor::SelectExitType(int index) {
    Exit.Type = index;
    ApplyExitRules();
}

void TransitionEditor::ChooseDirection(Side& side, int index) {
    side.Direction = index;
    Changed();
}

void TransitionEditor::ChangeSpeed(Side& side, int value) {
    // A value of 5 becomes 10, and 40 becomes 30.
    side.Speed = std::clamp(value, SlowestSpeed, FastestSpeed);
    Changed();
}

void TransitionEditor::ColorPicked(qint32 color) {
    Color = color;
    // Set directly and not through Changed, so a picked colour counts even while initialising.
    TransitionChanged = true;
}

void TransitionEditor::InitControls(const Transition& PassedDualTransition) {
    Color = PassedDualTransition.ColorNumber();
    // A type is reached by stepping through the list from the entry now
    // selected, each step running the type's rules (a speed bar a type
    // leaves alone keeps the state of the types stepped over). A word the
    // list does not hold (another case, a type of the other side) leaves
    // the list on its first entry.
    const auto stepTo = [](Side& side, const QString& word, const auto& applyRules) {
        const int target = int(side.Types.indexOf(word));
        if (target < 0) {
            side.Type = 0;
            applyRules();
            return;
        }
        // From "None" to "Compliment-exit-transition" the entrance takes eleven steps; "Zigzag",
        // the one before last, turns the speed bar on and the last leaves it on. A target already
        // selected takes no step and runs no rules.
        while (side.Type != target) {
            side.Type = (side.Type + 1) % int(side.Types.size());
            applyRules();
        }
    };
    const auto fill = [&stepTo](Side& side, const TransitionPart& part, const auto& applyRules) {
        stepTo(side, part.Type().Word(), applyRules);
        // Must follow stepTo, which puts the type's directions in place. A direction not in the
        // list gives -1, raised to 0: "Down" under "Iris" becomes "Out".
        side.Direction = std::max(0, int(side.Directions.indexOf(part.Direction().Word())));
        side.Speed = part.UsableSpeed();
    };
    // The entrance goes first, since its steps may pass over "FlyOut", which sets the exit back to
    // "None" and would wipe an exit filled earlier.
    fill(Entrance, PassedDualTransition.Entrance(), [this] { ApplyEntranceRules(); });
    fill(Exit, PassedDualTransition.Exit(), [this] { ApplyExitRules(); });
}

void TransitionEditor::LockExitForClearing() {
    Exit.Type = 0;
    // Running the rules also turns off the exit's direction list and speed bar.
    cboExitTransType_Click();
    Exit.TypeEnabled = false;
    ColorShown = false;
}

Transition TransitionEditor::Built() const {
    // A colour still at -1 goes in as 0.
    return Transition::Join(TransitionEffectWord(Entrance.TypeText()),
                            EffectDirectionWord(Entrance.DirectionText()), Entrance.Speed,
                            std::max(Color, qint32(0)), TransitionEffectWord(Exit.TypeText()),
                            EffectDirectionWord(Exit.DirectionText()), Exit.Speed);
}

void TransitionEditor::cmdDone_Click() {
    Cancelled = false;
    // Done does not make the edited transition the current one; it is to be had from Built.
    if (LiveOutput* live = Live())
        live->UseTransition(RestoreTransition);
}

bool TransitionEditor::cmdCancel_Click() {
    // Without changes nothing is asked. Any answer but Yes keeps the window open and leaves
    // Cancelled as it was.
    if (TransitionChanged &&
        Services::prompter().MsgBox(QStringLiteral("Are you sure? Exit and discard changes?"),
                                    vbYesNo, QStringLiteral("Confirm cancel")) != vbYes)
        return false;
    Cancelled = true;
    if (LiveOutput* live = Live())
        live->UseTransition(RestoreTransition);
    return true;
}

const QString TransitionEditor::SampleA =
    QStringLiteral("Jesus Loves me this I know\r\nFor the Bible tells me so\r\n"
                   "Little ones to Him belong\r\nThey are weak but He is strong");
const QString TransitionEditor::SampleB =
    QStringLiteral("Yes Jesus loves me\r\nYes Jesus loves me\r\nYes Jesus loves me\r\n"
                   "The Bible tells me so");

void TransitionEditor::cmdPreview_Click(clsProjector& projector) {
    // The pauses hold the program, as a transition does: nothing else may
    // reach the projector between the logo and the sample.
    constexpr int PreviewPause = 500;
    // The engine's current screen ends each line with CR LF.
    LiveOutput& live = LiveOutput::Of(projector);
    // With SampleB showing, SampleA is next; any other text on the projector brings SampleB.
    bool showsSampleB = !live.State().Cleared() &&
                        live.State().Showing.DisplayText == SampleB + QStringLiteral("\r\n");
    if (live.State().Cleared()) {
        const QString logo = m_options.Misc.LogoFilename;
        // The logo goes up at once, the edited transition being for the
        // sample that follows; a logo that does not read is skipped.
        live.ShowStill(
            Transition(QStringLiteral("None --- 25 0 None --- 25")),
            [&logo](QImage& target) { return PaintPictureStretched(logo, target); },
            TransitionPart());
        Services::pacer().Sleep(PreviewPause);
        // Treats the logo as if it were SampleB, so SampleA follows it.
        showsSampleB = true;
    }

    // The setting is switched on only for the preview and put back below; a return added in
    // between would leave it on.
    const bool keptEnabled = m_options.Misc.TransitionsEnabled;
    m_options.Misc.TransitionsEnabled = true;

    ProjectionRequest request;
    request.TextKind = ProjectionRequest::Kind::Song;
    request.ShowSongInfo = false;
    request.Text = showsSampleB ? SampleA : SampleB;
    // The sample goes up with the edited transition; the one in effect
    // stays.
    live.Preview(request, Built());
    // True here means SampleA has just gone up, so the closing pause follows that sample only.
    if (showsSampleB)
        Services::pacer().Sleep(PreviewPause);

    m_options.Misc.TransitionsEnabled = keptEnabled;
    projector.Console().SampleShown();
}

LiveOutput* TransitionEditor::Live() const {
    if (m_live)
        return m_live;
    // Asked at each call, since the engine may come into being after the editor does.
    clsProjector* engine = clsProjector::ExistingInstance();
    return engine ? &LiveOutput::Of(*engine) : nullptr;
}
