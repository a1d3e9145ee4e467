#include "platform/MemoryJetSource.h"

void MemoryJetSource::AddTable(const QString& name, const QStringList& fields,
                               const QStringList& indexes) {
    if (!m_tables.contains(name))
        m_order << name;
    m_tables[name] = Table{fields, indexes, {}};
}

void MemoryJetSource::AddRow(const QString& table, const QVariantList& values) {
    Table& t = m_tables[table];
    QVariantList row = values.mid(0, t.fields.size());
    while (row.size() < t.fields.size())
        row << QVariant();
    t.rows << row;
}

void MemoryJetSource::BreakTable(const QString& table) {
    m_broken << table;
}

QStringList MemoryJetSource::Tables() const {
    return m_order;
}

std::optional<QStringList> MemoryJetSource::Fields(const QString& table) const {
    auto it = m_tables.find(table);
    if (it == m_tables.end())
        return std::nullopt;
    return it->fields;
}

QStringList MemoryJetSource::Indexes(const QString& table) const {
    return m_tables.value(table).indexes;
}

std::optional<QList<QVariantList>> MemoryJetSource::Rows(const QString& table) const {
    auto it = m_tables.find(table);
    if (it == m_tables.end() || m_broken.contains(table))
        return std::nullopt;
    return it->rows;
}
