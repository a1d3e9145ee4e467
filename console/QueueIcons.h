#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// The eleven icons of the console's queue list, one per kind of queue item
// and indexed by its kind number (1 to 11), loaded from the program folder.
// A file that is missing or no icon leaves its kind without an icon.
class QueueIcons {
public:
    static constexpr int Count = 11;
    void Load(const QString& programFolder);
    // The icon of a kind; a null icon for a kind outside 1 to 11 or one whose
    // file could not be read.
    QIcon Icon(int kind) const;
    static QString Key(int kind);
    static QString FileName(int kind);

private:
    QList<QIcon> m_icons;
};
