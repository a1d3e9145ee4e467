#pragma once

#include <QString>
#include <QStringList>

class SongRecord;

// The queue list editor's song list: titles in the song file's title order
// with the parallel record IDs and song numbers, filled from a song file
// (every song, or the songs of one category), plus the category filter's
// entries and the song view text.
class QueSongList {
public:
    QStringList titles;
    // " 42" after a full fill (the number-to-text form), "42" after a
    // category choice (the field's own text); both name the same song.
    QStringList recordIds;
    QStringList numbers;
    // The file holds more songs than the list (ListedSongs).
    bool cut = false;

    static QString AllSongs() { return QStringLiteral("All songs"); }

    void Clear();
    // Every song of the file, as ListedSongs reads them: at most
    // ListedSongs::MaxSongs. Throws DbError when the file cannot be read as
    // a song file or holds no song.
    void FillAll(const QString& songFile);
    // The songs whose category text the filter entry accepts (CategoryMatches).
    void FillCategory(const QString& songFile, const QString& category);

    // The song number the type-ahead looks up: field 19 before its first
    // colon; "" when it is empty or begins with the colon.
    static QString SongNumberOf(const QString& field);
    // The song view of a song.
    static QString SongView(const SongRecord& song);
    // The category filter's entries: "All songs", then each category that is
    // not "Not defined" followed by its named sub-categories, written with
    // two blanks, the name, " : " and the sub-category. Reads the song file's
    // category file, else the template's; false when neither can be read
    // (the entries then hold "All songs" alone).
    static bool CategoryEntries(const QString& songFile, const QString& templateFile,
                                QStringList* entries);
};
