#include "core/Help.h"

#include "platform/Launcher.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

QString HelpFolder() {
    return ProgramFolder::File(QStringLiteral("help"));
}

QString HelpContentsPage() {
    return HelpFolder() + QStringLiteral("/index.html");
}

void ShowHelpContents(QWidget* /*owner*/) {
    Services::launcher().OpenUrl(QUrl::fromLocalFile(HelpContentsPage()));
}

void ShowHelpTopic(QWidget* /*owner*/, const QString& page) {
    const QString path = HelpFolder() + QLatin1Char('/') + page;
    if (!QFileInfo::exists(path))
        return;
    Services::launcher().OpenUrl(QUrl::fromLocalFile(path));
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
