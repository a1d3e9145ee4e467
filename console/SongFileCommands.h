#pragma once

#include "platform/PrintSetupDialog.h"

#include <QString>

class ConsoleData;
class ConsoleView;
class FlashClosing;
class FormatWindowLink;
class SearchedSongReceiver;
class SongLoading;
class SongPosition;
class SongRecord;

// The console's services with its song file beside projection: the quick and
// the formatted printout of the current song, the song search and the song
// file's statistics. The work is the printout's, the format window's and the
// search window's; these steps hand the console's song and file over in
// their order.
class SongFileCommands {
public:
    // The song is read and its use recorded through loading; the statistics
    // count the songs through data; a song chosen in the search window goes
    // to searched.
    SongFileCommands(ConsoleView& view, const SongPosition& position, ConsoleData& data,
                     FlashClosing& flash, SongLoading& loading, FormatWindowLink& format,
                     SearchedSongReceiver& searched)
        : m_view(view), m_position(position), m_data(data), m_flash(flash), m_loading(loading),
          m_format(format), m_searched(searched) {}

    // "&Print song - quick": the print dialog, then the song's text printed
    // in as many copies as asked, and one use recorded when one came out.
    void mnuPrintSong_Click();
    // "Print &formatted..." and "&Copy formatted...": the current song in the
    // format window, to print or to copy.
    void mnuPrintFormatted_Click();
    void mnuCopyFormatted_Click();
    // "&Search...": the search window beside the console, handing a chosen
    // song back to it.
    void mnuSearch_Click();
    // "&Song file stats": nothing for a console without a song file.
    void mnuStats_Click();
    // The print dialog: true when confirmed, its copies then in CommonDialog1.
    bool PrintSetup();

    // The quick printout's text: lines ended by LF alone; the heading (the
    // hymnal number, the title, the key and the author), each part that
    // holds text under its label, verses, then choruses, then bridges, and
    // the copyright line after an empty line.
    static QString PrintoutText(const SongRecord& song);

    PrintSetupDialog CommonDialog1;

private:
    ConsoleView& m_view;
    const SongPosition& m_position;
    ConsoleData& m_data;
    FlashClosing& m_flash;
    SongLoading& m_loading;
    FormatWindowLink& m_format;
    SearchedSongReceiver& m_searched;
};
