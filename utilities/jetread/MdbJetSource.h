#pragma once

#include "platform/JetSource.h"

#include <QByteArray>

#include <memory>

// A Jet database file read through libmdb (mdbtools).
class MdbJetSource : public JetSource {
public:
    ~MdbJetSource() override;
    MdbJetSource(const MdbJetSource&) = delete;
    MdbJetSource& operator=(const MdbJetSource&) = delete;

    // nullptr when the file is missing or is not a Jet database.
    static std::unique_ptr<MdbJetSource> OpenFile(const QString& path);
    // The database in bytes (kept by the source for its life), for the fuzz target.
    static std::unique_ptr<MdbJetSource> OpenBytes(const QByteArray& bytes);

    QStringList Tables() const override;
    std::optional<QStringList> Fields(const QString& table) const override;
    QStringList Indexes(const QString& table) const override;
    std::optional<QList<QVariantList>> Rows(const QString& table) const override;

private:
    // libmdb's handle (an unnamed struct there, so not declared here) and
    // the bytes it reads when opened on bytes.
    struct Database;
    explicit MdbJetSource(std::unique_ptr<Database> database);
    std::unique_ptr<Database> m_db;
};
