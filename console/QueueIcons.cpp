#include "console/QueueIcons.h"

#include "platform/PictureFile.h"

#include <QDir>
#include <QPixmap>

namespace {
struct Kind {
    const char* key;
    const char* file;
};
constexpr Kind Kinds[QueueIcons::Count] = {
    {"PPT Import", "PPTbsm.ico"},
    {"PPT", "PPTsm.ico"},
    {"Launch other", "Miscsm.ico"},
    {"Picture", "Pictsm.ico"},
    {"Other proj", "Miscasm.ico"},
    {"PPT proj", "PPTasm.ico"},
    {"Bible verse", "Biblesm.ico"},
    {"Video", "Videosm.ico"},
    {"Song", "Songsm.ico"},
    {"Audio", "Audiosm.ico"},
    {"Shockwave/Flash", "Litningsm.ico"},
};
} // namespace

void QueueIcons::Load(const QString& programFolder) {
    m_folder = programFolder;
    m_icons.clear();
    m_icons.resize(Count);
}

QIcon QueueIcons::Icon(int kind) const {
    if (kind < 1 || kind > Count || m_folder.isEmpty())
        return {};
    // The picture is read when a queue first shows an item of the kind; a
    // file that is not there gives the kind no icon at all.
    QIcon& icon = m_icons[kind - 1];
    if (icon.isNull()) {
        const QString file = QDir(m_folder).filePath(QString::fromLatin1(Kinds[kind - 1].file));
        if (const QImage picture = PictureFile::Load(file); !picture.isNull())
            icon = QIcon(QPixmap::fromImage(picture));
    }
    return icon;
}

QString QueueIcons::Key(int kind) {
    return kind < 1 || kind > Count ? QString() : QString::fromLatin1(Kinds[kind - 1].key);
}

QString QueueIcons::FileName(int kind) {
    return kind < 1 || kind > Count ? QString() : QString::fromLatin1(Kinds[kind - 1].file);
}
