#pragma once

// What an editor that can hold work in no file yet tells the keeper of
// unsaved work (UnsavedWork): whether it holds some, the question that lets
// it go, and the recovery copy an end that cannot ask leaves of it.
class UnsavedWorkHolder {
public:
    enum class Kind { Song, Queue, Settings };
    virtual Kind UnsavedKind() const = 0;
    virtual bool HoldsUnsavedWork() const = 0;
    // Asks about the work held: Yes saves it (a save that failed or was
    // cancelled keeps it, and false), No lets it go for good, so that
    // nothing asks about it again, Cancel keeps it (false). Whether what
    // asked may go on.
    virtual bool AskToLetUnsavedGo() = 0;
    // An end that cannot ask: the work held goes into recovery copies in the
    // program folder, which the next start offers back. Nothing by default
    // (settings being edited are only asked about).
    virtual void WriteRecoveryCopy() {}

protected:
    ~UnsavedWorkHolder() = default;
};
