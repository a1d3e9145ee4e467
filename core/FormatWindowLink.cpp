#include "core/FormatWindowLink.h"

#include "core/Dialogs.h"

namespace {
class FormatStandIn : public FormatWindowLink {
public:
    void SetupForPrint(const QString&, qint32, QWidget*) override {
        ShowNotBuilt(QStringLiteral("format window"));
    }
    void SetupForCopy(const QString&, qint32, QWidget*) override {
        ShowNotBuilt(QStringLiteral("format window"));
    }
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
