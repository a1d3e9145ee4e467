#pragma once

#include "songs/SongRecord.h"

#include <QString>
#include <optional>

class ConsoleData;
class ConsoleView;
class ShowInfoTick;
class SongLoading;
class SongPosition;
class SongReloading;

// The live console's choices for its current song, kept in the song record:
// the song's projector setup file and whether it plays with the default
// setup (fields 36 and 37), and the part its title, author and copyright
// lines go with (field 18). Each is written at once; a record that cannot be
// written leaves the console holding what the record holds. The show-info
// choice is ticked in showInfo, which the menu draws.
class SongChoices {
public:
    // The record is written through data and read back quietly through
    // loading; reloading takes the song again after a choice.
    SongChoices(ConsoleView& view, SongPosition& position, ShowInfoTick& showInfo,
                ConsoleData& data, SongLoading& loading, SongReloading& reloading)
        : m_view(view), m_position(position), m_showInfo(showInfo), m_data(data),
          m_loading(loading), m_reloading(reloading) {}

    // "Projector setup file =": a setup file chosen for the song, which is
    // then loaded again with it (nothing is projected). Silent when the
    // record cannot be written.
    void mnuSongsSetupFile_Click();
    // "Use default setup": the tick inverted into field 37, the song loaded
    // again with the setup it now takes.
    void mnuUseDefaultSetup_Click();
    // One of the 25 show-info entries, in menu order (CurrentSong's
    // ShowInfoEntryNames): only it ticked, its value stored.
    void ShowInfoEntry_Click(int entry);
    // Field 18 and the console's copy; false when the record could not be
    // written (reported).
    bool StoreShowInfoOn(const QString& value);

    // Writes one field of the current song's record and reads the record
    // back; nothing when it could not (the error text in *error).
    std::optional<SongRecord> WriteField(int field, const QString& value, QString* error);
    // The record as the song file holds it now, read without a word.
    std::optional<SongRecord> ReadBack();
    // One message for a record that could not be written.
    void ReportNotWritten(const QString& error);
    // The "Current song" menu's captions and ticks drawn from the song again,
    // its show-info entry ticked from the song's field.
    void ShowSongMenus();

private:
    ConsoleView& m_view;
    SongPosition& m_position;
    ShowInfoTick& m_showInfo;
    ConsoleData& m_data;
    SongLoading& m_loading;
    SongReloading& m_reloading;
};
