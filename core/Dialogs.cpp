#include "core/Dialogs.h"

#include "core/FormRegistry.h"
#include "core/clsCommonDialog.h"
#include "platform/DesktopBrowser.h"
#include "platform/FileDialogPreview.h"
#include "platform/HeldInput.h"
#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QUrl>
#include <QWidget>
#include <memory>

QString DialogFileName;
bool DialogAutoPreview = false;

void ShowErrorBox(const QString& context, const QString& description) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    Services::prompter().MsgBox(QStringLiteral("The following error occurred ") + context +
                                    QStringLiteral(": ") + description,
                                vbCritical | vbOKOnly,
                                QStringLiteral("Error ") + context + QLatin1Char('.'));
}

QString ProductWebAddress() {
    return QStringLiteral("https://canticorama.org/");
}

void ReportBrowserFailure() {
    Services::prompter().MsgBox(QStringLiteral("An error occured opening the default web browser."),
                                vbInformation | vbOKOnly,
                                QStringLiteral("Can't open web browser!"));
}

void OpenWebSite() {
    OpenWebPage(QUrl(ProductWebAddress()));
}

void OpenWebPage(const QUrl& url) {
    Launcher& launcher = Services::launcher();
    // A web page goes to the browser; any other kind of address (a help
    // page may link to one) is handed by the desktop to whatever program
    // claims it, which may run something: asked first, as a file of no
    // known kind is.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        Services::prompter().MsgBox(
            QStringLiteral("The link ") + url.toString() +
                QStringLiteral(" is no web page. The program this desktop has for it could run "
                               "something on this computer.\r\nOpen it only if you trust where "
                               "it came from. Open it?"),
            vbYesNo | vbExclamation | vbDefaultButton2, QStringLiteral("Open this link?")) != vbYes)
        return;
    // A browser that runs in a terminal would take the page where nobody
    // looks while its opener seems to have worked: the user is told where
    // the page is instead.
    if (!DesktopBrowser::HasWindow(launcher)) {
        Services::prompter().MsgBox(
            QStringLiteral("No web browser that opens a window of its own is set up on this "
                           "desktop. The page is at ") +
                url.toString() + QLatin1Char('.'),
            vbInformation | vbOKOnly, QStringLiteral("Can't open web browser!"));
        return;
    }
    // The opener is not waited for: its failure, should it come, is told as
    // a step of its own.
    if (!launcher.OpenUrl(
            url, [] { HeldInput::PostStep(QCoreApplication::instance(), ReportBrowserFailure); }))
        ReportBrowserFailure();
}

QString BrowseForFolder(QWidget* owner, const QString& prompt, const QString& defaultFolder,
                        bool* cancelled) {
    QString folder = Services::prompter().GetExistingDirectory(owner, prompt, QString());
    if (cancelled)
        *cancelled = folder.isEmpty();
    if (folder.isEmpty())
        return defaultFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void ShowFileDialog(qint32 preview, const QString& title, const QString& defaultExtension,
                    const QString& filter, const QString& initialFolder, const QString& fileName,
                    QWidget* owner, const QString& mode, qint16 filterIndex) {
    clsCommonDialog dialog;
    dialog.SetFilter(filter);
    dialog.SetDialogTitle(title);
    dialog.SetCancelError(true);
    dialog.SetDefaultExt(defaultExtension);
    dialog.SetInitDir(initialFolder);
    dialog.SetFileName(fileName);
    dialog.SetFilterIndex(filterIndex);
    dialog.SetOwner(owner);

    // The preview panel is a window of the projector's library above this
    // one; a fresh one for every dialog, gone with it.
    std::unique_ptr<QWidget> panel;
    if (preview == 1)
        panel.reset(LoadForm(QStringLiteral("DlgPic")));
    if (auto* previewPanel = dynamic_cast<FileDialogPreview*>(panel.get()))
        dialog.SetPreview(previewPanel);

    if (mode == QLatin1String("Open"))
        dialog.ShowOpen();
    else
        dialog.ShowSave();
    DialogFileName = dialog.ExtendedError() == 0 ? dialog.FileName() : QString();
}
