#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class OperatorNotesOpener;

// The operator notes window's steps: which window's notes it shows
// (CallingForm), fitting its box, writing the notes through the opener after
// each key and handing the close box to the opener. The window frmOperatorNotes
// binds its events to these; tests drive them with openers of their own.
class OperatorNotes {
public:
    // The opener of that name, nullptr when no such window is loaded.
    using OpenerLookup = std::function<OperatorNotesOpener*(const QString& name)>;
    explicit OperatorNotes(OpenerLookup lookup) : m_lookup(std::move(lookup)) {}

    // "frmAddEdit", "frmQue", "frmDisplayManager" or "frmFormat"; empty
    // before any window showed the notes.
    QString CallingForm;
    // False until the window's first activation: before it the box keeps
    // its place whatever the window's size.
    bool NotesActivated = false;

    // The notes box in a window of that outer size, both in twips: 140 from
    // the top and the left, 700 less high and 400 less wide than the window.
    // A window too small for that leaves the box empty, never of a negative
    // size.
    static QRect NotesBoxTwips(QSize windowTwips);

    // A key released in the box: the opener writes the notes. The first
    // failure says so; the operator is not told again until a write has
    // succeeded, so typing on does not bring a box at every key. The box
    // keeps what was typed either way.
    void Text1_KeyUp(const QString& text);
    // The operator closed the window: the opener unticks its entry.
    void ClosedByOperator();
    // A failure has been reported and no write has succeeded since.
    bool FailureReported() const { return m_failureReported; }

    static QString WriteFailedText();
    static QString WriteFailedTitle() { return QStringLiteral("Operator notes not saved!"); }

private:
    OperatorNotesOpener* Opener() const;

    OpenerLookup m_lookup;
    bool m_failureReported = false;
};
