/*
 * Builds one request for an existing song file, starting in the program's data folder, and passes
 * it to the shared prompter. A dialog that gives no value yields an empty string, which
 * ConvertMain takes as the end of the run.
 */
#include "utilities/common/SongFileDialog.h"

#include "platform/FileDialogRequest.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

QString SongFileDialog::Ask(QWidget* owner, const QString& title) {
    FileDialogRequest request;
    request.DialogMode = FileDialogRequest::Mode::Open;
    request.Owner = owner;
    request.Title = title;
    request.NameFilters = {QStringLiteral("Canticorama! song files (*.mdb)")};
    request.DefaultSuffix = QStringLiteral("mdb");
    request.Folder = ProgramFolder::File(QStringLiteral("data/"));
    Services::pacer().DoEvents();
    return Services::prompter().FileDialog(request).value_or(QString());
}
