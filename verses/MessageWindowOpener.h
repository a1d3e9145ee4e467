#pragma once

#include "core/MessageWindowLink.h"

// The message window as the console reaches it: loaded afresh each time.
class MessageWindowOpener : public MessageWindowLink {
public:
    void Show(QWidget* owner) override;
    void Display(const QString& durationText, const QString& message) override;
    void Unload() override;
};
