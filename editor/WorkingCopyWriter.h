#pragma once

#include <QString>

// Copies a song file or a category file into place for the song editor
// (working copies, rollback copies, the song file on saving) and keeps why
// the last copy failed. The working copies live in the program folder: when
// that folder cannot take them (read-only, full, a folder in the way) the
// song file is not at fault, and the user must be told what is, never that
// a sound song file is invalid.
class WorkingCopyWriter {
public:
    bool CopySongFile(const QString& from, const QString& to, QString* error);
    bool CopyCategoryFile(const QString& from, const QString& to, QString* error);

    // Forgets the failure kept; an operation starts with it.
    void Clear();
    // The last failed copy failed writing its target.
    bool CannotWrite() const { return !m_target.isEmpty(); }
    // "Working copy not written!", naming the file not written, its folder
    // and the system's reason, and the song file (when given) as unchanged.
    void ReportCannotWrite(const QString& songFile) const;
    static QString CannotWriteText(const QString& target, const QString& reason,
                                   const QString& songFile);
    static QString CannotWriteTitle();

private:
    bool Failed(const QString& target, const QString& error, bool cannotWrite);

    QString m_target;
    QString m_reason;
};
