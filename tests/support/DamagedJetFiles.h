#pragma once

#include <QString>
#include <QTest>

// The damaged Jet files that fuzzing found, kept in the guarded Jet fuzz
// target's corpus: libmdb reads out of bounds on the first, takes memory
// without end or loops for ever on the others, and each took down the
// program that read it. A test that includes this names the folder in
// CANTICORAMA_DAMAGED_JET_DIR (tests/CMakeLists.txt).
namespace DamagedJetFiles {
inline QString Path(const QString& name) {
    return QStringLiteral(CANTICORAMA_DAMAGED_JET_DIR "/") + name;
}

// The column "name" and a row for each file.
inline void AddRows() {
    QTest::addColumn<QString>("name");
    QTest::newRow("catalogue out of bounds") << "catalogue-out-of-bounds.mdb";
    for (int i = 1; i <= 5; ++i)
        QTest::addRow("memory or time %d", i) << QStringLiteral("memory-or-time-%1.mdb").arg(i);
}
} // namespace DamagedJetFiles
