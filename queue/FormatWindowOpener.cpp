#include "queue/FormatWindowOpener.h"

#include "core/FormRegistry.h"
#include "queue/frmFormat.h"

namespace {
frmFormat* LoadFormatWindow() {
    return LoadFormAs<frmFormat>(QStringLiteral("frmFormat"));
}
} // namespace

void FormatWindowOpener::SetupForPrint(const QString& songFile, qint32 recordId,
                                       QWidget* callingForm) {
    if (frmFormat* window = LoadFormatWindow())
        window->SetupForPrint(songFile, recordId, callingForm);
}

void FormatWindowOpener::SetupForCopy(const QString& songFile, qint32 recordId,
                                      QWidget* callingForm) {
    if (frmFormat* window = LoadFormatWindow())
        window->SetupForCopy(songFile, recordId, callingForm);
}
