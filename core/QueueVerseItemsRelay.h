#pragma once

#include "core/LinkRelay.h"
#include "core/QueueVerseItems.h"

// The verse window's way to the queue list editor: the editor attaches
// while it lives; without one nothing is stored.
class QueueVerseItemsRelay : public QueueVerseItems, public LinkRelay<QueueVerseItems> {
public:
    int AddVerseItem(const QString& verseText) override;
    bool EditVerseItem(const QString& verseText) override;
};
