/*
 * Tells whether a backup folder lies on a network or removable place, from the spelling of its
 * path first and from the file system type only when that settles nothing, and builds the paths of
 * files in it.
 */
#include "core/BackupFolder.h"

#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

bool IsNetworkFolder(const QString& folder) {
    if (folder.startsWith(QLatin1String("\\\\")) || folder.startsWith(QLatin1String("//")))
        return true;
    // The closing slash is part of the match: "/mnt/usb" counts here, "/mnt" alone does not.
    for (const char* mountRoot : {"/media/", "/run/media/", "/mnt/", "/net/"}) {
        if (folder.startsWith(QLatin1String(mountRoot)))
            return true;
    }
    QString existing = QDir::cleanPath(folder);
    // Climbs to the nearest parent that exists; a root that is its own parent ends the climb with
    // an empty string.
    while (!existing.isEmpty() && !QFileInfo::exists(existing))
        existing = QFileInfo(existing).path() == existing ? QString() : QFileInfo(existing).path();
    if (existing.isEmpty())
        return false;
    const QByteArray type = QStorageInfo(existing).fileSystemType().toLower();
    for (const char* network : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs",
                                "ceph", "glusterfs", "fuse.davfs", "davfs"}) {
        if (type == network)
            return true;
    }
    return false;
}

bool IsUnreachableNetworkFolder(const QString& folder) {
    // A plain file at that path counts as not there too.
    return IsNetworkFolder(folder) && !QFileInfo(folder).isDir();
}

QString BackupFolderFile(const QString& folder, const QString& name) {
    // Either separator counts: "/b" and "/b/" both give "/b/name". An empty folder gives "/name".
    const bool endsWithSeparator =
        folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    return folder + (endsWithSeparator ? QString() : QStringLiteral("/")) + name;
}

QString BackupsListFile(const QString& folder) {
    return BackupFolderFile(folder, QStringLiteral("Canticorama backups.dat"));
}

void ReportBackupFolderUnavailable() {
    Services::prompter().MsgBox(
        QStringLiteral("The autobackups folder is on a network drive that is currently "
                       "unavailable. Make sure the computer the autobackups folder is on and the "
                       "network connection is working."),
        vbInformation, QStringLiteral("Network folder unavailable"));
}
