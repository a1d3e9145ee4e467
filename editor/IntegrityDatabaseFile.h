#pragma once

#include "editor/IntegritySongList.h"

#include <QString>

#include <memory>
#include <optional>

class JetSource;

// Where the Integrity song database lives: the setting IntegrityWSPath, the
// folder the user chose followed by "iwsdata.mdb". The file name is matched
// without regard to letter case, as the program that writes it runs where
// names ignore case.
class IntegrityDatabaseFile {
public:
    static QString FileName() { return QStringLiteral("iwsdata.mdb"); }
    // The folder offered when none is chosen: the database's usual folder in
    // the user's Wine drive C ($WINEPREFIX, else ~/.wine), ending with "/".
    static QString DefaultFolder();
    // The file at path, or in its folder the file whose name equals its name
    // but for letter case; "" when there is none.
    static QString Existing(const QString& path);

    // Fills the import window's lists: asks for the folder when the setting
    // is empty (a cancel takes the default folder) and saves the setting; when
    // no database is there, says so, empties and saves the setting (the next
    // opening asks again) and gives nullopt, as it does when the songs
    // cannot be read. A cancel when the default folder holds no database
    // says nothing and leaves the setting empty: nullopt with *cancelled.
    static std::optional<IntegritySongList> ListIntegritySongs(bool* cancelled = nullptr);
    // The database the setting names; nullptr when it cannot be opened.
    static std::unique_ptr<JetSource> Open();
};
