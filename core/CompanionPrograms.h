#pragma once

#include <QString>

class QWidget;

// The companion programs canticorama-merge and canticorama-convert, found
// beside the running executable ("present" means present there), unless a
// test points elsewhere.
QString ProgramsFolder();
void SetProgramsFolder(const QString& folder);
QString MergeProgram();
QString ConvertProgram();

// Starts the convert program on one song file, the path passed as one
// argument whatever it holds; "Convert error!" when it cannot be started.
// An empty path starts it with no file. Returns whether it started.
bool StartConvertProgram(const QString& songFilePath = {});
