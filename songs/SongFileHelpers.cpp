#include "songs/SongFileHelpers.h"

#include "core/PathsAndLines.h"
#include "core/SongFileConnectionHolder.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/RegularFileReader.h"
#include "platform/SettingsFileReader.h"
#include "songs/SongFileLayout.h"
#include "songs/clsCategories.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <vector>

namespace {
std::vector<SongFileConnectionHolder*>& holders() {
    static std::vector<SongFileConnectionHolder*> list;
    return list;
}

bool makeOwnerWritable(const QString& path, QString* error) {
    if (!QFileInfo(path).isFile())
        return true;
    QFile file(path);
    const auto wanted = file.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (file.setPermissions(wanted))
        return true;
    // The system's own words for the failure, which the callers show.
    if (error)
        *error = QStringLiteral("Can't make %1 writable: %2").arg(path, file.errorString());
    return false;
}

QString withoutLeadingBlanks(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

bool isNumeric(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// The first entry from 0 on that matches, -1 for none.
template <typename Match> int firstMatch(const QStringList& list, Match match) {
    for (int i = 0; i < list.size(); ++i)
        if (match(list[i]))
            return i;
    return -1;
}
} // namespace

bool IsJetDatabase(const QString& path) {
    // Jet 3 and 4 files say "Standard Jet DB" at offset 4, Access 2007 files "Standard ACE DB".
    const QByteArray header = RegularFileReader::Head(path, 19);
    return header.size() == 19 &&
           (header.mid(4, 15) == "Standard Jet DB" || header.mid(4, 15) == "Standard ACE DB");
}

float SongFileVersion(const QString& path) {
    if (IsJetDatabase(path))
        return SongFileVersion10;
    try {
        DbConnection db;
        // Read-write where the file allows it, so that a journal left behind
        // by a crash is rolled back instead of making the file look bad.
        try {
            db.Open(path, DbConnection::ReadWrite);
        } catch (const DbError&) {
            db.Open(path, DbConnection::ReadOnly);
        }
        return SongFileVersion(db);
    } catch (const DbError&) {
    }
    return NoSongFileVersion;
}

float SongFileVersion(DbConnection& db) {
    try {
        DbTable songs(db, SongFileLayout::SongTable(), DbTable::StoredOrder);
        if (songs.FieldCount() <= SongFileLayout::VersionMarker || !songs.MoveFirst())
            return NoSongFileVersion;
        const QVariant marker = songs.Field(SongFileLayout::VersionMarker);
        // The marker column is numeric; a text in it is no marker.
        if (marker.typeId() != QMetaType::LongLong && marker.typeId() != QMetaType::Double)
            return NoSongFileVersion;
        if (marker.toDouble() == 0.0)
            return SongFileVersion10;
        if (marker.toDouble() == 1.0)
            return SongFileVersion15;
    } catch (const DbError&) {
    }
    return NoSongFileVersion;
}

bool ClearSongFileAttributes(const QString& path, QString* error) {
    if (!makeOwnerWritable(path, error))
        return false;
    return makeOwnerWritable(clsCategories::CategoryFileOf(path), error);
}

void RegisterSongFileConnection(SongFileConnectionHolder* holder) {
    if (std::find(holders().begin(), holders().end(), holder) == holders().end())
        holders().push_back(holder);
}

void UnregisterSongFileConnection(SongFileConnectionHolder* holder) {
    std::erase(holders(), holder);
}

void CloseSongFileConnections() {
    const auto list = holders();
    for (SongFileConnectionHolder* holder : list) {
        try {
            holder->ReleaseSongFileConnection();
        } catch (const std::exception& error) {
            // A connection that fails to close (the song file layer throws
            // DbError and SQLite's exceptions, both standard ones) is as good
            // as closed here: the caller goes on with its own operation and
            // reports its own errors. The failure itself goes to the error
            // output.
            qWarning("Canticorama: a song file connection did not close: %s", error.what());
        }
    }
}

bool CategoryMatches(const QString& selected, const QString& song) {
    if (selected == QLatin1String("All songs") ||
        withoutLeadingBlanks(selected) == withoutLeadingBlanks(song))
        return true;
    if (ContainsColon(selected) || song.size() < selected.size())
        return false;
    const qsizetype n = selected.size();
    if (song.startsWith(QLatin1Char(' ')))
        return withoutLeadingBlanks(song.left(n + 1)) == selected;
    return song.left(n) == selected;
}

int SelectListEntry(const QStringList& titles, const QStringList& numbers, const QString& text,
                    int current) {
    if (text.isEmpty())
        return current;
    // Both searches run from the first entry, so a sorted list finds the
    // first title that begins with the text.
    int found;
    if (isNumeric(text))
        found = firstMatch(numbers, [&](const QString& entry) {
            return entry.compare(text, Qt::CaseInsensitive) == 0;
        });
    else
        found = firstMatch(titles, [&](const QString& entry) {
            return entry.startsWith(text, Qt::CaseInsensitive);
        });
    if (found < 0 || found >= titles.size())
        return current;
    return found;
}

double RecordIdValue(const QVariant& id) {
    if (!id.isValid() || id.isNull())
        return 0.0;
    if (id.typeId() == QMetaType::LongLong || id.typeId() == QMetaType::Int ||
        id.typeId() == QMetaType::Double)
        return id.toDouble();
    return SettingsFileReader::NumberAtStart(id.toString());
}

bool SameRecordId(const QVariant& a, const QVariant& b) {
    return RecordIdValue(a) == RecordIdValue(b);
}

namespace {
QString& currentSongFile() {
    static QString path;
    return path;
}
} // namespace

QString CurrentSongFileName() {
    return currentSongFile();
}

void SetCurrentSongFileName(const QString& path) {
    currentSongFile() = path;
}
