#pragma once

#include <QString>

// Where the automatic song file backups live, shared by the settings' check
// at start-up, the backup writer and the backup options window.

// A folder that may be away for a while rather than gone: one written in the
// network form (\\server\share or //server/share), one under the places
// removable and network drives are mounted, or one whose nearest existing
// parent lies on a network file system.
bool IsNetworkFolder(const QString& folder);
// A network folder that is not there now: backups wait for it instead of
// going elsewhere.
bool IsUnreachableNetworkFolder(const QString& folder);
// A file of the backup folder: the folder with a separator, then name.
QString BackupFolderFile(const QString& folder, const QString& name);
// "Canticorama backups.dat" in folder: the list of the backups made.
QString BackupsListFile(const QString& folder);
// "Network folder unavailable": the backup folder is a network folder that
// is not there now.
void ReportBackupFolderUnavailable();
