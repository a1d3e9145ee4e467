#pragma once

#include <QString>

class QWidget;

// What the live console uses of the message window: opening it (modeless,
// owned by the console), the macro player's Display of a message with its
// duration text, and unloading it when the operator leaves the console. The
// message window's opener implements it; the program hands it to the
// console.
class MessageWindowLink {
public:
    class StandIn;

    virtual ~MessageWindowLink() = default;
    virtual void Show(QWidget* owner) = 0;
    // Loads the window, puts the message and the duration text in and
    // presses Display, as the operator would.
    virtual void Display(const QString& durationText, const QString& message) = 0;
    // Unloads the window when it is loaded; nothing is shown.
    virtual void Unload() = 0;
};

// Without a message window nothing shows.
class MessageWindowLink::StandIn final : public MessageWindowLink {
public:
    void Show(QWidget* owner) override;
    void Display(const QString& durationText, const QString& message) override;
    void Unload() override;
};
