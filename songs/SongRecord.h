#pragma once

#include "songs/SongFileLayout.h"

#include <QString>
#include <QVariant>
#include <array>
#include <bitset>

class DbTable;

// One song's 39 fields by position, Null told apart from the empty text.
// SetField marks a field as changed; Store writes exactly the changed fields,
// so a field nobody set keeps its stored value, or its column default in a
// new row (the version marker).
class SongRecord {
public:
    // The current row of a "Song list" cursor; fields beyond the table's
    // (field 38 of a version 1.0 file) read as Null.
    static SongRecord Read(const DbTable& songs);

    QVariant Field(int field) const;
    // Null reads as the empty text.
    QString Text(int field) const;
    void SetField(int field, const QVariant& value);
    bool Changed(int field) const;

    // Writes the changed fields into the cursor's current row (after
    // songs.Edit()) or new row (after songs.AddNew()); the caller calls Update.
    void Store(DbTable& songs) const;

    // As many characters of a text field as a window that shows a song takes
    // (1,048,576): over a hundred times the longest song sung.
    static constexpr qsizetype ShownFieldLength = qsizetype(1) << 20;
    // This song with each text field longer than length cut to its first
    // length characters (never half a character), for showing: a song file
    // may hold fields of hundreds of megabytes. What is stored is untouched:
    // copies, merges and writes read songs whole.
    SongRecord CutForShowing(qsizetype length = ShownFieldLength) const;
    // Whether CutForShowing cut the field.
    bool Cut(int field) const;
    bool AnyCut() const { return m_cut.any(); }

    // Field 19 holds the hymnal number and the CCLI number as "hymnal:ccli",
    // or the hymnal number alone; it splits at the first ":".
    static void SplitSongNumber(const QString& field, QString* hymnal, QString* ccli);
    static QString JoinSongNumber(const QString& hymnal, const QString& ccli);

private:
    std::array<QVariant, SongFileLayout::FieldCount> m_fields;
    std::bitset<SongFileLayout::FieldCount> m_changed;
    std::bitset<SongFileLayout::FieldCount> m_cut;
};
