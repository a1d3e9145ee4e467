/*
 * Copies a song record's fields into plain strings and reads meaning out of them by simple text
 * rules. The static readers take a bare field, so they work without a filled object; only the
 * default-setup test and the setup file lookup need one. The two readers of the setup field both
 * cut at its first ";", so they never claim the same text.
 */
#include "console/CurrentSong.h"

#include "core/PathsAndLines.h"
#include "platform/LongLines.h"
#include "platform/ProgramFolder.h"
#include "settings/TransitionPart.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

CurrentSong CurrentSong::From(const SongRecord& song) {
    using L = SongFileLayout;
    CurrentSong s;
    // Only the shown fields go through this cut; the setup, play order and record ID stay whole,
    // since a shortened path or ID would name something else.
    const auto shown = [&song](int field) { return CutLine(song.Text(field), ScreenLineLength); };
    s.SongName = shown(L::Title);
    s.Author = shown(L::Author);
    s.Date = shown(L::Copyright);
    s.Publisher = shown(L::Publisher);
    s.SongNumber = shown(L::SongNumber);
    s.SongKey = shown(L::Key);
    s.UniqueRecordId = song.Text(L::RecordId);
    s.PlayOrderField = song.Text(L::PlayOrder);
    s.UseDefaultSetup = song.Text(L::UseDefaultSetup);
    s.SongSetupField = song.Text(L::SongSetup);
    s.ShowInfoOn = song.Text(L::ShowInfoOn);
    s.Notes = song.Text(L::OperatorNotes);
    return s;
}

// "blue.stp;*x" gives "blue.stp", while ";x" gives "", which OwnSetupFile takes as no setup of its
// own.
QString CurrentSong::SetupFilePart(const QString& field) {
    const qsizetype semicolon = field.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? field : field.left(semicolon);
}

QString CurrentSong::TransitionPart(const QString& field) {
    const qsizetype semicolon = field.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return {};
    QString part = field.mid(semicolon + 1);
    // Just one leading star goes: "a;**x" gives "*x".
    if (part.startsWith(QLatin1Char('*')))
        part.remove(0, 1);
    return part;
}

QString CurrentSong::TransitionCaption(const Transition& transition) {
    const auto words = [](const ::TransitionPart& part) {
        // The leading :: is needed, because inside this class the plain name means the member
        // function, not the type.
        return ::TransitionPart::WordOf(part.Text(), 1) + QLatin1Char('-') +
               ::TransitionPart::WordOf(part.Text(), 2);
    };
    return QStringLiteral("Transition = Exit:") + words(transition.Exit()) +
           QStringLiteral(" Entrance:") + words(transition.Entrance());
}

bool CurrentSong::UsesDefaultSetup() const {
    return UseDefaultSetup.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
}

QString CurrentSong::OwnSetupFile(bool defaultOverridesSongs) const {
    const QString part = SetupFilePart(SongSetupField);
    if (part.isEmpty() || defaultOverridesSongs || UsesDefaultSetup())
        return {};
    // A part equal to its own file name has no folder, so it is looked up under data/; other paths
    // are returned unchanged.
    if (FileNameOfPath(part) == part)
        return ProgramFolder::File(QStringLiteral("data/") + part);
    return part;
}

// Positions serve as entry numbers: First 0, verses 1 to 12, choruses 13 to 17, bridges 18 to 22,
// All 23, None 24. Reordering them shifts the ticks.
QStringList CurrentSong::ShowInfoEntryNames() {
    QStringList names{QStringLiteral("First")};
    for (int n = 1; n <= 12; ++n)
        names << QStringLiteral("Verse %1").arg(n);
    for (int n = 1; n <= 5; ++n)
        names << QStringLiteral("Chorus %1").arg(n);
    for (int n = 1; n <= 5; ++n)
        names << QStringLiteral("Bridge %1").arg(n);
    names << QStringLiteral("All") << QStringLiteral("None");
    return names;
}

int CurrentSong::ShowInfoEntry(const QString& value) {
    if (value.isEmpty())
        return 0;
    static const QStringList names = ShowInfoEntryNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(value, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// "None" has no branch: it fails the label comparison unless a part bears that label.
bool CurrentSong::ShowInfoFor(const QString& showInfoOn, const QString& label, bool alreadyShown) {
    if (showInfoOn.isEmpty() ||
        showInfoOn.compare(QLatin1String("First"), Qt::CaseInsensitive) == 0)
        return !alreadyShown;
    if (showInfoOn.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0)
        return true;
    return showInfoOn.compare(label, Qt::CaseInsensitive) == 0;
}

QString CurrentSong::ListNumber(const QString& songNumberField) {
    const qsizetype colon = songNumberField.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return songNumberField;
    return songNumberField.left(colon);
}

// "12:345" with title "Joy" gives "12 Joy"; ":345" gives " Joy", keeping the blank.
QString CurrentSong::SelectedSongText(const QString& songNumberField, const QString& title) {
    return ListNumber(songNumberField) + QLatin1Char(' ') + title;
}
