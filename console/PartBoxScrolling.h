#pragma once

#include "console/SongParts.h"

#include <QString>

// The console's part boxes as the steps that pick a part by its label find
// it: each row of three boxes shows the parts from its scroll position on.
class PartBoxScrolling {
public:
    virtual ~PartBoxScrolling() = default;
    // Scrolls the row a verse, chorus or bridge label belongs to until a box
    // shows it; the box's index, -1 when no box shows it then.
    virtual int ScrollPartIntoView(const QString& PartLabel) = 0;
    // The label box i of a row shows at the row's scroll position.
    virtual QString PartLabelAt(SongParts::Row row, int i) const = 0;
};
