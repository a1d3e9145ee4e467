#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// Opens files and web pages with the desktop and starts other programs, always
// with argument lists, never through a shell. Every call says whether it worked.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool OpenUrl(const QUrl& url);
    virtual bool OpenFile(const QString& path);
    // Starts the program detached; the program is a path or a name on PATH.
    virtual bool StartProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder = {});
    // Whether a program of that name can be found on PATH (or the path exists).
    virtual bool ProgramAvailable(const QString& program);
};
