#include "tests/support/RecordingLauncher.h"

#include "platform/Services.h"

#include <QTimer>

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

Launcher::Stop RecordingLauncher::Counted() const {
    return [stops = stops] { ++*stops; };
}

Launcher::Stop RecordingLauncher::StartWatched(const QString& program, const QStringList& arguments,
                                               Ended ended, const QString& folder) {
    started << program;
    startedArguments << arguments;
    folders << folder;
    if (!works)
        return {};
    QTimer::singleShot(0, [ended = std::move(ended), code = watchedExit, errors = watchedErrors] {
        if (ended)
            ended(code, errors);
    });
    return Counted();
}

Launcher::Stop RecordingLauncher::OpenFileWatched(const QString& path, Ended ended) {
    opened << path;
    if (!works)
        return {};
    openers << ended;
    if (openerExit)
        QTimer::singleShot(0,
                           [ended = std::move(ended), code = *openerExit, errors = openerErrors] {
                               if (ended)
                                   ended(code, errors);
                           });
    return Counted();
}
