#pragma once

#include <QString>

// What the windows that open the operator notes window use of it: its text
// (the current song's notes, song field 35), its caption, which window's
// notes it shows (the opener's object name, "frmAddEdit", "frmQue",
// "frmDisplayManager" or "frmFormat"), and showing or hiding it. The notes
// window implements it and installs itself; until it exists a stand-in keeps
// the text in memory, so a song stored by the editor keeps its notes
// unchanged.
class OperatorNotesLink {
public:
    virtual ~OperatorNotesLink() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual QString CallingForm() const = 0;
    virtual void SetCallingForm(const QString& opener) = 0;
    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // The installed notes window, else the stand-in.
    static OperatorNotesLink& Instance();
    // nullptr puts the stand-in back.
    static void Install(OperatorNotesLink* link);
    // Whether the notes window has installed itself.
    static bool Installed();
};
