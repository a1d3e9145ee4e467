#pragma once

#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QMap>
#include <QTest>

// The fields an import should have set, by number.
using SongFields = QMap<int, QString>;
Q_DECLARE_METATYPE(SongFields)

// Every expected field set to its text, and no other field set: an import
// leaves the rest of the new song as New Song made it.
inline void CompareSongFields(const SongRecord& song, const SongFields& expected) {
    for (int field = 0; field < SongFileLayout::FieldCount; ++field) {
        if (expected.contains(field)) {
            QVERIFY2(song.Changed(field), qPrintable(QStringLiteral("field %1 unset").arg(field)));
            QCOMPARE(song.Text(field), expected[field]);
        } else {
            QVERIFY2(
                !song.Changed(field),
                qPrintable(QStringLiteral("field %1 set to %2").arg(field).arg(song.Text(field))));
        }
    }
}
