/*
 * Gives the table readers their column lookup, ID comparison and conversion of nulls to text.
 * SameIdAs prepares one wanted ID for use against many cells, and SameId is the form for a single
 * pair.
 */
#include "editor/IntegrityTables.h"

#include "platform/JetSource.h"

int IntegrityTables::FindFieldIndex(const JetSource& source, const QString& field,
                                    const QString& table) {
    const std::optional<QStringList> fields = source.Fields(table);
    if (!fields)
        return -1;
    // The name must match in letter case too; indexOf gives -1 when it is absent.
    return int(fields->indexOf(field));
}

namespace {
bool IsNumberType(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}
} // namespace

IntegrityTables::SameIdAs::SameIdAs(const QVariant& id) : m_null(id.isNull()) {
    if (m_null)
        return;
    m_text = id.toString().trimmed();
    m_number = m_text.toDouble(&m_numeric);
}

bool IntegrityTables::SameIdAs::operator()(const QVariant& other) const {
    // A null equals nothing, not even another null.
    if (m_null || other.isNull())
        return false;
    // A numeric cell never matches an ID that is not a number.
    if (IsNumberType(other))
        return m_numeric && other.toDouble() == m_number;
    // Read in place: the rows of a large table are compared one by one.
    const QString text = other.toString();
    const QStringView trimmed = QStringView(text).trimmed();
    bool numeric = false;
    const double number = trimmed.toDouble(&numeric);
    // Two numeric texts compare by value, so "07" equals "7"; otherwise the trimmed texts must be
    // identical, letter case included.
    if (m_numeric && numeric)
        return number == m_number;
    return trimmed == m_text;
}

bool IntegrityTables::SameId(const QVariant& a, const QVariant& b) {
    return SameIdAs(a)(b);
}

QString IntegrityTables::Text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}
