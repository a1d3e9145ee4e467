#include "core/OperatorNotesRelay.h"

bool OperatorNotesRelay::Loaded() const {
    return Target().Loaded();
}

QString OperatorNotesRelay::Text() const {
    return Target().Text();
}

void OperatorNotesRelay::SetText(const QString& text) {
    Target().SetText(text);
}

void OperatorNotesRelay::SetCaption(const QString& caption) {
    Target().SetCaption(caption);
}

QString OperatorNotesRelay::CallingForm() const {
    return Target().CallingForm();
}

void OperatorNotesRelay::SetCallingForm(const QString& opener) {
    Target().SetCallingForm(opener);
}

bool OperatorNotesRelay::IsShown() const {
    return Target().IsShown();
}

void OperatorNotesRelay::Show() {
    Target().Show();
}

void OperatorNotesRelay::Hide() {
    Target().Hide();
}
