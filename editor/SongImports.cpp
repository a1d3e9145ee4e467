#include "editor/SongImports.h"

#include "core/PathsAndLines.h"
#include "editor/SongEditor.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogRequest.h"
#include "platform/FileStamp.h"
#include "platform/LongLines.h"
#include "platform/OwnFiles.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/WaitCursor.h"
#include "settings/clsOptions.h"
#include "songs/CCLIFileReader.h"
#include "songs/SongSelectText.h"

#include <QFile>

namespace {
QString NameList(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names.append(FileNameOfPath(path));
    return names.join(QLatin1Char('\n'));
}
} // namespace

void SongImports::ImportCCLIFiles() {
    clsOptions& options = clsOptions::Instance();
    FileDialogRequest request;
    request.Owner = m_owner;
    request.Title = QStringLiteral("Select file(s) to import");
    request.NameFilters = {QStringLiteral("CCLI Lyric Service downloaded text files (*.txt)")};
    request.DefaultSuffix = QStringLiteral("txt");
    request.Folder = options.Misc.CCLIImportFolder;
    const std::optional<QStringList> chosen = Services::prompter().FileDialogFiles(request);
    if (!chosen || chosen->isEmpty())
        return;
    // The folder is kept with its final "/", as the dialog's paths give it.
    const QString& first = chosen->constFirst();
    options.Misc.CCLIImportFolder = first.left(first.lastIndexOf(QLatin1Char('/')) + 1);
    options.SaveMisc();

    QStringList failed;
    QStringList empty;
    QStringList kept;
    QStringList partsLeftOut;
    {
        WaitCursor hourglass;
        for (const QString& path : *chosen) {
            QString leftOut;
            // Taken before the read: only the file read goes.
            const FileStamp read = FileStamp::Of(path);
            const FileResult result = ImportCCLIFile(path, &leftOut);
            if (result == FileResult::NoLyrics) {
                empty.append(path);
                continue;
            }
            if (result != FileResult::Imported) {
                failed.append(path);
                continue;
            }
            if (!leftOut.isEmpty())
                partsLeftOut.append(OneLine(FileNameOfPath(path)) + QStringLiteral(": ") + leftOut);
            if (!options.Misc.AutoDeleteCCLI)
                continue;
            // A file with parts left out still holds them: it stays for the
            // user to look at.
            if (!leftOut.isEmpty())
                continue;
            if (!OwnFiles::RemoveImported(path, read))
                kept.append(path);
        }
    }
    QStringList parts;
    if (!failed.isEmpty())
        parts.append(QStringLiteral("These files could not be imported:\n") + NameList(failed));
    if (!empty.isEmpty())
        parts.append(QStringLiteral("These files are empty or hold no verses, choruses or "
                                    "bridges, and were not imported:\n") +
                     NameList(empty));
    if (!partsLeftOut.isEmpty())
        parts.append(
            QStringLiteral("A song holds verses 1 to 12, choruses 1 to 5 and 5 bridges (bridges, "
                           "pre-choruses, tags, intros, endings and the like take the bridges in "
                           "turn). These parts had no place and were left out%1:\n")
                .arg(options.Misc.AutoDeleteCCLI ? QStringLiteral("; their files were kept")
                                                 : QString()) +
            partsLeftOut.join(QLatin1Char('\n')));
    if (!kept.isEmpty())
        parts.append(QStringLiteral("These files were imported but could not be deleted, and "
                                    "were kept:\n") +
                     NameList(kept));
    if (!parts.isEmpty())
        Services::prompter().MsgBox(parts.join(QStringLiteral("\n\n")), vbInformation, CCLITitle());
}

SongImports::FileResult SongImports::ImportCCLIFile(const QString& path, QString* leftOut) {
    SongRecord song;
    CCLIFileReader::LeftOut left;
    if (!CCLIFileReader::ReadFile(path, &song, &left))
        return FileResult::NotRead;
    // A song without words is no import: an empty file, or one that is no
    // lyric file at all.
    if (!CCLIFileReader::HasLyrics(song))
        return FileResult::NoLyrics;
    if (!m_editor.ImportSong(song))
        return FileResult::NotStored;
    QStringList named = OneLines(left.Named, CCLIFileReader::LeftOut::HeadingLength);
    if (left.Unnamed > 0)
        named.append(QStringLiteral("%1 more").arg(left.Unnamed));
    *leftOut = named.join(QStringLiteral(", "));
    return FileResult::Imported;
}

void SongImports::PasteSongSelect() {
    SongRecord song;
    switch (SongSelectText::Parse(Services::clipboard().Text(), &song)) {
    case SongSelectText::NoText:
        Services::prompter().MsgBox(
            QStringLiteral("A song has not been copied to the clipboard from Song Select program. "
                           "Select 'Song Select copy/paste help' from the edit menu for "
                           "instructions on using this feature."),
            vbInformation, QStringLiteral("No song found"));
        return;
    case SongSelectText::NoLabels:
        Services::prompter().MsgBox(
            QStringLiteral(
                "Song not copied. Could not find verse and/or title labels in song. When "
                "copying from the Song Select 3.0 program, make sure that you select "
                "'Projection master' for copy type, and also select 'Include field "
                "names'. Select 'Song Select copy/paste help' from the edit menu for "
                "complete instructions on using this feature."),
            vbInformation, QStringLiteral("No verse and/or title labels in song"));
        return;
    case SongSelectText::Parsed:
        m_editor.ImportSong(song);
        return;
    }
}
