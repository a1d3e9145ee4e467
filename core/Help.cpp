#include "core/Help.h"

#include "core/Dialogs.h"

#include "core/HelpWait.h"
#include "core/HelpWindow.h"
#include "platform/DesktopBrowser.h"
#include "platform/Launcher.h"
#include "platform/LongLines.h"
#include "platform/ProgramEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QWidget>

QString HelpFolder() {
    return ProgramFolder::File(QStringLiteral("help"));
}

QString HelpContentsPage() {
    return HelpFolder() + QStringLiteral("/index.html");
}

namespace {
QPointer<HelpWindow> Viewer;

// A modal window that is open blocks every other window of the program, a
// viewer of its own among them: the viewer then belongs to that window, so
// that its page can be read and its links followed while the window waits.
HelpWindow& ViewerFor(QWidget* modal) {
    if (Viewer && Viewer->parentWidget() != modal) {
        const QRect place = Viewer->geometry();
        Viewer->setParent(modal, Qt::Window);
        Viewer->setGeometry(place);
    }
    if (!Viewer) {
        Viewer = new HelpWindow(modal);
        Viewer->OpenOutside = [](const QUrl& url) { OpenWebPage(url); };
    }
    return *Viewer;
}

void ShowHelpPage(const QString& path) {
    Launcher& launcher = Services::launcher();
    bool opened = false;
    {
        const HelpWait wait;
        opened = DesktopBrowser::HasWindow(launcher) && !ProgramEnd::Requested() &&
                 launcher.OpenUrl(QUrl::fromLocalFile(path));
    }
    // The program began to end while the desktop was asked: no browser and
    // no viewer comes up.
    if (!opened && !ProgramEnd::Requested())
        ViewerFor(QApplication::activeModalWidget()).ShowPage(path, HelpContentsPage());
}
} // namespace

void ShowHelpContents(QWidget* /*owner*/) {
    ShowHelpPage(HelpContentsPage());
}

void ShowHelpTopic(QWidget* /*owner*/, const QString& page) {
    const QString path = HelpFolder() + QLatin1Char('/') + page;
    if (!QFileInfo::exists(path))
        return;
    ShowHelpPage(path);
}

QString WhatsThisText(int number) {
    // A line a control: a larger file is no list of help texts.
    constexpr qint64 maxBytes = 4 * 1024 * 1024;
    const std::optional<QByteArray> bytes =
        RegularFileReader::Read(HelpFolder() + QStringLiteral("/WhatsThis.txt"), maxBytes);
    if (!bytes)
        return {};
    const QStringList lines = TextCodec::Decode(*bytes).split(QLatin1Char('\n'));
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

namespace {
// A what's-this text is a few sentences.
constexpr qsizetype kWhatsThisLength = 2000;
} // namespace

QString ShownWhatsThis(int number) {
    return OneLineAsMarkup(WhatsThisText(number), kWhatsThisLength);
}

void SetWhatsThisTexts(QWidget* form) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
        bool ok = false;
        const int number = control->property("WhatsThisHelpID").toInt(&ok);
        if (!ok || number <= 0)
            continue;
        control->setWhatsThis(ShownWhatsThis(number));
    }
}
