#include "tests/support/RecordingLauncher.h"

#include "platform/Services.h"

RecordingLauncher::RecordingLauncher() {
    Services::SetLauncher(this);
}

RecordingLauncher::~RecordingLauncher() {
    Services::SetLauncher(nullptr);
}

bool RecordingLauncher::OpenFile(const QString& path) {
    opened << path;
    return works;
}

bool RecordingLauncher::StartProgram(const QString& program, const QStringList& arguments,
                                     const QString& folder) {
    started << program;
    startedArguments << arguments;
    folders << folder;
    return works;
}
