#include "core/Help.h"

#include "core/Dialogs.h"

#include "platform/Launcher.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

QString HelpFolder() {
    return ProgramFolder::File(QStringLiteral("help"));
}

QString HelpContentsPage() {
    return HelpFolder() + QStringLiteral("/index.html");
}

void ShowHelpContents(QWidget* /*owner*/) {
    if (!Services::launcher().OpenUrl(QUrl::fromLocalFile(HelpContentsPage())))
        ReportBrowserFailure();
}

void ShowHelpTopic(QWidget* /*owner*/, const QString& page) {
    const QString path = HelpFolder() + QLatin1Char('/') + page;
    if (!QFileInfo::exists(path))
        return;
    if (!Services::launcher().OpenUrl(QUrl::fromLocalFile(path)))
        ReportBrowserFailure();
}

QString WhatsThisText(int number) {
    QFile file(HelpFolder() + QStringLiteral("/WhatsThis.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = TextCodec::Decode(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        const qsizetype gap = line.indexOf(QLatin1Char(' '));
        if (gap <= 0)
            continue;
        bool ok = false;
        if (line.left(gap).toInt(&ok) == number && ok)
            return line.mid(gap + 1).trimmed();
    }
    return {};
}

void SetWhatsThisTexts(QWidget* form) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
        bool ok = false;
        const int number = control->property("WhatsThisHelpID").toInt(&ok);
        if (ok && number > 0)
            control->setWhatsThis(WhatsThisText(number));
    }
}
