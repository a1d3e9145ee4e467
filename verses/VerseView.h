#pragma once

#include "platform/ShownText.h"

#include <QString>
#include <QStringList>

// What the verse window's steps need of the window: its text box, its
// search result list and its focus. The text itself is the steps' own; the
// box only shows it and reports what is typed.
class VerseView {
public:
    virtual ~VerseView();
    // Puts a text into the box as the door cut it; its change handler then
    // runs as for typing, with the whole text. A box that shows a text cut
    // cannot be edited: it would store the cut text.
    virtual void ShowVerseText(const ShownText& shown, const QString& whole) = 0;
    virtual void FocusVerseText() = 0;
    virtual void ShowResults(const QStringList& lines) = 0;
    virtual void HideResults() = 0;
    // The boxes and captions follow the controller's state.
    virtual void ShowBoxes() = 0;
    virtual void ShowMode() = 0;
    virtual void Unload() = 0;
    // The window is on the screen (not loaded hidden for a macro or a
    // queue item in slideshow mode).
    virtual bool IsShown() const = 0;
    // The spontaneous text history list: its prompt, then the entries, the
    // prompt selected.
    virtual void ShowSpontTextList(const QStringList& entries) = 0;
};
