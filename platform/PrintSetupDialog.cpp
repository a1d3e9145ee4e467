#include "platform/PrintSetupDialog.h"

#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

bool PrintSetupDialog::Show(QWidget* parent) {
    Services::pacer().DoEvents();
    const std::optional<int> copies = Services::prompter().PrintDialog(parent);
    if (!copies)
        return false;
    m_copies = *copies;
    return true;
}
