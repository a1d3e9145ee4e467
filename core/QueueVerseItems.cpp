#include "core/QueueVerseItems.h"

#include "core/Dialogs.h"

namespace {
class QueueVerseItemsStandIn : public QueueVerseItems {
public:
    int AddVerseItem(const QString&) override {
        ShowNotBuilt(QStringLiteral("queue list editor"));
        return -1;
    }
    bool EditVerseItem(const QString&) override {
        ShowNotBuilt(QStringLiteral("queue list editor"));
        return false;
    }
};

QueueVerseItems* installed = nullptr;
} // namespace

QueueVerseItems& QueueVerseItems::Instance() {
    static QueueVerseItemsStandIn standIn;
    return installed ? *installed : standIn;
}

void QueueVerseItems::Install(QueueVerseItems* items) {
    installed = items;
}
