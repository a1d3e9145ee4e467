#pragma once

#include <QFile>
#include <QString>

// A file saved whole or not at all: what is written goes to a temporary file
// beside the target, which takes the target's place at commit() (flushed and
// synced first); a save that fails or is cancelled leaves the old file byte
// for byte. Used as QSaveFile is (open, write, commit or cancelWriting), with
// the target's permissions kept and a symbolic link's target saved.
//
// The temporary has a name of the program's own, ".canticorama-saving-"
// before the target's name and six random letters after it, which no user
// gives a file: one that a run ended in the middle of a save leaves behind
// can be told from every file of the user's by its name alone.
class AtomicFile : public QFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Only writing: the temporary is made now.
    bool open(OpenMode mode) override;
    // Puts what was written in the target's place; false, with errorString
    // set, when anything failed since open (the target is then untouched).
    bool commit();
    // What was written is dropped at the end; commit() then fails.
    void cancelWriting();
    QString TargetPath() const { return m_target; }
    // The temporary's path while the save is open ("" otherwise): for a
    // writer that opens its output by name (Qt's PDF printer), whose bytes
    // commit() then puts in the target's place as its own.
    QString TemporaryPath() const { return m_temporary; }

    // The name the temporary gets with "XXXXXX" for the random letters, as a
    // template for QTemporaryFile too (the compact's scratch, which takes
    // the song file's place the same way).
    static QString TemporaryTemplate(const QString& targetPath);
    // Whether a file of that name is such a temporary.
    static bool IsTemporaryName(const QString& fileName);

private:
    void Discard();
    QString m_target;
    QString m_temporary;
    bool m_cancelled = false;
};
