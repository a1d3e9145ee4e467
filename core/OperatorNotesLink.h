#pragma once

#include <QString>

// What the song editor uses of the operator notes window: its text (the
// current song's notes, song field 35), its caption, and showing or hiding
// it. The notes window implements it and installs itself; until it exists a
// stand-in keeps the text in memory, so a song stored by the editor keeps its
// notes unchanged.
class OperatorNotesLink {
public:
    virtual ~OperatorNotesLink() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SetCaption(const QString& caption) = 0;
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
