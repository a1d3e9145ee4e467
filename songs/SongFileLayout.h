#pragma once

#include <QString>

class DbConnection;

// The song file: its tables and the song record's 39 fields by position.
// Every reader and writer addresses fields by these numbers; the names matter
// only where other code binds by name ("Song", "Song category", "Operator
// notes", the lyric fields, "Format").
class SongFileLayout {
public:
    enum Version { Version10, Version15 };

    static QString SongTable() { return QStringLiteral("Song list"); }
    static QString TrackingTable() { return QStringLiteral("Record ID tracking"); }
    static QString UsageTable() { return QStringLiteral("Useage tracking data"); }
    static QString TitleIndex() { return QStringLiteral("Song"); }
    static QString UsageIndex() { return QStringLiteral("Song name"); }

    static constexpr int FieldCount = 39;
    static constexpr int FieldCount10 = 38; // version 1.0 files lack "Format"
    static constexpr int Title = 0;
    static constexpr int Author = 1;
    static constexpr int RecordId = 2;
    static constexpr int Unused = 3;
    static constexpr int Copyright = 4;
    static constexpr int Publisher = 5;
    static constexpr int Verses = 12;
    static constexpr int Choruses = 5;
    static constexpr int Bridges = 5;
    static constexpr int Verse(int n) { return 5 + n; } // n = 1..12
    static constexpr int ShowInfoOn = 18;               // "Stanza 13"
    static constexpr int SongNumber = 19;               // "Stanza 14"
    static constexpr int PlayOrder = 20;
    static constexpr int Chorus(int n) { return 20 + n; } // n = 1..5
    static constexpr int Bridge(int n) { return 25 + n; } // n = 1..5
    static constexpr int VersionMarker = 31;
    static constexpr int Spare = 32;
    static constexpr int Category = 33;
    static constexpr int Key = 34;
    static constexpr int OperatorNotes = 35;
    static constexpr int SongSetup = 36;
    static constexpr int UseDefaultSetup = 37;
    static constexpr int Format = 38;

    // "Useage tracking data", by position.
    static constexpr int UsageTitle = 0;
    static constexpr int UsageDate = 1;
    static constexpr int UsageTime = 2;
    static constexpr int UsageKind = 3;
    static constexpr int UsageCount = 4;

    // The schema of a song file of that version, as SQL.
    static QString Schema(Version version);
    // Makes a song file with the tables and no song at path, which must not
    // exist yet; its tracking row holds " 0". Throws DbError.
    static void CreateEmpty(const QString& path, Version version);
    // The field names in order.
    static QString FieldName(int field);
};
