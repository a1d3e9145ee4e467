#pragma once

#include "core/FormatWindowLink.h"

// The format window as the song editor, the queue list editor and the live
// console open it: loaded through the program's windows as "frmFormat",
// then set up to print or copy the song.
class FormatWindowOpener : public FormatWindowLink {
public:
    void SetupForPrint(const QString& songFile, qint32 recordId, QWidget* callingForm) override;
    void SetupForCopy(const QString& songFile, qint32 recordId, QWidget* callingForm) override;
};
