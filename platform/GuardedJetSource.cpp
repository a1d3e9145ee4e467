#include "platform/GuardedJetSource.h"

#include "platform/JetReaderProcess.h"

#include <QFileInfo>

GuardedJetSource::GuardedJetSource(const QString& path, Reader reader,
                                   QList<JetReply::Table> tables)
    : m_path(path), m_reader(std::move(reader)), m_tables(std::move(tables)) {}

std::unique_ptr<GuardedJetSource> GuardedJetSource::OpenFile(const QString& path, Reader reader) {
    if (!reader) {
        if (!QFileInfo(path).isFile())
            return nullptr;
        reader = [](const QStringList& arguments) { return JetReaderProcess::Run(arguments); };
    }
    const std::optional<QByteArray> reply = reader({path});
    if (!reply)
        return nullptr;
    std::optional<QList<JetReply::Table>> tables = JetReply::ReadCatalogue(*reply);
    if (!tables)
        return nullptr;
    return std::unique_ptr<GuardedJetSource>(
        new GuardedJetSource(path, std::move(reader), std::move(*tables)));
}

const JetReply::Table* GuardedJetSource::Find(const QString& table) const {
    for (const JetReply::Table& t : m_tables)
        if (t.name == table)
            return &t;
    return nullptr;
}

QStringList GuardedJetSource::Tables() const {
    QStringList names;
    for (const JetReply::Table& t : m_tables)
        names << t.name;
    return names;
}

std::optional<QStringList> GuardedJetSource::Fields(const QString& table) const {
    const JetReply::Table* t = Find(table);
    return t ? t->fields : std::nullopt;
}

QStringList GuardedJetSource::Indexes(const QString& table) const {
    const JetReply::Table* t = Find(table);
    return t ? t->indexes : QStringList();
}

std::optional<QList<QVariantList>> GuardedJetSource::Rows(const QString& table) const {
    // A table without a definition has no rows to read.
    const std::optional<QStringList> fields = Fields(table);
    if (!fields || m_failed)
        return std::nullopt;
    const std::optional<QByteArray> reply = m_reader({m_path, table});
    std::optional<std::optional<QList<QVariantList>>> rows;
    if (reply)
        rows = JetReply::ReadRows(*reply);
    if (!rows) {
        m_failed = true;
        return std::nullopt;
    }
    // The file may have changed since its catalogue was read: rows that do
    // not fit the fields are not the table's.
    if (*rows) {
        for (const QVariantList& row : **rows)
            if (row.size() != fields->size())
                return std::nullopt;
    }
    return *rows;
}
