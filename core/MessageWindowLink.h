#pragma once

#include <QString>

class QWidget;

// What the live console uses of the message window: opening it (modeless,
// owned by the console), the macro player's Display of a message with its
// duration text, and unloading it when the operator leaves the console. The
// message window implements it and the program installs it; with none
// installed nothing shows.
class MessageWindowLink {
public:
    virtual ~MessageWindowLink() = default;
    virtual void Show(QWidget* owner) = 0;
    // Loads the window, puts the message and the duration text in and
    // presses Display, as the operator would.
    virtual void Display(const QString& durationText, const QString& message) = 0;
    // Unloads the window when it is loaded; nothing is shown.
    virtual void Unload() = 0;

    static MessageWindowLink& Instance();
    // nullptr puts the stand-in back.
    static void Install(MessageWindowLink* link);
};
