#pragma once

#include <QColor>
#include <Qt>

// What the projector window does to the live console: in slideshow mode its
// keys and mouse buttons press the console's navigation buttons, open the
// selected queue item and show the logo; a macro's keys go on to the console;
// leaving slideshow mode and ending a preview put the console back.
class ConsoleButtons {
public:
    virtual ~ConsoleButtons();

    enum class Button { NextSub, PrevSub, NextFull, PrevFull, NextQue, PrevQue, Clear, ClearWords };
    virtual bool ButtonEnabled(Button button) const = 0;
    virtual void PressButton(Button button) = 0;

    // The queue list: its number of items and the 1-based selected item (0
    // for none).
    virtual int QueueItemCount() const = 0;
    virtual int QueueSelectedIndex() const = 0;
    // Opens the selected queue item, as a double click on it does.
    virtual void OpenSelectedQueueItem() = 0;
    // "Show logo".
    virtual void ShowLogo() = 0;
    // A key for the console's hot keys (macro playback reads Escape, Left
    // and Right).
    virtual void PassKey(int key, Qt::KeyboardModifiers modifiers) = 0;

    // Leaving slideshow mode from the projector window: the tick goes off,
    // the ">" timer stops and the console comes back.
    virtual void SetSlideshowModeTicked(bool ticked) = 0;
    virtual void StopNextSubTimer() = 0;
    virtual void ShowConsole() = 0;
    // The ">" button's colour (a sample song may leave it flashing).
    virtual void SetNextSubBackColor(const QColor& color) = 0;
    // A sample text went up in place of the song's part (the transition
    // editor's preview): ">" back in its own caption and colour, disabled
    // and not blinking, and the part boxes in their plain colours.
    virtual void SampleShown() = 0;
    // The look's TopDown as it was when slideshow mode started, which the
    // mode forces off; leaving the mode puts it back.
    virtual bool SlideshowSavedTopDown() const = 0;
};
