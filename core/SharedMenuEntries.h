#pragma once

class LookPreview;
class MacroPlayState;
class OperatorNotesLink;
class QAction;
class QWidget;

// The menu entries that several operator windows share, written once. The
// window that opens the side window (its object name, "frmAddEdit", "frmQue",
// "frmDisplayManager") is the side window's CallingForm.

// How "Operator notes" behaves while the live console plays a macro.
enum class WhileMacroPlays {
    // The editors refuse, saying so: the macro drives the notes.
    Refuse,
    // The console, which plays the macro, toggles as ever.
    Toggle,
};

// "Operator notes": hides the notes window (notes) when it is shown, else shows it
// for opener (its notes become opener's song's notes) and gives opener the
// focus back; entry is ticked exactly while the notes window is shown. A
// refusal (while playing answers that a macro plays) leaves the window and
// the tick as they were (a click has already flipped a checkable entry's
// tick).
void ToggleOperatorNotes(OperatorNotesLink& notes, const MacroPlayState& playing, QWidget* opener,
                         QAction* entry, WhileMacroPlays macro = WhileMacroPlays::Refuse);

// How "Visual preferences..." shows its window: the editors and the
// navigation window wait for it, the console goes on running beside it.
enum class PrefsShown { Modal, Modeless };

// "Visual preferences...": shows the visual preferences window owned by
// opener, with calling (the opener's preview) as its CallingForm, the window
// its previews act on.
void OpenVisualPrefs(QWidget* opener, LookPreview* calling, PrefsShown shown = PrefsShown::Modal);
