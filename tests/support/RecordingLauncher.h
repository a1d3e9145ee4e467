#pragma once

#include "platform/Launcher.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

// The launcher of a test: it keeps what would have been opened with the
// desktop or started, and says it worked unless told otherwise. It is the
// program's launcher while it exists.
class RecordingLauncher : public Launcher {
public:
    RecordingLauncher();
    ~RecordingLauncher() override;
    bool OpenFile(const QString& path) override;
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QString& folder) override;
    // Recorded as started; ends at once (from the event loop) with
    // watchedExit and watchedErrors. Its Stop counts in stops.
    Stop StartWatched(const QString& program, const QStringList& arguments, Ended ended,
                      const QString& folder) override;
    // Recorded as opened; the opener stays with its program (ended is kept
    // in openers for the test to call) unless openerExit is set, when it
    // ends at once (from the event loop) with it and openerErrors. Its Stop
    // counts in stops.
    Stop OpenFileWatched(const QString& path, Ended ended) override;

    QStringList opened, started, folders;
    QList<QStringList> startedArguments;
    bool works = true;
    int watchedExit = 0;
    QString watchedErrors;
    QList<Ended> openers;
    std::optional<int> openerExit;
    QString openerErrors;
    // How many times a watched start was stopped; shared, since a Stop may
    // be called after the launcher is gone.
    std::shared_ptr<int> stops = std::make_shared<int>(0);

private:
    Stop Counted() const;
};
