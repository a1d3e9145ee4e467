#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// A read-only view of a Jet (.mdb) database that another program owns: its
// tables, each table's fields in stored order, the names of its indexes and
// its rows in table order. Values are text (numbers as their digits, dates
// and times as "2026-12-14 10:30:00", a short date as "2026-12-14"); a
// value the row does not hold is a null QVariant. Orders other than the
// table's own are sorted by the caller, which keeps the readers simple and
// the same for the real file and the in-memory stand-in of the tests.
class JetSource {
public:
    virtual ~JetSource() = default;

    virtual QStringList Tables() const = 0;
    // The fields of table in stored order; nullopt when there is no such table.
    virtual std::optional<QStringList> Fields(const QString& table) const = 0;
    // The index names of table; empty for a missing table.
    virtual QStringList Indexes(const QString& table) const = 0;
    // Every row of table in table order, one value per field; nullopt when
    // the table is missing or cannot be read.
    virtual std::optional<QList<QVariantList>> Rows(const QString& table) const = 0;

    // Opens the database at path with the installed opener (the Jet reader
    // program, GuardedJetSource, unless a test installed its own); nullptr
    // when it cannot be opened.
    static std::unique_ptr<JetSource> Open(const QString& path);
    using Opener = std::function<std::unique_ptr<JetSource>(const QString& path)>;
    // Tests install an opener for their length and put back the reader with {}.
    static void SetOpener(Opener opener);
};
