#include "tests/support/ProgramOnPath.h"

#include <QFile>
#include <QFileInfo>

namespace {
QString ArgumentsFile(const QTemporaryDir& dir) {
    return dir.filePath(QStringLiteral("arguments"));
}
} // namespace

ProgramOnPath::ProgramOnPath(const QString& name, const QString& then) {
    if (!m_dir.isValid())
        return;
    // Each argument ended by a NUL, so blanks and line breaks come back as
    // they were given.
    const QString out = ArgumentsFile(m_dir);
    QFile script(m_dir.filePath(name));
    if (!script.open(QIODevice::WriteOnly))
        return;
    script.write(
        (QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
             .arg(out) +
         then + QLatin1Char('\n'))
            .toUtf8());
    script.close();
    if (!script.setPermissions(script.permissions() | QFileDevice::ExeOwner))
        return;
    m_path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    m_pathChanged = true;
    m_ready = true;
}

ProgramOnPath::~ProgramOnPath() {
    RestorePath();
}

void ProgramOnPath::RestorePath() {
    if (m_pathChanged)
        qputenv("PATH", m_path);
    m_pathChanged = false;
}

bool ProgramOnPath::Ran() const {
    return QFileInfo::exists(ArgumentsFile(m_dir));
}

QList<QByteArray> ProgramOnPath::Arguments() const {
    QFile written(ArgumentsFile(m_dir));
    if (!written.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> arguments = written.readAll().split('\0');
    arguments.removeLast();
    return arguments;
}
