/*
 * Passes the notes window's events to the opener named by CallingForm. The opener is looked up
 * again at each event, so no pointer to it is kept between events. Without one, both handlers do
 * nothing.
 */
#include "console/OperatorNotes.h"

#include "core/Dialogs.h"
#include "core/OperatorNotesOpener.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <algorithm>

QRect OperatorNotes::NotesBoxTwips(QSize windowTwips) {
    // A window of 1000 by 600 twips gives a box 600 wide and 0 high, as 600 - 700 is raised to 0.
    return QRect(140, 140, std::max(0, windowTwips.width() - 400),
                 std::max(0, windowTwips.height() - 700));
}

QString OperatorNotes::WriteFailedText() {
    return QStringLiteral("The operator notes could not be saved in the song file. What you typed "
                          "stays in the notes window, and the song keeps the notes it had; they "
                          "are saved with the next key that reaches the song file.");
}

OperatorNotesOpener* OperatorNotes::Opener() const {
    return CallingForm.isEmpty() || !m_lookup ? nullptr : m_lookup(CallingForm);
}

void OperatorNotes::Text1_KeyUp(const QString& text) {
    OperatorNotesOpener* opener = Opener();
    if (!opener)
        return;
    if (opener->WriteOperatorNotes(text)) {
        m_failureReported = false;
        return;
    }
    if (m_failureReported)
        return;
    // Set before the message, so a key handled while it is up brings no second one.
    m_failureReported = true;
    Services::prompter().MsgBox(WriteFailedText(), vbExclamation, WriteFailedTitle());
}

void OperatorNotes::ClosedByOperator() {
    if (OperatorNotesOpener* opener = Opener())
        opener->OperatorNotesClosed();
}
