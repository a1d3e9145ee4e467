#include "core/QueueVerseItems.h"

int QueueVerseItems::StandIn::AddVerseItem(const QString&) {
    return -1;
}

bool QueueVerseItems::StandIn::EditVerseItem(const QString&) {
    return false;
}
