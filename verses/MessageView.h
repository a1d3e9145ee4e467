#pragma once

#include <QString>
#include <QStringList>

// What the message window's steps need of the window.
class MessageView {
public:
    virtual ~MessageView();
    virtual QString MessageText() const = 0;
    virtual void SetMessageText(const QString& text) = 0;
    // Puts text into the duration box; its change handler then runs as for
    // typing.
    virtual void SetDurationText(const QString& text) = 0;
    // The up-down shows the value without writing it into the box.
    virtual void ShowDurationValue(int value) = 0;
    // The history list: the entries, none selected, the prompt in its edit
    // part.
    virtual void ShowHistory(const QStringList& entries) = 0;
    // The message text red (too wide for the projector line) or back in the
    // normal colour.
    virtual void ShowTooWide(bool tooWide) = 0;
    // Starts (again) the 500 ms timer whose tick puts the colour back.
    virtual void StartLineTooLongTimer() = 0;
    virtual void Unload() = 0;
};
