#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A part of the program kept in a module of its own ("canticorama-<name>.so")
// and loaded the first time it is needed, so that the libraries only it uses
// (poppler for PDF pages) are not loaded with the program at every start.
// The module is looked for beside the running program (a build's bin/
// folder) and then in the installed library folder beside its bin/ folder.
// A module once loaded stays for the rest of the run.
class ProgramModule {
public:
    // The function of that name in the module, or nullptr with *error
    // saying which module could not be loaded or lacks the function.
    static QFunctionPointer Function(const QString& module, const char* name,
                                     QString* error = nullptr);
    // The module's file name ("canticorama-pdf.so") and the paths it is
    // looked for at, in that order, for a program in binDir.
    static QString FileName(const QString& module);
    static QStringList Candidates(const QString& module, const QString& binDir);
};
