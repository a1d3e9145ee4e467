#include "songs/SongFileRecovery.h"

#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/OwnFiles.h"
#include "platform/RegularFileReader.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongFileMaintenance.h"
#include "songs/clsCategories.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVariant>
#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace {

using RecoveredRow = std::vector<QVariant>;
using RecoveredRows = std::map<qint64, RecoveredRow>;

// Row by row across a gap costs one lookup a rowid: a song file's rowids run
// to a few thousand, and a damaged page in a file of another kind must not
// keep the user waiting for ever.
constexpr qint64 kMostRowidsProbed = 200000;

QVariant RecoveryValue(const SQLite::Column& column) {
    switch (column.getType()) {
    case SQLITE_INTEGER:
        return QVariant(qint64(column.getInt64()));
    case SQLITE_FLOAT:
        return QVariant(column.getDouble());
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(column.getText()));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(column.getBlob()), column.getBytes()));
    default:
        return QVariant();
    }
}

struct RecoveryScanEnd {
    // The last rowid read, or nullopt for none.
    std::optional<qint64> Last;
    // Stopped by a damaged page, not by the end of the rows.
    bool Damaged = false;
};

// Reads rows of the statement (rowid first, then the fields) into rows until
// they end or a damaged page stops it.
RecoveryScanEnd RecoveryScan(SQLite::Statement& statement, RecoveredRows& rows) {
    RecoveryScanEnd end;
    try {
        while (statement.executeStep()) {
            const qint64 rowid = statement.getColumn(0).getInt64();
            RecoveredRow row;
            for (int i = 1; i < statement.getColumnCount(); ++i)
                row.push_back(RecoveryValue(statement.getColumn(i)));
            rows.emplace(rowid, std::move(row));
            end.Last = rowid;
        }
    } catch (const SQLite::Exception&) {
        end.Damaged = true;
    }
    return end;
}

RecoveredRows RecoverTable(SQLite::Database& db, const QString& table) {
    RecoveredRows rows;
    const std::string from =
        ("SELECT rowid, * FROM " + DbConnection::QuoteName(table)).toStdString();
    try {
        SQLite::Statement forward(db, from + " ORDER BY rowid");
        const RecoveryScanEnd low = RecoveryScan(forward, rows);
        if (!low.Damaged)
            return rows;
        SQLite::Statement backward(db, from + " ORDER BY rowid DESC");
        RecoveredRows tail;
        RecoveryScan(backward, tail);
        // Between where the two scans stopped lie the damaged pages: from
        // each rowid past them, read on as far as the file lets.
        qint64 next = low.Last ? *low.Last + 1 : 1;
        const qint64 end = tail.empty() ? next + kMostRowidsProbed : tail.begin()->first;
        rows.insert(tail.begin(), tail.end());
        SQLite::Statement onward(db, from + " WHERE rowid >= ? ORDER BY rowid");
        for (qint64 probes = 0; next < end && probes < kMostRowidsProbed; ++probes) {
            onward.tryReset();
            onward.bind(1, static_cast<int64_t>(next));
            const RecoveryScanEnd read = RecoveryScan(onward, rows);
            if (!read.Damaged)
                break;
            next = read.Last ? *read.Last + 1 : next + 1;
        }
    } catch (const SQLite::Exception&) {
        // The table itself cannot be found: nothing of it comes back.
    }
    return rows;
}

void WriteRecoveredRows(SQLite::Database& db, const QString& table, int fields,
                        const RecoveredRows& rows) {
    QString sql = QStringLiteral("INSERT INTO ") + DbConnection::QuoteName(table) +
                  QStringLiteral(" VALUES (");
    for (int i = 0; i < fields; ++i)
        sql += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    sql += QLatin1Char(')');
    SQLite::Statement insert(db, sql.toStdString());
    for (const auto& [rowid, row] : rows) {
        insert.reset();
        insert.clearBindings();
        for (int i = 0; i < fields && i < int(row.size()); ++i) {
            const QVariant& value = row[size_t(i)];
            switch (value.typeId()) {
            case QMetaType::LongLong:
                insert.bind(i + 1, static_cast<int64_t>(value.toLongLong()));
                break;
            case QMetaType::Double:
                insert.bind(i + 1, value.toDouble());
                break;
            case QMetaType::QString:
                insert.bind(i + 1, value.toString().toStdString());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                insert.bind(i + 1, bytes.constData(), int(bytes.size()));
                break;
            }
            default:
                break;
            }
        }
        insert.exec();
    }
}

// The damaged file, opened so that nothing is written to it: no lock, no
// journal rolled back.
std::unique_ptr<SQLite::Database> OpenUntouched(const QString& path) {
    const QString uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?immutable=1");
    auto db = std::make_unique<SQLite::Database>(uri.toStdString(),
                                                 SQLite::OPEN_READONLY | SQLITE_OPEN_URI);
    // Else a file shorter than its header says (cut off by a full disk or
    // a copy that stopped) is refused whole: with it SQLite reads the pages
    // the file still has. Nothing is written on this connection.
    db->exec("PRAGMA writable_schema = ON");
    return db;
}

} // namespace

