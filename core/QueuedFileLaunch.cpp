#include "core/QueuedFileLaunch.h"

#include "core/LaunchWatch.h"
#include "core/PathsAndLines.h"
#include "platform/Launcher.h"
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringList>

namespace {
bool IsDesktopEntry(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0;
}

// Enough of a file for the content rules of the MIME database (a Zip
// package's first member names its kind within the first few kilobytes).
constexpr qint64 kSniffBytes = 16 * 1024;

// A question's name and path lines stay within what a message box shows of
// a line.
constexpr qsizetype kShownNameLength = 120;
constexpr qsizetype kShownPathLength = 240;

// The kinds the program hands to the desktop without asking: what it shows
// or plays itself, and documents whose programs run nothing of theirs. A
// slide deck or document that may carry macros is not among them. Each is
// named here: a kind the MIME database derives from one of them (a registry
// file, a shell script, a desktop entry are all kinds of plain text) is
// another kind, which the desktop may well hand to a program that runs it.
bool IsKnownDocument(const QMimeType& type) {
    const QString name = type.name();
    if (name.contains(QLatin1String("macroEnabled"), Qt::CaseInsensitive))
        return false;
    static const QStringList exact{
        QStringLiteral("text/plain"),
        QStringLiteral("application/pdf"),
        QStringLiteral("application/ogg"),
        QStringLiteral("application/vnd.adobe.flash.movie"),
        QStringLiteral("application/x-shockwave-flash"),
        QStringLiteral("application/vnd.ms-powerpoint"),
        QStringLiteral("application/vnd.oasis.opendocument.presentation"),
        QStringLiteral("application/vnd.oasis.opendocument.text"),
        QStringLiteral("application/msword"),
        QStringLiteral("application/rtf"),
        QStringLiteral("text/rtf"),
        QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
    };
    if (exact.contains(name))
        return true;
    return name.startsWith(QLatin1String("image/")) || name.startsWith(QLatin1String("video/")) ||
           name.startsWith(QLatin1String("audio/")) ||
           name.startsWith(
               QLatin1String("application/vnd.openxmlformats-officedocument.presentationml."));
}

bool IsPlainText(const QMimeType& type) {
    return type.name() == QLatin1String("text/plain");
}

// What the first bytes say when they say nothing of the kind the name
// gives: any bytes at all, none, or text that is no program (a broken file
// of that kind, which the desktop opens by its name). For a name that says
// plain text, only plain text: the desktop takes a kind derived from the
// name's (a registry file, a script) from the content.
bool ContentSaysNothing(const QMimeType& content, const QMimeType& byName) {
    if (content.isDefault() || content.name() == QLatin1String("application/x-zerosize") ||
        IsPlainText(content))
        return true;
    return !IsPlainText(byName) && content.inherits(QStringLiteral("text/plain")) &&
           !content.inherits(QStringLiteral("application/x-executable"));
}

// The older Office files are compound files whose kind the first bytes do not
// tell: the name's kind is taken for such a container.
bool HoldsKind(const QMimeType& content, const QMimeType& byName) {
    static const QStringList oldOffice{QStringLiteral("application/vnd.ms-powerpoint"),
                                       QStringLiteral("application/msword")};
    return byName.inherits(content.name()) ||
           (content.name() == QLatin1String("application/x-ole-storage") &&
            oldOffice.contains(byName.name()));
}
} // namespace

QueuedFileLaunch::Kind QueuedFileLaunch::KindOf(const QString& path) {
    const QFileInfo info(path);
    if (IsDesktopEntry(path))
        return Kind::Program;
    // Opening it fails and says so; nothing runs.
    if (!info.exists())
        return Kind::Document;
    if (!info.isFile())
        return Kind::Other;
    // Read as any file named from outside: a FIFO or a device gives nothing.
    const QByteArray head = RegularFileReader::Head(path, kSniffBytes);
    if (head.startsWith("#!"))
        return Kind::Program;
    // The desktop decides by the name or by the content, whichever it
    // trusts: a known kind needs both to agree (the content may say less,
    // or name a container of the kind, as a Zip package does).
    const QMimeDatabase types;
    const QMimeType byName = types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    const QMimeType byContent = types.mimeTypeForData(head);
    // A name without a suffix the database knows leaves the content to
    // decide, but never for text: a plain text file is one named so.
    const bool known =
        IsKnownDocument(byContent)
            ? IsKnownDocument(byName) || (byName.isDefault() && !IsPlainText(byContent))
            : IsKnownDocument(byName) &&
                  (ContentSaysNothing(byContent, byName) || HoldsKind(byContent, byName));
    if (known)
        return Kind::Document;
    return info.isExecutable() ? Kind::Program : Kind::Other;
}

