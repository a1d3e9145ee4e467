/*
 * Ends a playing Flash movie: records it, clears the mark, then unloads the window; otherwise does
 * nothing.
 */
#include "console/FlashClosing.h"

#include "console/MacroRecorder.h"
#include "console/ShowingMarks.h"
#include "core/FlashWindowLink.h"

void FlashClosing::mnuCloseFlash_Click() {
    if (!m_marks.PlayFlash())
        return;
    m_recorder.MacroRecord(QStringLiteral("NFlash"), QString());
    m_marks.SetPlayFlash(false);
    m_window.Unload();
}
