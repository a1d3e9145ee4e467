/*
 * Builds the preview of one song by reading two tables whole and scanning them for its ID. Text
 * finds the column positions first, then takes the header from "SONGS MISC" and appends the
 * matching "LYRICS" rows. The title comes from the caller and is not checked against the database.
 */
#include "editor/IntegrityPreview.h"

#include "editor/IntegrityTables.h"
#include "platform/JetSource.h"

#include <algorithm>

QString IntegrityPreview::Text(const JetSource& source, const QString& title, const QString& id) {
    const QString misc = QStringLiteral("SONGS MISC");
    const QString lyrics = QStringLiteral("LYRICS");
    const int author = IntegrityTables::FindFieldIndex(source, QStringLiteral("Author"), misc);
    const int copyright =
        IntegrityTables::FindFieldIndex(source, QStringLiteral("Copyright"), misc);
    const int miscId = IntegrityTables::FindFieldIndex(source, QStringLiteral("ID"), misc);
    const int text = IntegrityTables::FindFieldIndex(source, QStringLiteral("Lyrics"), lyrics);
    const int code = IntegrityTables::FindFieldIndex(source, QStringLiteral("CV"), lyrics);
    const int lyricId = IntegrityTables::FindFieldIndex(source, QStringLiteral("ID"), lyrics);
    // FindFieldIndex gives -1 for a missing table as well as a missing field, so this test covers
    // both.
    if (author < 0 || copyright < 0 || miscId < 0 || text < 0 || code < 0 || lyricId < 0 ||
        !source.Indexes(lyrics).contains(QStringLiteral("ID")))
        return {};
    const std::optional<QList<QVariantList>> miscRows = source.Rows(misc);
    if (!miscRows)
        return {};
    // The ID is parsed once here and reused for the rows of both tables; "12" matches a numeric 12
    // as well as the text " 12 ".
    const IntegrityTables::SameIdAs wanted{QVariant(id)};
    // The first matching row wins. A row too short to hold the ID yields a null value, which
    // matches nothing.
    const auto row = std::find_if(miscRows->begin(), miscRows->end(),
                                  [&](const QVariantList& r) { return wanted(r.value(miscId)); });
    if (row == miscRows->end())
        return {};
    const QString crlf = QStringLiteral("\r\n");
    QString preview =
        title + crlf + QStringLiteral("By: ") + IntegrityTables::Text(row->value(author)) + crlf +
        QStringLiteral("Copyright: ") + IntegrityTables::Text(row->value(copyright)) + crlf + crlf;
    // In the order of the index "ID" the rows of one song stand together in
    // table order, so the song's rows in table order are its rows in index order.
    const std::optional<QList<QVariantList>> lyricRows = source.Rows(lyrics);
    if (!lyricRows)
        return preview;
    for (const QVariantList& r : *lyricRows) {
        if (wanted(r.value(lyricId)))
            preview += IntegrityTables::Text(r.value(code)) + crlf +
                       IntegrityTables::Text(r.value(text)) + crlf + crlf;
    }
    return preview;
}
