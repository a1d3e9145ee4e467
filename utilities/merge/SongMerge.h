#pragma once

#include "utilities/merge/MergeLists.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The merge itself, behind "Merge!": a backup of the destination (and its
// category file) beside it, then every ticked source song appended with a
// new record ID and, on request, the usage records of their titles, all in
// one transaction on the destination: a failure leaves it as it was.
class SongMerge {
public:
    struct Request {
        QString source;
        QString destination;
        // The source list as loaded: titles and record IDs in the "Song"
        // index order, and which entries are ticked.
        QStringList titles;
        QStringList ids;
        QVector<bool> ticked;
        bool usage = false;
        // The progress bar: a phase starts with its text and maximum, and
        // moves at every tenth list entry.
        std::function<void(const QString& text, int maximum)> phase;
        std::function<void(int value)> step;
    };
    enum class Outcome { Merged, NothingTicked, BackupError, MergeError };
    struct Result {
        Outcome outcome = Outcome::MergeError;
        QString backupPath; // once the backup is made
        // Why the merge failed, in the words of the layer that failed.
        QString cause;
        int songsCopied = 0;
        int usageCopied = 0;
    };

    static Result Run(const Request& request);
    // A request for the source's list as loaded, every entry ticked.
    static Request AllTicked(const QString& source, const QString& destination,
                             const SongList& list, bool usage);
};
