#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// A program of the test's own standing in for a desktop program the code
// starts by name (xdg-email, say): it records the arguments it was started
// with, and is first on PATH while the object lives.
class ProgramOnPath {
public:
    // then: shell lines it runs after recording (say "exit 3").
    explicit ProgramOnPath(const QString& name, const QString& then = {});
    ~ProgramOnPath();
    // The program was written and PATH leads to it.
    bool IsReady() const { return m_ready; }
    // PATH as it was; the program stays where it is.
    void RestorePath();
    // It has run: the arguments file is there, whole (written aside and
    // renamed into place).
    bool Ran() const;
    // The arguments of its run; empty before it ran.
    QList<QByteArray> Arguments() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    bool m_pathChanged = false;
    bool m_ready = false;
};
