#include "utilities/jetread/JetReadReply.h"

#include "platform/JetReply.h"
#include "platform/JetSource.h"

bool JetReadReply::Write(const JetSource& source, const std::optional<QString>& table,
                         const Put& put) {
    if (!table)
        return put(JetReply::Catalogue(source));
    const std::optional<QStringList> fields = source.Fields(*table);
    const std::optional<QList<QVariantList>> rows = fields ? source.Rows(*table) : std::nullopt;
    if (!rows)
        return put(JetReply::Unreadable());
    bool written = put(JetReply::RowsStart(int(fields->size())));
    for (const QVariantList& row : *rows)
        written = written && put(JetReply::Row(row));
    return written && put(JetReply::RowsEnd());
}
