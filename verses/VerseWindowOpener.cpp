/*
 * Passes each request on to the one registered verse window, which is loaded when there is none,
 * except for a close; if it cannot be loaded, the request does nothing. The order of the calls
 * matters: Init empties the text in every mode but 5, so a text is set after Init there, and
 * before Init in mode 5, which takes it up.
 */
#include "verses/VerseWindowOpener.h"

#include "core/FormRegistry.h"
#include "verses/frmBVerse.h"

#include <QEventLoop>

namespace {
frmBVerse* Window() {
    return LoadFormAs<frmBVerse>(QStringLiteral("frmBVerse"));
}

frmBVerse* ShowOwned(QWidget* owner, Qt::WindowModality modality) {
    frmBVerse* w = Window();
    if (!w)
        return nullptr;
    // setParent hides the window and replaces its flags, so the old flags are handed back with it
    // and show() follows below.
    if (owner && w->parentWidget() != owner)
        w->setParent(owner, w->windowFlags() | Qt::Dialog);
    // A window already up takes another modality only when shown afresh.
    if (w->isVisible() && w->windowModality() != modality)
        w->hide();
    w->setWindowModality(modality);
    w->show();
    w->raise();
    w->activateWindow();
    w->FocusVerseText();
    return w;
}
} // namespace

void VerseWindowOpener::Init(int mode) {
    if (frmBVerse* w = Window())
        w->Init(mode);
}

void VerseWindowOpener::SetText(const QString& text) {
    if (frmBVerse* w = Window())
        w->Steps().SetVerseText(text);
}

void VerseWindowOpener::SetDataChanged(bool changed) {
    if (frmBVerse* w = Window())
        w->Steps().DataChanged = changed;
}

void VerseWindowOpener::Show(QWidget* owner) {
    if (frmBVerse* w = ShowOwned(owner, Qt::NonModal))
        w->Steps().TellCut();
}

void VerseWindowOpener::ShowModal(QWidget* owner) {
    frmBVerse* w = ShowOwned(owner, Qt::ApplicationModal);
    if (!w)
        return;
    w->Steps().TellCut();
    // The window deletes itself on closing: the loop ends then.
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void VerseWindowOpener::cmdProject() {
    if (frmBVerse* w = Window())
        w->cmdProject_Click();
}

void VerseWindowOpener::LoadDisplaySettings(const QString& path) {
    if (frmBVerse* w = Window())
        w->Panel().LoadDisplaySettingsFile(path);
}

// Looked up, not loaded: a window must not be made just to be closed.
void VerseWindowOpener::cmdClose() {
    if (QWidget* w = FindForm(QStringLiteral("frmBVerse")))
        static_cast<frmBVerse*>(w)->cmdClose_Click();
}
