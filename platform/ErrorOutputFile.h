#pragma once

#include <QString>
#include <QtGlobal>

// The file a launched program writes its error output to: a file without a
// name (nothing to remove afterwards, gone with the last process holding it),
// in the temporary folder where it can be made there, else in memory. A
// program, and what it starts in its turn, may write there for as long as it
// runs: the space before the last KeptBytes is given back as it goes (the
// file keeps its length, the bytes before the end read as nothing), so a
// program that writes without end costs no more than its last words.
class ErrorOutputFile {
public:
    static constexpr qint64 KeptBytes = 64 * 1024;

    ErrorOutputFile();
    ~ErrorOutputFile();
    ErrorOutputFile(const ErrorOutputFile&) = delete;
    ErrorOutputFile& operator=(const ErrorOutputFile&) = delete;

    // -1 when no such file could be had.
    int Fd() const { return m_fd; }
    // Gives back the space before the last KeptBytes.
    void Trim();
    // The end of what was written, at most bytes of it.
    QString Tail(qint64 bytes) const;
    // The bytes the file holds on its disk or in memory.
    qint64 Held() const;

private:
    int m_fd = -1;
};
