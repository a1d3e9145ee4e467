#include "core/Help.h"

#include "core/Dialogs.h"

#include "core/HelpWait.h"
#include "core/HelpWindow.h"
#include "platform/DesktopBrowser.h"
#include "platform/HeldInput.h"
#include "platform/Launcher.h"
#include "platform/LongLines.h"
#include "platform/ProgramEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <sys/stat.h>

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
        // The opener is not waited for: should it find nothing to open
        // with, the page shows in the program's own viewer, as a step of its
        // own.
        opened = DesktopBrowser::HasWindow(launcher) && !ProgramEnd::Requested() &&
                 launcher.OpenUrl(QUrl::fromLocalFile(path), [path] {
                     HeldInput::PostStep(QCoreApplication::instance(), [path] {
                         if (!ProgramEnd::Requested())
                             ViewerFor(QApplication::activeModalWidget())
                                 .ShowPage(path, HelpContentsPage());
                     });
                 });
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

namespace {
// The what's-this file, read and split once and again only when it changes:
// every window with help numbers asks for a text a control, and a file of
// megabytes read for each doubled the console's opening.
struct WhatsThisFile {
    QString path;
    qint64 modified = -1;
    qint64 size = -1;
    qint64 inode = -1;
    QHash<int, QString> texts;
};

WhatsThisFile& KnownWhatsThis() {
    static WhatsThisFile known;
    return known;
}

// The file's texts by number, the first line of a number winning.
QHash<int, QString> ReadWhatsThis(const QString& path) {
    // A line a control: a larger file is no list of help texts.
    constexpr qint64 maxBytes = 4 * 1024 * 1024;
    QHash<int, QString> texts;
    const std::optional<QByteArray> bytes = RegularFileReader::Read(path, maxBytes);
    if (!bytes)
        return texts;
    const QStringList lines = TextCodec::Decode(*bytes).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        const qsizetype gap = line.indexOf(QLatin1Char(' '));
        if (gap <= 0)
            continue;
        bool ok = false;
        const int number = line.left(gap).toInt(&ok);
        if (ok && !texts.contains(number))
            texts.insert(number, line.mid(gap + 1).trimmed());
    }
    return texts;
}
} // namespace

QString WhatsThisText(int number) {
    const QString path = HelpFolder() + QStringLiteral("/WhatsThis.txt");
    // A look at the file's place, size and time tells a changed file without
    // reading it.
    struct stat st {};
    const bool there = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    WhatsThisFile& known = KnownWhatsThis();
    const qint64 inode = there ? qint64(st.st_ino) : -1;
    const qint64 size = there ? qint64(st.st_size) : -1;
    const qint64 modified =
        there ? qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec) : -1;
    if (known.path != path || known.inode != inode || known.size != size ||
        known.modified != modified) {
        known.path = path;
        known.inode = inode;
        known.size = size;
        known.modified = modified;
        known.texts = there ? ReadWhatsThis(path) : QHash<int, QString>();
    }
    return known.texts.value(number);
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
