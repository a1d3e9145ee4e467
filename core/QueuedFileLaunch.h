#pragma once

#include <QString>
#include <memory>

class LaunchWatch;
class Launcher;

// Opening a file named by a queue item (the queue list editor's Preview, the
// live console's launches). A queue file comes from outside, so a queued file
// that would run something (a program, a script, a desktop entry) runs only
// after the user agreed, shown the full path, since the item's display text
// may name something else. Documents open with the desktop's application;
// programs start from an argument list, never a shell line.
class QueuedFileLaunch {
public:
    enum class Kind { Document, Program };
    enum class Result { Started, Declined, Failed };
    // Where the file was named: the question says so.
    enum class Origin { QueueItem, Dropped };

    // Program for a desktop entry, a file that starts with "#!", or a file
    // the user may execute; Document for everything else.
    static Kind KindOf(const QString& path);
    // True for a document; for a program, whether the user agreed to start
    // it. Every queue item that hands its file on asks so, whichever monitor
    // it opens on.
    static bool MayStart(const QString& path, Origin origin = Origin::QueueItem);
    // The same for a slide deck launched with the verb: "Show" hands it to
    // the slide show, which runs nothing, so only the others ask.
    static bool MayStartPresentation(const QString& path, const QString& verb);
    // Asks first when the file is a program; reports a failed start under
    // "Error!" naming the file name, as every queue launch does. What was
    // started is watched (LaunchWatch): one that ends with an error soon
    // after is reported too.
    static Result Open(const QString& path, Origin origin = Origin::QueueItem);
    // A slide deck with the launch verb of the settings: "Show" starts the
    // slide show at once (LibreOffice's "soffice --show" with the deck),
    // anything else opens it as Open does. A failed start is reported as
    // Open reports it.
    static Result OpenPresentation(const QString& path, const QString& verb);
    // The same start without a question or a report, watched; nullptr when
    // it did not start.
    static std::shared_ptr<LaunchWatch> StartPresentation(Launcher& launcher, const QString& path,
                                                          const QString& verb);
    // Open's start without the question or the report, for every monitor:
    // a program or script runs itself, in its own folder, without
    // arguments; a desktop entry is started by its Exec line (gio launch,
    // which reads the entry as the desktop does); a document goes to the
    // desktop's program for it. Watched; nullptr when it did not start.
    static std::shared_ptr<LaunchWatch> Start(Launcher& launcher, const QString& path);
    // The question Open asks before it starts a program.
    static QString ConfirmText(const QString& path, Origin origin = Origin::QueueItem);
    static QString ConfirmTitle() { return QStringLiteral("Start a program?"); }
    // "An error occurred trying to launch <file name> ." under "Error!".
    static void ReportLaunchFailure(const QString& path);
};
