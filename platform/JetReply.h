#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class JetSource;

// What the Jet reader program (canticorama-jetread) hands back on its
// standard output: the catalogue of a database (its tables, each with its
// fields and indexes) or the rows of one table. The reader runs libmdb over
// a file from outside, so its reply is read as outside bytes too: a reply
// that is cut short, runs on, or holds more than a song database would, is
// no reply.
//
// A reply is "CJR1", its body, then "END1". Texts are a 32-bit little-endian
// byte count and that many UTF-8 bytes; a count of 0xFFFFFFFF is a null
// value (no bytes follow). The catalogue's body: a table count, then per
// table its name, its field count (0xFFFFFFFF when its definition cannot be
// read) and fields, its index count and indexes. The rows' body: one byte, 1
// when the table can be read; then its column count, and each row as the
// byte 1 followed by one value per column; the byte 0 ends the rows.
class JetReply {
public:
    struct Table {
        QString name;
        std::optional<QStringList> fields;
        QStringList indexes;
    };

    // The most a reply may hold: the bytes the caller takes in and the
    // values it makes of them, each value costing the caller far more than
    // its bytes. A song database is a small fraction of either.
    static constexpr qint64 MaxBytes = 128 * 1024 * 1024;
    static constexpr qint64 MaxValues = 2 * 1000 * 1000;

    // Writing, as the reader program does: the catalogue whole, the rows a
    // piece at a time so that a table is never held whole.
    static QByteArray Catalogue(const JetSource& source);
    static QByteArray RowsStart(int columns);
    static QByteArray Row(const QVariantList& values);
    static QByteArray RowsEnd();
    static QByteArray Unreadable();

    // Reading; nullopt for a reply that is not whole and well formed.
    static std::optional<QList<Table>> ReadCatalogue(const QByteArray& reply);
    // The rows of a readable table; an inner nullopt for a table that cannot be read.
    static std::optional<std::optional<QList<QVariantList>>> ReadRows(const QByteArray& reply);
};
