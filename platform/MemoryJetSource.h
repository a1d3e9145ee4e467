#pragma once

#include "platform/JetSource.h"

#include <QMap>

// A Jet database held in memory: the stand-in the tests, benchmarks and fuzz
// seeds build table by table.
class MemoryJetSource : public JetSource {
public:
    struct Table {
        QStringList fields;
        QStringList indexes;
        QList<QVariantList> rows;
    };

    void AddTable(const QString& name, const QStringList& fields, const QStringList& indexes = {});
    // A row of values in field order; missing trailing values read as null.
    void AddRow(const QString& table, const QVariantList& values);
    // Makes Rows() of table fail, as a damaged table does.
    void BreakTable(const QString& table);

    QStringList Tables() const override;
    std::optional<QStringList> Fields(const QString& table) const override;
    QStringList Indexes(const QString& table) const override;
    std::optional<QList<QVariantList>> Rows(const QString& table) const override;

private:
    QMap<QString, Table> m_tables;
    QStringList m_order;
    QStringList m_broken;
};
