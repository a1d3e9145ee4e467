#include "core/MessageWindowLink.h"

#include "core/Dialogs.h"

namespace {
class MessageStandIn : public MessageWindowLink {
public:
    void Show(QWidget*) override { ShowNotBuilt(QStringLiteral("message window")); }
    void Display(const QString&, const QString&) override {
        ShowNotBuilt(QStringLiteral("message window"));
    }
    void Unload() override {}
};

MessageWindowLink* installed = nullptr;
} // namespace

MessageWindowLink& MessageWindowLink::Instance() {
    static MessageStandIn standIn;
    return installed ? *installed : standIn;
}

void MessageWindowLink::Install(MessageWindowLink* link) {
    installed = link;
}