QString SongFileRecovery::RecoveredName(const QString& damaged) {
    const QFileInfo info(damaged);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral(".mdb")
                                                   : QString(QLatin1Char('.') + info.suffix());
    // A name whose song file and category file are both free: a category
    // file of that name is a user's, which the recovered file's must not
    // take.
    const auto taken = [](const QString& songFile) {
        const QFileInfo song(songFile);
        const QFileInfo categories(song.absolutePath() + QLatin1Char('/') +
                                   song.completeBaseName() + QStringLiteral(".cat"));
        return song.exists() || song.isSymLink() || categories.exists() || categories.isSymLink();
    };
    QString name = stem + QStringLiteral(" recovered") + suffix;
    for (int n = 2; taken(name); ++n)
        name = stem + QStringLiteral(" recovered %1").arg(n) + suffix;
    return name;
}

SongFileRecovery::Result SongFileRecovery::Recover(const QString& damaged) {
    Result result;
    RecoveredRows songs, usage;
    std::optional<double> tracking;
    // SQLite would wait on a FIFO for good: only a regular file is read.
    RegularFileReader kind(damaged);
    if (!kind.Open(RegularFileReader::AnySize)) {
        result.Problem = kind.ErrorString();
        return result;
    }
    kind.Close();
    try {
        std::unique_ptr<SQLite::Database> source = OpenUntouched(damaged);
        songs = RecoverTable(*source, SongFileLayout::SongTable());
        usage = RecoverTable(*source, SongFileLayout::UsageTable());
        const RecoveredRows ids = RecoverTable(*source, SongFileLayout::TrackingTable());
        if (!ids.empty() && !ids.begin()->second.empty())
            tracking = RecordIdValue(ids.begin()->second.front());
    } catch (const SQLite::Exception& e) {
        result.Problem = QString::fromUtf8(e.what());
        return result;
    }
    if (songs.empty()) {
        result.Problem = QStringLiteral("No song could be read from the file.");
        return result;
    }

    const QString target = RecoveredName(damaged);
    const QString scratch = OwnFiles::MakeScratch(target);
    if (scratch.isEmpty()) {
        result.Problem = QStringLiteral("No new file can be made beside the song file.");
        return result;
    }
    try {
        SongFileLayout::CreateEmpty(scratch, SongFileLayout::Version15);
        SQLite::Database db(scratch.toStdString(), SQLite::OPEN_READWRITE);
        db.setBusyTimeout(DbConnection::BusyTimeoutMs);
        SQLite::Transaction transaction(db);
        const auto fieldsOf = [&db](const QString& table) {
            SQLite::Statement columns(
                db, ("SELECT * FROM " + DbConnection::QuoteName(table) + " LIMIT 0").toStdString());
            return columns.getColumnCount();
        };
        WriteRecoveredRows(db, SongFileLayout::SongTable(), fieldsOf(SongFileLayout::SongTable()),
                           songs);
        WriteRecoveredRows(db, SongFileLayout::UsageTable(), fieldsOf(SongFileLayout::UsageTable()),
                           usage);
        // New songs must never get an ID a recovered one holds.
        double largest = tracking.value_or(0);
        for (const auto& [rowid, row] : songs)
            if (int(row.size()) > SongFileLayout::RecordId)
                largest = std::max(largest, RecordIdValue(row[SongFileLayout::RecordId]));
        SQLite::Statement track(
            db, ("UPDATE " + DbConnection::QuoteName(SongFileLayout::TrackingTable()) + " SET " +
                 DbConnection::QuoteName(QStringLiteral("Last record ID")) + " = ?")
                    .toStdString());
        track.bind(1, QStringLiteral(" %1").arg(qint64(std::floor(largest))).toStdString());
        track.exec();
        transaction.commit();
    } catch (const std::exception& e) {
        OwnFiles::Remove(scratch);
        result.Problem = QString::fromUtf8(e.what());
        return result;
    }
    // The song file checks, before the file takes its name.
    int code = 0;
    QString problem;
    if (SongFileVersion(scratch) != SongFileVersion15 ||
        !SongFileMaintenance::Check(scratch, &code, &problem)) {
        OwnFiles::Remove(scratch);
        result.Problem =
            problem.isEmpty() ? QStringLiteral("The recovered file is no song file.") : problem;
        return result;
    }
    QFile::setPermissions(scratch, QFile::permissions(damaged) | QFileDevice::WriteOwner);
    // Never over a file that took the name since it was chosen.
    if (!OwnFiles::PlaceNew(scratch, target)) {
        OwnFiles::Remove(scratch);
        result.Problem = QStringLiteral("The recovered file could not be named %1.").arg(target);
        return result;
    }
    // Its categories, from the damaged file's category file.
    const QString categories = QFileInfo(damaged).absolutePath() + QLatin1Char('/') +
                               QFileInfo(damaged).completeBaseName() + QStringLiteral(".cat");
    if (QFileInfo::exists(categories)) {
        const QString copied = QFileInfo(target).absolutePath() + QLatin1Char('/') +
                               QFileInfo(target).completeBaseName() + QStringLiteral(".cat");
        // The name was chosen with its category file's free: nothing of the
        // user's stands there to be replaced.
        RegularFileReader in(categories);
        QString writeError;
        if (!in.Open(clsCategories::MaxFileBytes) || !in.CopyTo(copied, &writeError))
            result.CategoryProblem =
                in.State() == RegularFileReader::Status::Open ? writeError : in.ErrorString();
    }
    result.RecoveredFile = target;
    result.Songs = int(songs.size());
    result.UsageRecords = int(usage.size());
    return result;
}
