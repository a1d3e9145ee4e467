#include "core/QueueVerseItemsRelay.h"

int QueueVerseItemsRelay::AddVerseItem(const QString& verseText) {
    return Target().AddVerseItem(verseText);
}

bool QueueVerseItemsRelay::EditVerseItem(const QString& verseText) {
    return Target().EditVerseItem(verseText);
}
