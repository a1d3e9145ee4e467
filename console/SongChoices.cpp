/*
 * Writes the operator's menu choices for the current song into its record and brings the console
 * back in line with what was stored. The choices go through WriteField, which finds the record by
 * its ID, changes one field and releases the song file on success and failure alike. The setup
 * choices then hand the returned record to ReloadCurrentSong, while the show-info choice only
 * updates the copy in m_position.
 */
#include "console/SongChoices.h"

#include "console/ConsoleData.h"
#include "console/ConsoleView.h"
#include "console/ShowInfoTick.h"
#include "console/SongLoading.h"
#include "console/SongPosition.h"
#include "console/SongReloading.h"
#include "console/SongSetupField.h"
#include "core/Dialogs.h"
#include "core/PathsAndLines.h"
#include "core/StartCommandLine.h"
#include "platform/DbError.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"

using L = SongFileLayout;

// A DbError raised on the way becomes an empty result. The error pointer may be null, for a caller
// that stays silent.
std::optional<SongRecord> SongChoices::WriteField(int field, const QString& value, QString* error) {
    try {
        // A seek by record ID needs no title order.
        m_data.Restore(CurrentSongFileName(), DbTable::StoredOrder);
        // A record that is gone is turned into the same exception as a database failure, so both
        // share one release and one way of reporting.
        if (!m_data.ReturnToSong(qint64(RecordIdValue(m_position.Song().Fields.UniqueRecordId))))
            throw DbError(QStringLiteral("The song is no longer in the song file."));
        DbTable& songs = m_data.Songs();
        songs.Edit();
        songs.SetField(field, value);
        songs.Update();
        // The whole record is read while the file is still held, so the caller can reload the song
        // without opening the file again.
        SongRecord record = SongRecord::Read(songs);
        m_data.Release();
        return record;
    } catch (const DbError& e) {
        m_data.Release();
        if (error)
            *error = e.Message();
        return std::nullopt;
    }
}

std::optional<SongRecord> SongChoices::ReadBack() {
    return m_loading.ReadSongQuietly(m_position.Song().CurrentRecordID);
}

void SongChoices::ReportNotWritten(const QString& error) {
    Services::prompter().MsgBox(QStringLiteral("The choice could not be stored in song file ") +
                                    FileNameOfPath(CurrentSongFileName()) +
                                    QStringLiteral(":\r\n") + error +
                                    QStringLiteral("\r\nThe song keeps what its record holds."),
                                vbExclamation, QStringLiteral("Song not changed!"));
}

void SongChoices::mnuSongsSetupFile_Click() {
    if (!m_position.Song().SongSelected)
        return;
    const QString field = m_position.Song().Fields.SongSetupField;
    // The dialog hands its result back through this global, so it is emptied first; a name still
    // empty afterwards means that nothing was chosen.
    DialogFileName.clear();
    Services::pacer().DoEvents();
    ShowFileDialog(
        StartCommandLine().compare(QLatin1String("Debug"), Qt::CaseInsensitive) == 0 ? 0 : 1,
        QStringLiteral("Select projector setup for ") + m_position.Song().Fields.SongName,
        QStringLiteral("prj"), QStringLiteral("Canticorama projector setup files (*.prj)|*.prj|"),
        ProgramFolder::File(QStringLiteral("data/")),
        FileNameOfPath(CurrentSong::SetupFilePart(field)), m_view.DialogOwner(),
        QStringLiteral("Open"));
    const QString chosen = DialogFileName;
    if (chosen.isEmpty())
        return;
    // The field's first ";" ends the setup part: the rest of such a path
    // would be read as the song's transition.
    if (chosen.contains(QLatin1Char(';'))) {
        Services::prompter().MsgBox(
            QStringLiteral("The projector setup file ") + chosen +
                QStringLiteral(
                    " cannot be given to a song: its path holds a \";\". Rename the file or "
                    "its folder, then choose it again."),
            vbExclamation, QStringLiteral("Setup file not usable!"));
        return;
    }
    // The old field goes in with the path because one field holds both the setup file and the
    // transition.
    const std::optional<SongRecord> record =
        WriteField(L::SongSetup, SongSetupField::WithSetupFile(field, chosen), nullptr);
    if (!record)
        return;
    // The reload comes first so that the test below reads the song as stored. If the song uses the
    // default setup, the click inverts that to No and loads the song once more, now with the
    // chosen file.
    m_reloading.ReloadCurrentSong(*record);
    // The chosen file is meant to take effect.
    if (m_position.Song().Fields.UsesDefaultSetup())
        mnuUseDefaultSetup_Click();
}

void SongChoices::mnuUseDefaultSetup_Click() {
    if (!m_position.Song().SongSelected)
        return;
    // The new value is the opposite of what the song's field says, not of what the menu shows.
    const bool ticked = !m_position.Song().Fields.UsesDefaultSetup();
    QString error;
    std::optional<SongRecord> record = WriteField(
        L::UseDefaultSetup, ticked ? QStringLiteral("Yes") : QStringLiteral("No"), &error);
    if (!record) {
        ReportNotWritten(error);
        // The tick mirrors the record again.
        ShowSongMenus();
        return;
    }
    m_reloading.ReloadCurrentSong(*record);
}

void SongChoices::ShowSongMenus() {
    // The entry is ticked before the view draws the menu, which shows that tick.
    m_showInfo.TickValue(m_position.Song().Fields.ShowInfoOn);
    m_view.ShowSongMenus(m_position.Song(), true);
}

void SongChoices::ShowInfoEntry_Click(int entry) {
    const QStringList names = CurrentSong::ShowInfoEntryNames();
    // entry is an index from 0, so the range check also guards the lookup in names below.
    if (entry < 0 || entry >= names.size() || !m_position.Song().SongSelected)
        return;
    // Ticked before the write; StoreShowInfoOn moves the tick back if the record cannot be
    // written.
    m_showInfo.Tick(entry);
    StoreShowInfoOn(names[entry]);
}

bool SongChoices::StoreShowInfoOn(const QString& value) {
    QString error;
    if (!WriteField(L::ShowInfoOn, value, &error)) {
        ReportNotWritten(error);
        // The record may differ from the console's copy by now, so the copy is refreshed first and
        // the tick follows it. If this read fails too, the tick returns to the old copy.
        if (const std::optional<SongRecord> record = ReadBack())
            m_position.SetShowInfoOn(record->Text(L::ShowInfoOn));
        m_showInfo.TickValue(m_position.Song().Fields.ShowInfoOn);
        return false;
    }
    m_position.SetShowInfoOn(value);
    return true;
}
