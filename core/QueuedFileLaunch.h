#pragma once

#include "core/LaunchWatch.h"

#include <QString>
#include <memory>

class Launcher;

// The one way a file is started or opened, on either monitor: a queue item
// (the queue list editor's Preview, the live console's launches), a dropped
// file, a macro's launch, the console's "Launch other". Such a file may come
// from outside, so one that is not a document of a kind the program knows
// (pictures, video, sound, slide decks, PDF, text, Flash movies) is started
// only after the user agreed, shown the full path, whatever the desktop
// would do with it: the item's display text may name something else, and
// the desktop's program for an unknown kind may run it (a Windows program
// with Wine's loader registered). Documents open with the desktop's
// application; programs start from an argument list, never a shell line.
class QueuedFileLaunch {
public:
    // Document: a known kind, opened with the desktop's program unasked.
    // Program: runs itself (a desktop entry, a script, an executable file).
    // Other: any other kind, opened with the desktop's program once agreed.
    enum class Kind { Document, Program, Other };
    enum class Result { Started, Declined, Failed };
    // Where the file was named: the question says so.
    enum class Origin { QueueItem, Dropped, Chosen };

    // The kind, from the file's name and its first bytes alike (the MIME
    // database's rules for both): Document only when both say a known kind
    // (the content may say less, or name the container the kind is made
    // of; a name without a suffix leaves it to the content, but for text),
    // and the file neither starts with "#!" nor is a desktop entry. The
    // known kinds are named one by one: a kind derived from one of them (a
    // registry file is a kind of plain text) is not known.
    // Otherwise Program for a desktop entry, a file that starts with "#!"
    // or one the user may execute; Other for the rest. A missing file is a
    // Document (its opening fails and says so).
    static Kind KindOf(const QString& path);
    // Whether a launch of the file asks first: it is no known document.
    static bool AsksFirst(const QString& path);
    // True for a document; for a program, whether the user agreed to start
    // it. Every queue item that hands its file on asks so, whichever monitor
    // it opens on.
    static bool MayStart(const QString& path, Origin origin = Origin::QueueItem);
    // The same for a slide deck launched with the verb: "Show" hands it to
    // the slide show, which runs nothing, so only the others ask.
    static bool MayStartPresentation(const QString& path, const QString& verb,
                                     Origin origin = Origin::QueueItem);
    // Asks first when the file is a program; reports a failed start under
    // "Error!" naming the file name, as every queue launch does. What was
    // started is watched (LaunchWatch): one that ends with an error soon
    // after is reported too.
    static Result Open(const QString& path, Origin origin = Origin::QueueItem);
    // A slide deck with the launch verb of the settings: "Show" starts the
    // slide show at once (LibreOffice's "soffice --show" with the deck),
    // anything else opens it as Open does. A failed start is reported as
    // Open reports it.
    static Result OpenPresentation(const QString& path, const QString& verb,
                                   Origin origin = Origin::QueueItem);
    // The same start without a question or a report, watched; nullptr when
    // it did not start.
    static std::shared_ptr<LaunchWatch>
    StartPresentation(Launcher& launcher, const QString& path, const QString& verb,
                      ForegroundWindows& windows = LaunchWatch::Desktop());
    // Open's start without the question or the report, for every monitor:
    // a program or script runs itself, in its own folder, without
    // arguments; a desktop entry is started by its Exec line (gio launch,
    // which reads the entry as the desktop does); a document goes to the
    // desktop's program for it. Watched (windows tells its windows from
    // others'); nullptr when it did not start.
    static std::shared_ptr<LaunchWatch> Start(Launcher& launcher, const QString& path,
                                              ForegroundWindows& windows = LaunchWatch::Desktop());
    // The question Open asks before it starts a program or opens a file of
    // another kind: the file's name and what it is come first, then its path
    // with the middle of a long one left out, so that the box shows both
    // whatever the path's length.
    static QString ConfirmText(const QString& path, Origin origin = Origin::QueueItem);
    static QString ConfirmTitle(Kind kind = Kind::Program) {
        return kind == Kind::Program ? QStringLiteral("Start a program?")
                                     : QStringLiteral("Open this file?");
    }
    // "An error occurred trying to launch <file name> ." under "Error!".
    static void ReportLaunchFailure(const QString& path);
};
