#include "core/MessageWindowLink.h"

namespace {
class MessageStandIn : public MessageWindowLink {
public:
    void Show(QWidget*) override {}
    void Display(const QString&, const QString&) override {}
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
