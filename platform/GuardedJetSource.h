#pragma once

#include "platform/JetReply.h"
#include "platform/JetSource.h"

#include <functional>

// A Jet database file read by the Jet reader program in a process of its own
// (JetReaderProcess), never by libmdb in this one: the catalogue when the
// file is opened, each table's rows when they are asked for. A damaged file
// costs a failed read, not the program and the edits it holds. Each read is
// waited for in the pacer's wait, so a step that reads paints its windows
// meanwhile and the operator's input waits its turn.
class GuardedJetSource : public JetSource {
public:
    // The reader's reply to its arguments (the file's path, then the table
    // whose rows are asked for); nullopt when there is none. Tests and fuzz
    // targets hand replies in without a process.
    using Reader = std::function<std::optional<QByteArray>(const QStringList& arguments)>;

    // nullptr when the file is missing, is not a Jet database or its
    // catalogue cannot be read; with no reader, the reader program reads it.
    static std::unique_ptr<GuardedJetSource> OpenFile(const QString& path, Reader reader = {});

    QStringList Tables() const override;
    std::optional<QStringList> Fields(const QString& table) const override;
    QStringList Indexes(const QString& table) const override;
    std::optional<QList<QVariantList>> Rows(const QString& table) const override;

private:
    GuardedJetSource(const QString& path, Reader reader, QList<JetReply::Table> tables);
    const JetReply::Table* Find(const QString& table) const;

    QString m_path;
    Reader m_reader;
    QList<JetReply::Table> m_tables;
    // Set once a read has failed: a file that made the reader run over its
    // limits once is not given it again, so a caller asking table by table
    // waits for the limit once.
    mutable bool m_failed = false;
};
