#pragma once

#include <QString>

// What the verse window does to the queue list editor when its Done is
// pressed: a new Bible verse item appended, or the verse item being edited
// given its new text. The queue list editor implements it; the verse window
// is handed a relay that reaches the editor while it is open.
class QueueVerseItems {
public:
    class StandIn;

    virtual ~QueueVerseItems() = default;
    // The text in the next free verse slot, with its row (the first line)
    // appended and selected; the slot, or -1 after telling the operator
    // that every slot is taken (nothing changes then).
    virtual int AddVerseItem(const QString& verseText) = 0;
    // The current item's slot takes the text and its row the first line;
    // false after telling the operator, when the current item holds no
    // verse slot (nothing changes then).
    virtual bool EditVerseItem(const QString& verseText) = 0;
};

// Without a queue list editor nothing is stored.
class QueueVerseItems::StandIn final : public QueueVerseItems {
public:
    int AddVerseItem(const QString& verseText) override;
    bool EditVerseItem(const QString& verseText) override;
};
