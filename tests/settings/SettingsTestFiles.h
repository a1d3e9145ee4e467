/*
 * Reads and writes whole files for tests, and can cap how large a written file may grow, so that a
 * write can be made to fail.
 */
#pragma once

// Small file helpers shared by the settings tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList LinesOf(const QString& path) {
    QString text = QString::fromUtf8(ReadAll(path));
    // The last newline is cut first, so "a\nb\n" gives two lines and not a third empty one.
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

// Limits the size of the files this process writes while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // With the signal ignored, a write past the limit returns an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        // Only the soft limit drops, so the destructor can raise it again.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

void WriteLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((lines.join("\r\n") + "\r\n").toUtf8());
}

} // namespace
