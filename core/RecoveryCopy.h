#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// A recovery copy in the program folder, left of unsaved work by an end that
// could not ask about it: the work's files, each written whole or not at all,
// and then a note that names the work (a few lines, and bytes of the work's
// own after them). The next start offers the work back while the note is
// there; the note goes first when the copy is removed, so that a copy half
// removed is never offered.
class RecoveryCopy {
public:
    // note, files: names in the program folder that the program gives its
    // own files there.
    RecoveryCopy(const QString& note, const QStringList& files = {});

    QString NotePath() const;
    QString File(int index) const;
    bool Exists() const;

    // Writes the note: lines (no line breaks in them), then rest.
    bool WriteNote(const QStringList& lines, const QByteArray& rest = {},
                   QString* error = nullptr) const;
    struct Note {
        QStringList lines;
        QByteArray rest;
    };
    // The note of lineCount lines and what follows them; nothing when there
    // is none or it is not whole.
    std::optional<Note> ReadNote(int lineCount) const;
    // Removes the note, then the files, through the door for the program's
    // own files.
    void Remove() const;

    // "Recover the <what> '<name>' <done> before the program last ended?":
    // whether the user answered Yes.
    static bool AskToRecover(const QString& what, const QString& name, const QString& done);

private:
    QString m_note;
    QStringList m_files;
};
