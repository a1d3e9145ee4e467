#pragma once

#include "core/LinkRelay.h"
#include "core/OperatorNotesLink.h"

// The way of the editors, the console and the format window to the operator
// notes window: the window attaches while it is loaded; without it the
// stand-in keeps the text in memory.
class OperatorNotesRelay : public OperatorNotesLink, public LinkRelay<OperatorNotesLink> {
public:
    bool Loaded() const override;
    QString Text() const override;
    void SetText(const QString& text) override;
    void SetCaption(const QString& caption) override;
    QString CallingForm() const override;
    void SetCallingForm(const QString& opener) override;
    bool IsShown() const override;
    void Show() override;
    void Hide() override;
};
