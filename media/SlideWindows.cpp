#include "media/SlideWindows.h"

#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "media/SlideImport.h"
#include "media/frmPPT.h"

void SlideWindows::Register() {
    RegisterForm(QStringLiteral("frmPPT"), [] { return new frmPPT; });
    static SlideWindows link;
    PresentationLink::Install(&link);
}

void SlideWindows::ImportPowerPointShow(const QString& path, QWidget* owner) {
    SlideImport::ImportPowerPointShow(path, owner);
}

PresentationLink::Choice SlideWindows::AskPresentationChoice(const QString&, const QString&,
                                                             QWidget*) {
    ShowNotBuilt(QStringLiteral("presentation options window"));
    return Choice::Cancelled;
}

bool SlideWindows::ClosePowerPointWindows() {
    return false;
}
