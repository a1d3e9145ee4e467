#include "tests/fuzz/FuzzHome.h"

#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

FuzzHome& FuzzHome::Instance() {
    static FuzzHome home;
    return home;
}

FuzzHome::FuzzHome() {
    if (!m_dir.isValid()) {
        std::fprintf(stderr, "Can't make a temporary program folder.\n");
        std::abort();
    }
    qputenv("CANTICORAMA_HOME", QFile::encodeName(m_dir.path()));
    const QString runtime = m_dir.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    Services::SetPrompter(&m_prompter);
}

void FuzzHome::Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Can't write the input to %s.\n", qPrintable(path));
        std::abort();
    }
}

QByteArray FuzzHome::Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FuzzHome::Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void FuzzHome::Require(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "Fuzz check failed: %s\n", what);
    std::abort();
}
