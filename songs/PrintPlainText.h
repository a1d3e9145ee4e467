#pragma once

#include <QString>

// The quick printout of a song, for the song editor, the queue list editor and
// the live console: copies print jobs of text on the program's printer in
// "Courier New" 12 point, each copy beginning with an empty line and ending
// with the licence line ("CCLI License: " and the number) when the settings
// hold a licence number that counts, read afresh for each copy. Lyric marker
// lines are left out; lines end at CR LF, LF or CR. The printer's font name
// and size (the size as a whole number) are put back afterwards, its other
// font choices stay as the printout set them. A failure is reported
// ("Printer error!") and ends the printout. Returns the copies that came out;
// the callers record the use only when one did.
// Each job is named jobName; when that is empty, after the text's first line
// that is not empty (a song's title).
int PrintPlainText(const QString& text, int copies, const QString& jobName = {});
