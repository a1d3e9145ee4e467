#pragma once

#include <QString>

class QWidget;

// What the song editor, the queue list editor and the live console use of
// the format window: setting it up to print or to copy one song, taken by its
// record ID from songFile (or from the song editor's working copy when that
// path is empty, the file is missing or the song is not in it). The window
// disables callingForm while it is open. The format window implements it and
// installs itself; with none installed nothing opens.
class FormatWindowLink {
public:
    virtual ~FormatWindowLink() = default;
    virtual void SetupForPrint(const QString& songFile, qint32 recordId, QWidget* callingForm) = 0;
    virtual void SetupForCopy(const QString& songFile, qint32 recordId, QWidget* callingForm) = 0;

    // The installed format window, else the stand-in.
    static FormatWindowLink& Instance();
    // nullptr puts the stand-in back.
    static void Install(FormatWindowLink* link);
};
