#pragma once

#include <QString>

class QWidget;

// What the song editor, the queue list editor and the live console use of
// the format window: setting it up to print or to copy one song, taken by its
// record ID from songFile (or from the song editor's working copy when that
// path is empty, the file is missing or the song is not in it). The window
// disables callingForm while it is open. The format window's opener
// implements it; the program hands it to the windows that use it.
class FormatWindowLink {
public:
    class StandIn;

    virtual ~FormatWindowLink() = default;
    virtual void SetupForPrint(const QString& songFile, qint32 recordId, QWidget* callingForm) = 0;
    virtual void SetupForCopy(const QString& songFile, qint32 recordId, QWidget* callingForm) = 0;
};

// Without a format window nothing opens.
class FormatWindowLink::StandIn final : public FormatWindowLink {
public:
    void SetupForPrint(const QString& songFile, qint32 recordId, QWidget* callingForm) override;
    void SetupForCopy(const QString& songFile, qint32 recordId, QWidget* callingForm) override;
};
