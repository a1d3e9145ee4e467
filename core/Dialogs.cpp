#include "core/Dialogs.h"

#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QGuiApplication>
#include <QUrl>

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
    if (!Services::launcher().OpenUrl(QUrl(ProductWebAddress())))
        ReportBrowserFailure();
}

QString BrowseForFolder(QWidget* owner, const QString& prompt, const QString& defaultFolder) {
    QString folder = Services::prompter().GetExistingDirectory(owner, prompt, QString());
    if (folder.isEmpty())
        return defaultFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void ShowNotBuilt(const QString& what) {
    Services::prompter().MsgBox(
        QStringLiteral("The %1 is not built yet in this version of Canticorama.").arg(what),
        vbInformation, QStringLiteral("Not available yet"));
}
