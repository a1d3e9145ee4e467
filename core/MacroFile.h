#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The macro file: pairs of lines, the event text and its delay in
// milliseconds, each line ended by CR LF. The recorder writes the buffer's
// entries up to and including the one after its closing "Pause", so the
// last pair of a file is never played; a reader drops it.
class MacroFile {
public:
    // The buffer holds this many entries; a file holds at most one fewer
    // pairs, and at most one fewer again are played.
    static constexpr int Slots = 201;
    static constexpr int LastWritten = 199;
    // 200 pairs of short lines: a larger file is no macro file.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    // What a file gives the player: the entries to play.
    struct Contents {
        QStringList Events;
        QList<qint32> Delays;
    };

    // The bytes of a file of entries 0 to count (count at most LastWritten);
    // slots the buffer never filled are written as an empty line and 0.
    static QByteArray Bytes(const QStringList& events, const QList<qint32>& delays, int count);
    // Writes those bytes atomically: a failed save leaves the old file.
    static bool Save(const QString& path, const QStringList& events, const QList<qint32>& delays,
                     int count, QString* error);

    // The entries of a file, its last pair dropped; nothing, with *problem
    // set, when the file holds no pair or more pairs than the buffer.
    static std::optional<Contents> Parse(const QByteArray& bytes, QString* problem);
    static std::optional<Contents> Read(const QString& path, QString* problem);
};
