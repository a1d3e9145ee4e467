#include "core/SongBackupRing.h"

#include "core/BackupFolder.h"
#include "core/GeneralDate.h"
#include "core/PathsAndLines.h"
#include "platform/DbConnection.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"

#include <QFileInfo>

namespace {
const QString SongSlotPrefix = QStringLiteral("Canticorama song backup file");
const QString CategorySlotPrefix = QStringLiteral("Canticorama category backup file");
const QString ListName = QStringLiteral("Canticorama backups.dat");
} // namespace

QString SongBackupRing::SlotNumber(int slot) {
    return TextFileWriter::FormatNumber(qint64(slot));
}

QString SongBackupRing::ListFile() const {
    return BackupsListFile(m_folder);
}

QString SongBackupRing::SongSlotFile(int slot) const {
    return BackupFolderFile(m_folder, SongSlotPrefix + SlotNumber(slot));
}

QString SongBackupRing::CategorySlotFile(int slot) const {
    return BackupFolderFile(m_folder, CategorySlotPrefix + SlotNumber(slot));
}

QStringList SongBackupRing::FileNames() {
    QStringList names{ListName};
    for (int slot = 1; slot <= MaxSlots; ++slot)
        names << SongSlotPrefix + SlotNumber(slot) << CategorySlotPrefix + SlotNumber(slot);
    return names;
}

bool SongBackupRing::IsRingFile(const QString& name) {
    return FileNames().contains(name);
}

bool SongBackupRing::CountNewSong(qint16* songsAdded, int afterSongs) {
    if (*songsAdded < std::max(1, afterSongs) - 1) {
        ++*songsAdded;
        return false;
    }
    *songsAdded = 0;
    return true;
}

int SongBackupRing::List::NextSlot(int keep) const {
    keep = std::clamp(keep, 1, MaxSlots);
    return lastSlot < keep ? std::max(0, lastSlot) + 1 : 1;
}

void SongBackupRing::List::Record(int slot, const QString& description) {
    while (descriptions.size() < slot)
        descriptions << QString();
    descriptions[slot - 1] = description;
    lastSlot = slot;
}

SongBackupRing::ReadResult SongBackupRing::ReadList(List* list, QString* error) const {
    *list = List();
    SettingsFileReader reader;
    if (!reader.Open(ListFile())) {
        *error = reader.ErrorString();
        return ReadResult::CannotOpen;
    }
    qint64 last = 0;
    if (!reader.ReadInteger(&last, 0, MaxSlots))
        last = 0;
    list->lastSlot = int(last);
    while (!reader.AtEnd()) {
        if (list->descriptions.size() == MaxSlots) {
            *error = QStringLiteral("The list describes more than %1 backups.").arg(MaxSlots);
            return ReadResult::TooLong;
        }
        list->descriptions << reader.ReadText();
    }
    return ReadResult::Read;
}

bool SongBackupRing::WriteList(const List& list, QString* error) const {
    // A list without backups holds "0", as the settings write a new one;
    // every line ends with CR LF, as the lists of older versions do.
    QString text = list.lastSlot > 0 ? SlotNumber(list.lastSlot) : QStringLiteral("0");
    text += QStringLiteral("\r\n");
    for (const QString& description : list.descriptions)
        text += description + QStringLiteral("\r\n");
    return TextFileWriter::WriteAtomically(ListFile(), text.toUtf8(), error);
}

bool SongBackupRing::CopyIn(int slot, const QString& songFile, const QString& categoryFile,
                            QString* error) const {
    return DbConnection::ReplaceFile(categoryFile, CategorySlotFile(slot), error) &&
           DbConnection::ReplaceFile(songFile, SongSlotFile(slot), error);
}

QString SongBackupRing::Description(int slot, const QString& songFileName, const QDateTime& when) {
    QString name = StripExtension(FileNameOfPath(songFileName));
    if (songFileName.isEmpty())
        name = QStringLiteral("Unnamed");
    return QStringLiteral("Backup:") + SlotNumber(slot) + QStringLiteral("  Songfile: ") +
           name.left(20) + QStringLiteral("  Created: ") + GeneralDate(when);
}
