/*
 * Points the process environment at a temporary folder, optionally seeds that folder, and puts the
 * previous home back on destruction.
 */
#include "tests/support/TestHome.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QTest>

TestHome::TestHome(bool seed) {
    m_oldHome = qgetenv("CANTICORAMA_HOME");
    qputenv("CANTICORAMA_HOME", m_dir.path().toUtf8());
    const QString runtime = m_dir.path() + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    // The XDG rules want the runtime folder open to its owner alone, mode 0700.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    if (seed) {
        QString error;
        if (!ProgramFolder::Seed(&error))
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    }
}

TestHome::~TestHome() {
    // Null means the variable was unset before, so it is removed, not left empty.
    if (m_oldHome.isNull())
        qunsetenv("CANTICORAMA_HOME");
    else
        qputenv("CANTICORAMA_HOME", m_oldHome);
}
