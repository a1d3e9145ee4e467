#include "console/QueueIcons.h"

#include <QDir>
#include <QImageReader>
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
    m_icons.clear();
    const QDir home(programFolder);
    for (const Kind& kind : Kinds) {
        QPixmap picture;
        // A broken file gives a null picture, so the kind shows no icon.
        picture.load(home.filePath(QString::fromLatin1(kind.file)));
        m_icons << (picture.isNull() ? QIcon() : QIcon(picture));
    }
}

QIcon QueueIcons::Icon(int kind) const {
    if (kind < 1 || kind > m_icons.size())
        return {};
    return m_icons[kind - 1];
}

QString QueueIcons::Key(int kind) {
    return kind < 1 || kind > Count ? QString() : QString::fromLatin1(Kinds[kind - 1].key);
}

QString QueueIcons::FileName(int kind) {
    return kind < 1 || kind > Count ? QString() : QString::fromLatin1(Kinds[kind - 1].file);
}
