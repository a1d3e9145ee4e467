#include "core/OperatorNotesLink.h"

namespace {
class NotesStandIn : public OperatorNotesLink {
public:
    QString Text() const override { return m_text; }
    void SetText(const QString& text) override { m_text = text; }
    void SetCaption(const QString&) override {}
    QString CallingForm() const override { return m_callingForm; }
    void SetCallingForm(const QString& opener) override { m_callingForm = opener; }
    bool IsShown() const override { return m_shown; }
    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }

private:
    QString m_text;
    QString m_callingForm;
    bool m_shown = false;
};

NotesStandIn& StandIn() {
    static NotesStandIn standIn;
    return standIn;
}
OperatorNotesLink* installed = nullptr;
} // namespace

OperatorNotesLink& OperatorNotesLink::Instance() {
    return installed ? *installed : StandIn();
}

void OperatorNotesLink::Install(OperatorNotesLink* link) {
    installed = link;
}

bool OperatorNotesLink::Installed() {
    return installed != nullptr;
}
