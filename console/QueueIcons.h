#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// The eleven icons of the console's queue list, one per kind of queue item
// and indexed by its kind number (1 to 11), loaded from the program folder.
// A file that is missing leaves its kind without an icon; one that is no
// picture draws nothing.
class QueueIcons {
public:
    static constexpr int Count = 11;
    // The folder the icons are read from, each when first asked for.
    void Load(const QString& programFolder);
    // The icon of a kind; a null icon for a kind outside 1 to 11 or one whose
    // file could not be read.
    QIcon Icon(int kind) const;
    static QString Key(int kind);
    static QString FileName(int kind);

private:
    QString m_folder;
    mutable QList<QIcon> m_icons;
};
