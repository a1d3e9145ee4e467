#pragma once

#include "editor/IntegritySongList.h"

#include <QString>

#include <memory>
#include <optional>

class JetSource;
class QWidget;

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

    // Why no song list came.
    enum class Failure {
        // The database is there but its songs cannot be read: the caller
        // says so.
        Unreadable,
        // The folder question was cancelled with no database in the default
        // folder: the user knows no folder was chosen, so nothing is said.
        Cancelled,
        // No database where the setting points: the user has been told
        // "Data not found" already, which is all there is to say.
        NotFound,
    };
    // Fills the import window's lists: asks for the folder, over owner, when
    // the setting is empty (a cancel takes the default folder) and saves the
    // setting; when no database is there, says so, empties and saves the
    // setting (the next opening asks again). nullopt with *failure saying why
    // when there is no list.
    static std::optional<IntegritySongList> ListIntegritySongs(QWidget* owner,
                                                               Failure* failure = nullptr);
    // The database the setting names; nullptr when it cannot be opened.
    static std::unique_ptr<JetSource> Open();
};
