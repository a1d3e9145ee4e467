#include "core/clsCommonDialog.h"

#include "platform/FileDialogRequest.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

void clsCommonDialog::ShowOpen() {
    RunFileDialog(Kind::Open);
}

void clsCommonDialog::ShowSave() {
    RunFileDialog(Kind::Save);
}

QStringList clsCommonDialog::ConvertFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks;
        for (const QString& mask : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = mask.trimmed();
            if (!trimmed.isEmpty())
                masks << trimmed;
        }
        if (masks.isEmpty())
            continue;
        filters << parts.at(i).trimmed() + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

void clsCommonDialog::RunFileDialog(Kind kind) {
    m_extendedError = 0;
    FileDialogRequest request;
    request.DialogMode =
        kind == Kind::Open ? FileDialogRequest::Mode::Open : FileDialogRequest::Mode::Save;
    request.Owner = m_owner;
    request.Title = m_dialogTitle;
    request.NameFilters = ConvertFilter(m_filter);
    request.SelectedFilter = m_filterIndex > 0 ? m_filterIndex - 1 : 0;
    request.DefaultSuffix =
        m_defaultExt.startsWith(QLatin1Char('.')) ? m_defaultExt.mid(1) : m_defaultExt;
    request.Folder = m_initDir;
    request.FileName = m_fileName;
    request.Preview = m_preview;
    const std::optional<QString> chosen = Services::prompter().FileDialog(request);
    if (!chosen || chosen->isEmpty()) {
        if (m_cancelError)
            m_extendedError = CancelledError;
        return;
    }
    m_fileName = *chosen;
}
