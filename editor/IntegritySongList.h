#pragma once

#include <QStringList>

#include <optional>

class JetSource;

// The songs of the Integrity database as its import window lists them: the
// "SONGS" rows in title order (letter case ignored; rows of one title keep
// their table order), a row whose ID repeats the row listed just before it
// left out.
class IntegritySongList {
public:
    QStringList titles;
    QStringList ids;

    // nullopt when "SONGS", its index "Title" or its fields "Title" or "ID"
    // are missing, or a row has no title or no ID.
    static std::optional<IntegritySongList> Read(const JetSource& source);
};
