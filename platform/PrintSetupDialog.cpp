#include "platform/PrintSetupDialog.h"

#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QCoreApplication>

bool PrintSetupDialog::Show(QWidget* parent) {
    QCoreApplication::processEvents();
    const std::optional<int> copies = Services::prompter().PrintDialog(parent);
    if (!copies)
        return false;
    m_copies = *copies;
    return true;
}