bool QueuedFileLaunch::AsksFirst(const QString& path) {
    return KindOf(path) != Kind::Document;
}

QString QueuedFileLaunch::ConfirmText(const QString& path, Origin origin) {
    QString named;
    QString source;
    switch (origin) {
    case Origin::QueueItem:
        named = QStringLiteral("The queue list item: ");
        source = QStringLiteral("the queue list");
        break;
    case Origin::Dropped:
        named = QStringLiteral("The dropped file: ");
        source = QStringLiteral("it");
        break;
    case Origin::Chosen:
        named = QStringLiteral("The file: ");
        source = QStringLiteral("it");
        break;
    }
    // Each line well within what a box shows of one: a name can be long too.
    const QString name = OneLine(MiddleCut(FileNameOfPath(path), kShownNameLength));
    const QString where =
        named + OneLine(MiddleCut(path, kShownPathLength)) + QStringLiteral("\r\n");
    if (KindOf(path) == Kind::Program)
        return name +
               QStringLiteral(" is a program or script and would run on this computer.\r\n") +
               where + QStringLiteral("Start it only if you trust where ") + source +
               QStringLiteral(" came from. Start it?");
    return name +
           QStringLiteral(" is not a picture, video, sound, slide show, PDF or text file. The "
                          "program this desktop has for it could run it on this computer.\r\n") +
           where + QStringLiteral("Open it only if you trust where ") + source +
           QStringLiteral(" came from. Open it?");
}

void QueuedFileLaunch::ReportLaunchFailure(const QString& path) {
    Services::prompter().MsgBox(QStringLiteral("An error occurred trying to launch ") +
                                    FileNameOfPath(path) + QStringLiteral(" ."),
                                vbExclamation, QStringLiteral("Error!"));
}

bool QueuedFileLaunch::MayStart(const QString& path, Origin origin) {
    const Kind kind = KindOf(path);
    return kind == Kind::Document ||
           Services::prompter().MsgBox(ConfirmText(path, origin),
                                       vbYesNo | vbExclamation | vbDefaultButton2,
                                       ConfirmTitle(kind)) == vbYes;
}

bool QueuedFileLaunch::MayStartPresentation(const QString& path, const QString& verb,
                                            Origin origin) {
    return verb.compare(QLatin1String("Show"), Qt::CaseInsensitive) == 0 || MayStart(path, origin);
}

QueuedFileLaunch::Result QueuedFileLaunch::Open(const QString& path, Origin origin) {
    if (!MayStart(path, origin))
        return Result::Declined;
    if (!Start(Services::launcher(), path)) {
        ReportLaunchFailure(path);
        return Result::Failed;
    }
    return Result::Started;
}

std::shared_ptr<LaunchWatch> QueuedFileLaunch::Start(Launcher& launcher, const QString& path,
                                                     ForegroundWindows& windows) {
    if (KindOf(path) != Kind::Program)
        return LaunchWatch::OpenFile(launcher, path, windows);
    const QFileInfo file(path);
    // The desktop's opener hands a program to no program (a script at best
    // to a text editor), and opens a desktop entry as a text file or not at
    // all.
    if (!IsDesktopEntry(path))
        return LaunchWatch::StartProgram(launcher, path, file.absoluteFilePath(), {},
                                         file.absolutePath(), windows);
    if (!file.isFile())
        return nullptr;
    // By its absolute path: a name beginning with "-" is no option.
    return LaunchWatch::StartProgram(launcher, path, QStringLiteral("gio"),
                                     {QStringLiteral("launch"), file.absoluteFilePath()},
                                     file.absolutePath(), windows);
}

std::shared_ptr<LaunchWatch> QueuedFileLaunch::StartPresentation(Launcher& launcher,
                                                                 const QString& path,
                                                                 const QString& verb,
                                                                 ForegroundWindows& windows) {
    if (verb.compare(QLatin1String("Show"), Qt::CaseInsensitive) != 0)
        return Start(launcher, path, windows);
    const QFileInfo deck(path);
    if (!deck.isFile())
        return nullptr;
    // The deck by its absolute path: a name beginning with "-" is no option.
    return LaunchWatch::StartProgram(launcher, path, QStringLiteral("soffice"),
                                     {QStringLiteral("--show"), deck.absoluteFilePath()},
                                     deck.absolutePath(), windows);
}

QueuedFileLaunch::Result QueuedFileLaunch::OpenPresentation(const QString& path,
                                                            const QString& verb, Origin origin) {
    if (verb.compare(QLatin1String("Show"), Qt::CaseInsensitive) != 0)
        return Open(path, origin);
    if (!StartPresentation(Services::launcher(), path, verb)) {
        ReportLaunchFailure(path);
        return Result::Failed;
    }
    return Result::Started;
}
