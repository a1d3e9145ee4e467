/*
 * Turns outside song texts, chosen files or the clipboard, into new songs in the editor. For
 * files, ImportCCLIFiles sends each path through ImportCCLIFile, which reads it into a SongRecord,
 * gives that to the editor and answers with a result and a report. The loop sorts these answers
 * into lists, and only after the last file are the lists joined into one message. PasteSongSelect
 * takes the shorter way: one parse, then either a message or one song for the editor.
 */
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
#include "songs/SongFileLayout.h"
#include "songs/SongSelectText.h"

#include <QFile>

namespace {
QString NameList(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names.append(FileNameOfPath(path));
    return names.join(QLatin1Char('\n'));
}

// The fields a file's song got cut, each with what it kept: 'title kept as
// "..."; authors kept as "A, B" (left out: C)'.
QString CutText(const QList<CCLIFileReader::Cut>& cuts) {
    // One entry for each cut, joined with "; " at the end. No cuts give an empty string, which
    // ImportCCLIFiles reads as "nothing was cut".
    QStringList said;
    for (const CCLIFileReader::Cut& cut : cuts) {
        // Whatever is neither title nor author is called the publisher, so a further kind of cut
        // field needs its own case here.
        const QString field = cut.Field == SongFileLayout::Title    ? QStringLiteral("title")
                              : cut.Field == SongFileLayout::Author ? QStringLiteral("authors")
                                                                    : QStringLiteral("publisher");
        QString text = field + QStringLiteral(" kept as \"") + OneLine(cut.Kept) + QLatin1Char('"');
        if (!cut.WritersLeftOut.isEmpty())
            text += QStringLiteral(" (left out: ") +
                    OneLine(cut.WritersLeftOut.join(QStringLiteral(", "))) + QLatin1Char(')');
        said.append(text);
    }
    return said.join(QStringLiteral("; "));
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
    // Leaves before the folder is saved, and makes sure that constFirst below has an element to
    // give.
    if (!chosen || chosen->isEmpty())
        return;
    // The folder is kept with its final "/", as the dialog's paths give it.
    const QString& first = chosen->constFirst();
    // The last "/" is included by the + 1: "/songs/new/a.txt" has it at index 10, so the first 11
    // characters, "/songs/new/", are kept. A path without "/" would give -1 + 1 = 0 and so an
    // empty folder.
    options.Misc.CCLIImportFolder = first.left(first.lastIndexOf(QLatin1Char('/')) + 1);
    // Saved before the first file is read, so the folder is remembered even when no file can be
    // imported.
    options.SaveMisc();

    QStringList failed;
    QStringList empty;
    QStringList notLyrics;
    QStringList kept;
    QStringList partsLeftOut;
    QStringList fieldsCut;
    {
        // Lives only in this inner block, so the wait cursor is given up before the closing
        // message box opens.
        WaitCursor hourglass;
        for (const QString& path : *chosen) {
            // A new report for each file; one shared by the loop could carry an earlier file's
            // texts into the next file's lines.
            FileReport report;
            // Taken before the read: only the file read goes.
            const FileStamp read = FileStamp::Of(path);
            const FileResult result = ImportCCLIFile(path, &report);
            const QString name = OneLine(FileNameOfPath(path));
            if (result == FileResult::NoLyrics) {
                empty.append(path);
                continue;
            }
            if (result == FileResult::NotLyricsFile) {
                notLyrics.append(name + QStringLiteral(": ") + report.why);
                continue;
            }
            // NotRead and NotStored both end here: the message names such a file as not imported
            // without telling the two apart.
            if (result != FileResult::Imported) {
                failed.append(path);
                continue;
            }
            // From here on the song is in the editor, and what follows are remarks on a success. A
            // file can appear in both lists when it lost parts and also had a field cut.
            if (!report.leftOut.isEmpty())
                partsLeftOut.append(name + QStringLiteral(": ") + report.leftOut);
            if (!report.cut.isEmpty())
                fieldsCut.append(name + QStringLiteral(": ") + report.cut);
            if (!options.Misc.AutoDeleteCCLI)
                continue;
            // A file with parts left out or a field cut still holds them
            // whole: it stays for the user to look at.
            if (!report.leftOut.isEmpty() || !report.cut.isEmpty())
                continue;
            // A failed removal does not undo the import; the file is only named in the message.
            if (!OwnFiles::RemoveImported(path, read))
                kept.append(path);
        }
    }
    // Fills the placeholders in the two messages about losses. With auto-delete on, the loop has
    // spared those very files, so the text says so; with it off, no file is deleted and nothing is
    // added.
    const QString filesKept =
        options.Misc.AutoDeleteCCLI ? QStringLiteral("; their files were kept") : QString();
    QStringList parts;
    if (!failed.isEmpty())
        parts.append(QStringLiteral("These files could not be imported:\n") + NameList(failed));
    if (!empty.isEmpty())
        parts.append(QStringLiteral("These files are empty or hold no verses, choruses or "
                                    "bridges, and were not imported:\n") +
                     NameList(empty));
    if (!notLyrics.isEmpty())
        parts.append(QStringLiteral("These files are not SongSelect lyrics files, and were not "
                                    "imported:\n") +
                     notLyrics.join(QLatin1Char('\n')));
    // The placeholder is filled before the file lines are appended. In the other order a file name
    // that holds "%1" would be taken for a placeholder.
    if (!partsLeftOut.isEmpty())
        parts.append(
            QStringLiteral("A song holds verses 1 to 12, choruses 1 to 5 and 5 bridges (bridges, "
                           "pre-choruses, tags, intros, endings and the like take the bridges in "
                           "turn). These parts had no place and were left out%1:\n")
                .arg(filesKept) +
            partsLeftOut.join(QLatin1Char('\n')));
    // The first arg fills %1 with the limit and the second fills %2; as above, the file lines join
    // only afterwards.
    if (!fieldsCut.isEmpty())
        parts.append(QStringLiteral("A song keeps %1 characters of its title, authors and "
                                    "publisher. These were cut%2:\n")
                         .arg(CCLIFileReader::TextLimit)
                         .arg(filesKept) +
                     fieldsCut.join(QLatin1Char('\n')));
    if (!kept.isEmpty())
        parts.append(QStringLiteral("These files were imported but could not be deleted, and "
                                    "were kept:\n") +
                     NameList(kept));
    // When each file went through without a remark there is no message at all.
    if (!parts.isEmpty())
        Services::prompter().MsgBox(parts.join(QStringLiteral("\n\n")), vbInformation, CCLITitle());
}

// Translates the reader's verdict into a FileResult. The report gets its why only for
// NotLyricsFile, and its leftOut and cut only for Imported; for the other results it stays as it
// came.
SongImports::FileResult SongImports::ImportCCLIFile(const QString& path, FileReport* report) {
    SongRecord song;
    CCLIFileReader::LeftOut left;
    // Each verdict but Song returns from inside the switch, so the code below it can count on a
    // filled song.
    switch (CCLIFileReader::ReadFile(path, &song, &left)) {
    case CCLIFileReader::Verdict::NotRead:
        return FileResult::NotRead;
    // A song without words is no import: an empty file, or one that holds
    // only a title.
    case CCLIFileReader::Verdict::NoLyrics:
        return FileResult::NoLyrics;
    case CCLIFileReader::Verdict::NotText:
        report->why = QStringLiteral("not a text file");
        return FileResult::NotLyricsFile;
    case CCLIFileReader::Verdict::UsrFile:
        report->why = QStringLiteral("a SongSelect .usr file (download the song's lyrics as a "
                                     ".txt file instead)");
        return FileResult::NotLyricsFile;
    case CCLIFileReader::Verdict::NoHeading:
        report->why = QStringLiteral("no verse, chorus or other heading of a song's parts");
        return FileResult::NotLyricsFile;
    case CCLIFileReader::Verdict::Song:
        break;
    }
    // The editor comes before the report: a song that was not stored has no losses to tell, and
    // its file must not count as imported, or auto-delete could remove it.
    if (!m_editor.ImportSong(song))
        return FileResult::NotStored;
    // Headings are listed by name, and those that were merely counted follow as one number: "Verse
    // 13" and "Verse 14" with Unnamed at 3 give "Verse 13, Verse 14, 3 more".
    QStringList named = OneLines(left.Named, CCLIFileReader::LeftOut::HeadingLength);
    if (left.Unnamed > 0)
        named.append(QStringLiteral("%1 more").arg(left.Unnamed));
    report->leftOut = named.join(QStringLiteral(", "));
    report->cut = CutText(left.Cuts);
    return FileResult::Imported;
}

void SongImports::PasteSongSelect() {
    SongRecord song;
    // Only the Parsed case reaches the editor; the other two explain themselves and leave the
    // songs as they are.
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
