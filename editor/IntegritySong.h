#pragma once

#include <QMap>
#include <QString>

#include <optional>

class JetSource;
class SongRecord;

// One song of the Integrity database as the import stores it: read whole
// before the editor adds a song, so a song that cannot be read adds none.
class IntegritySong {
public:
    QString title;     // field 0, at most 50 characters
    QString author;    // field 1, at most 50 characters
    QString publisher; // field 5: the outside "Copyright" text, at most 50 characters
    QString playOrder; // field 20
    // Song field (6-17 verses, 21-25 choruses, 26-30 bridges) to its text.
    QMap<int, QString> parts;

    // nullopt when a table, a field of "SONGS" or "SONGS MISC", or the index
    // "ID" of "LYRICS" is missing, when the song has no "SONGS" or "SONGS MISC"
    // row, or no title. Missing "LYRICS" fields give a song without lyrics.
    static std::optional<IntegritySong> Read(const JetSource& source, const QString& id);
    // The fields the song gives a new song record; the others keep what New
    // Song gives them (the copyright year stays empty).
    SongRecord Record() const;

    // The song field a part code names: "V1"-"V12", "C1"-"C5", "B1"-"B5", the
    // letter in capitals, the number after it (leading blanks skipped, 0 when
    // there is none); -1 for any other code.
    static int PartField(const QString& code);
    // The play order a lyric pattern gives: "" for an empty pattern or one
    // holding a T in either case; otherwise, upper-cased, its commas dropped,
    // each blank a line end, V, C and B spelt out ("V1, C1" gives "Verse 1",
    // "Chorus 1"), each line ended with CR LF.
    static QString PlayOrder(const QString& pattern);
};
