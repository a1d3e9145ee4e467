/*
 * Keeps one song in memory between a cursor row and its writing back. Values and change marks are
 * held apart: Read fills only the values, SetField sets both, and Store goes by the marks alone
 * and leaves them set. CutForShowing works on a copy, so the record it is called on keeps its full
 * text.
 */
#include "songs/SongRecord.h"

#include "platform/DbError.h"
#include "platform/DbTable.h"

#include <algorithm>

namespace {
void checkField(int field) {
    if (field < 0 || field >= SongFileLayout::FieldCount)
        throw DbError(QStringLiteral("A song record has no field %1.").arg(field));
}
} // namespace

SongRecord SongRecord::Read(const DbTable& songs) {
    SongRecord record;
    const QVariantList values = songs.Values();
    // Filled directly and not through SetField, so a record just read has no changed field.
    for (int i = 0; i < SongFileLayout::FieldCount && i < values.size(); ++i)
        record.m_fields[std::size_t(i)] = values[i];
    return record;
}

QVariant SongRecord::Field(int field) const {
    checkField(field);
    return m_fields[std::size_t(field)];
}

QString SongRecord::Text(int field) const {
    const QVariant v = Field(field);
    return v.isValid() ? v.toString() : QString();
}

void SongRecord::SetField(int field, const QVariant& value) {
    checkField(field);
    m_fields[std::size_t(field)] = value;
    m_changed.set(std::size_t(field));
}

SongRecord SongRecord::CutForShowing(qsizetype length) const {
    SongRecord shown = *this;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QVariant& value = m_fields[i];
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString text = value.toString();
        if (text.size() <= length)
            continue;
        qsizetype n = std::max<qsizetype>(length, 0);
        // Lengths count UTF-16 units. With length 4, "abc" followed by an emoji (two units) would
        // end in half a pair, so n drops to 3 and "abc" is shown.
        if (n > 0 && text[n - 1].isHighSurrogate())
            --n;
        shown.m_fields[i] = text.left(n);
        shown.m_cut.set(i);
    }
    return shown;
}

bool SongRecord::Cut(int field) const {
    checkField(field);
    return m_cut.test(std::size_t(field));
}

bool SongRecord::Changed(int field) const {
    checkField(field);
    return m_changed.test(std::size_t(field));
}

void SongRecord::Store(DbTable& songs) const {
    for (int i = 0; i < SongFileLayout::FieldCount; ++i) {
        if (!m_changed.test(std::size_t(i)))
            continue;
        // Tested only for changed fields: a 38-field table takes a record unless field 38 was set,
        // which throws.
        if (i >= songs.FieldCount())
            throw DbError(QStringLiteral("The song file has no field %1 (\"%2\").")
                              .arg(i)
                              .arg(SongFileLayout::FieldName(i)));
        songs.SetField(i, m_fields[std::size_t(i)]);
    }
}

void SongRecord::SplitSongNumber(const QString& field, QString* hymnal, QString* ccli) {
    const qsizetype colon = field.indexOf(QLatin1Char(':'));
    // Later colons stay in the second part: "12:345:6" gives "12" and "345:6".
    if (colon < 0) {
        *hymnal = field;
        ccli->clear();
        return;
    }
    *hymnal = field.left(colon);
    *ccli = field.mid(colon + 1);
}

// No colon is written for an empty ccli, so "12:" split and joined again becomes "12".
QString SongRecord::JoinSongNumber(const QString& hymnal, const QString& ccli) {
    return ccli.isEmpty() ? hymnal : hymnal + QLatin1Char(':') + ccli;
}
