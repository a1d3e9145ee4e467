#include "core/FormatWindowLink.h"

namespace {
class FormatStandIn : public FormatWindowLink {
public:
    void SetupForPrint(const QString&, qint32, QWidget*) override {}
    void SetupForCopy(const QString&, qint32, QWidget*) override {}
};

FormatWindowLink* installed = nullptr;
} // namespace

FormatWindowLink& FormatWindowLink::Instance() {
    static FormatStandIn standIn;
    return installed ? *installed : standIn;
}

void FormatWindowLink::Install(FormatWindowLink* link) {
    installed = link;
}
