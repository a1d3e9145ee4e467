#pragma once

#include "platform/PrintSetupDialog.h"

#include <QString>

class LiveConsole;
class SongRecord;

// The console's services with its song file beside projection: the quick and
// the formatted printout of the current song, the song search and the song
// file's statistics. The work is the printout's, the format window's and the
// search window's; these steps hand the console's song and file over in
// their order.
class SongFileCommands {
public:
    explicit SongFileCommands(LiveConsole& console) : m_console(console) {}

    // "&Print song - quick": the print dialog, then the song's text printed
    // in as many copies as asked, and one use recorded when one came out.
    void mnuPrintSong_Click();
    void mnuPrintFormatted_Click();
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
    LiveConsole& m_console;
};
