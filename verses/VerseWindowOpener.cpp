#include "verses/VerseWindowOpener.h"

#include "core/FormRegistry.h"
#include "verses/frmBVerse.h"

namespace {
frmBVerse* Window() {
    return LoadFormAs<frmBVerse>(QStringLiteral("frmBVerse"));
}
} // namespace

void VerseWindowOpener::Init(int mode) {
    if (frmBVerse* w = Window())
        w->Init(mode);
}

void VerseWindowOpener::SetText(const QString& text) {
    if (frmBVerse* w = Window())
        w->SetVerseText(text);
}

void VerseWindowOpener::SetDataChanged(bool changed) {
    if (frmBVerse* w = Window())
        w->Steps().DataChanged = changed;
}

void VerseWindowOpener::Show(QWidget* owner) {
    frmBVerse* w = Window();
    if (!w)
        return;
    if (owner && w->parentWidget() != owner)
        w->setParent(owner, w->windowFlags() | Qt::Dialog);
    w->show();
    w->raise();
    w->activateWindow();
    w->FocusVerseText();
}

void VerseWindowOpener::cmdProject() {
    if (frmBVerse* w = Window())
        w->cmdProject_Click();
}

void VerseWindowOpener::cmdClose() {
    if (QWidget* w = FindForm(QStringLiteral("frmBVerse")))
        static_cast<frmBVerse*>(w)->cmdClose_Click();
}
