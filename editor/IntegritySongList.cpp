/*
 * Reads the "SONGS" table into two parallel lists, in which one index stands for the same song.
 * The rows are copied as pairs of title and ID, sorted by title and then written out with
 * neighbouring repeats dropped. A single unusable row fails the whole read, so a caller never gets
 * a partial list.
 */
#include "editor/IntegritySongList.h"

#include "editor/IntegrityTables.h"
#include "platform/JetSource.h"

#include <algorithm>

std::optional<IntegritySongList> IntegritySongList::Read(const JetSource& source) {
    const QString table = QStringLiteral("SONGS");
    const int titleField = IntegrityTables::FindFieldIndex(source, QStringLiteral("Title"), table);
    const int idField = IntegrityTables::FindFieldIndex(source, QStringLiteral("ID"), table);
    if (titleField < 0 || idField < 0 || !source.Indexes(table).contains(QStringLiteral("Title")))
        return std::nullopt;
    std::optional<QList<QVariantList>> rows = source.Rows(table);
    if (!rows)
        return std::nullopt;
    struct Row {
        QString title;
        QVariant id;
    };
    std::vector<Row> ordered;
    ordered.reserve(size_t(rows->size()));
    for (const QVariantList& row : *rows) {
        const QVariant title = row.value(titleField);
        const QVariant id = row.value(idField);
        // Only null values fail the read; an empty title is accepted.
        if (title.isNull() || id.isNull())
            return std::nullopt;
        ordered.push_back({title.toString(), id});
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const Row& a, const Row& b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    IntegritySongList list;
    list.titles.reserve(qsizetype(ordered.size()));
    list.ids.reserve(qsizetype(ordered.size()));
    QVariant previous;
    for (const Row& row : ordered) {
        // previous starts out null, which SameId never matches, so the first row is kept. Sorted
        // IDs 5, 5, 7, 5 are listed as 5, 7, 5.
        if (IntegrityTables::SameId(row.id, previous))
            continue;
        list.titles << row.title;
        list.ids << row.id.toString();
        previous = row.id;
    }
    return list;
}
