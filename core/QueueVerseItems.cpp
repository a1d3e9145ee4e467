#include "core/QueueVerseItems.h"

namespace {
class QueueVerseItemsStandIn : public QueueVerseItems {
public:
    int AddVerseItem(const QString&) override { return -1; }
    bool EditVerseItem(const QString&) override { return false; }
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
