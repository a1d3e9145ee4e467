#include "editor/IntegrityTables.h"

#include "platform/JetSource.h"

int IntegrityTables::FindFieldIndex(const JetSource& source, const QString& field,
                                    const QString& table) {
    const std::optional<QStringList> fields = source.Fields(table);
    if (!fields)
        return -1;
    return int(fields->indexOf(field));
}

bool IntegrityTables::SameId(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return false;
    const QString ta = a.toString().trimmed();
    const QString tb = b.toString().trimmed();
    bool okA = false;
    bool okB = false;
    const double na = ta.toDouble(&okA);
    const double nb = tb.toDouble(&okB);
    if (okA && okB)
        return na == nb;
    return ta == tb;
}

QString IntegrityTables::Text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}
