#include "core/OperatorNotesLink.h"

bool OperatorNotesLink::StandIn::Loaded() const {
    return false;
}

QString OperatorNotesLink::StandIn::Text() const {
    return m_text;
}

void OperatorNotesLink::StandIn::SetText(const QString& text) {
    m_text = text;
}

void OperatorNotesLink::StandIn::SetCaption(const QString&) {}

QString OperatorNotesLink::StandIn::CallingForm() const {
    return m_callingForm;
}

void OperatorNotesLink::StandIn::SetCallingForm(const QString& opener) {
    m_callingForm = opener;
}

bool OperatorNotesLink::StandIn::IsShown() const {
    return m_shown;
}

void OperatorNotesLink::StandIn::Show() {
    m_shown = true;
}

void OperatorNotesLink::StandIn::Hide() {
    m_shown = false;
}
