#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The spontaneous text history "SpontText.dat": at most ten texts, newest
// first. Each entry is a count line (the number of lines, " 3"; " 0" for an
// empty slot) followed by that many lines; every line is read whole, so
// commas, quotes and leading blanks belong to it. A count that is not a
// number counts 0; reading stops at the end of the file, so a count that
// promises more lines than are left cannot read past it.
class SpontTextHistory {
public:
    static constexpr int Entries = 10;
    // Ten typed texts: a larger file is no history, and reads as none.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;
    using Entry = QStringList;

    // The file in the program folder.
    static QString FileName();

    // The entries the bytes hold, in file order, at most ten, each of at
    // most ShownLineCount lines (its first ones). An entry whose lines run
    // past the end of the file is not read: the list stops at the last whole
    // entry.
    static QList<Entry> Parse(const QByteArray& bytes);
    static QByteArray Compose(const QList<Entry>& entries);
    // The entries of the file; none when it is missing or cannot be read.
    static QList<Entry> Read(const QString& path);

    // The lines of a text as the history keeps them: split at each line end
    // (CR LF, CR or LF), so that a text ending with a line break has a last,
    // empty line; an empty text has none.
    static Entry LinesOf(const QString& text);
    // The history after text was projected: the text first, then the old
    // entries (the slots the old history did not fill counting as empty
    // ones) without any that equals it line for line (letter case counts),
    // cut to ten.
    static QList<Entry> Updated(const QList<Entry>& old, const QString& text);
    // Rewrites the file at path so (atomically). False with *error set when
    // it could not be written; the old file then stays as it was.
    static bool Update(const QString& path, const QString& text, QString* error = nullptr);

    // An entry as the history list shows it: every line followed by a blank.
    static QString ListText(const Entry& entry);
    // An entry as the text box takes it: the lines joined by CR LF.
    static QString BoxText(const Entry& entry);
};
