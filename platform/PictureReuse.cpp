/*
 * Keeps one decoded picture for the whole process while at least one PictureReuse lives. The
 * objects are counted, so stretches may nest, and the end of the last one drops the picture. Find
 * answers from what Keep stored, after comparing the file's present size and time with those noted
 * then.
 */
#include "platform/PictureReuse.h"

#include <QDateTime>
#include <QFileInfo>

namespace {
struct ReusedPicture {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QImage picture;
    // The last conversion of the picture a reader asked for.
    QImage converted;
};

struct PictureReuseState {
    int open = 0;
    ReusedPicture last;
};

PictureReuseState& ReuseState() {
    static PictureReuseState state;
    return state;
}

// Size and time of change tell a file rewritten in between.
bool SameFileAsKept(const ReusedPicture& kept, const QString& path) {
    const QFileInfo file(path);
    // Paths are compared as text: another spelling of the same file is a miss.
    return kept.path == path && file.size() == kept.size && file.lastModified() == kept.modified;
}
} // namespace

PictureReuse::PictureReuse() {
    ++ReuseState().open;
}

PictureReuse::~PictureReuse() {
    if (--ReuseState().open == 0)
        ReuseState().last = ReusedPicture();
}

QImage PictureReuse::Find(const QString& path, QImage::Format format) {
    PictureReuseState& state = ReuseState();
    if (state.open == 0 || state.last.picture.isNull() || !SameFileAsKept(state.last, path))
        return {};
    ReusedPicture& kept = state.last;
    if (format == QImage::Format_Invalid || kept.picture.format() == format)
        return kept.picture;
    // One conversion is held at a time; asking for another format replaces it.
    if (kept.converted.isNull() || kept.converted.format() != format)
        kept.converted = kept.picture.convertToFormat(format);
    return kept.converted;
}

void PictureReuse::Keep(const QString& path, const QImage& picture) {
    PictureReuseState& state = ReuseState();
    if (state.open == 0)
        return;
    const QFileInfo file(path);
    // Replacing the whole record also clears the conversion, which belonged to the previous
    // picture.
    state.last = ReusedPicture{path, file.size(), file.lastModified(), picture, QImage()};
}
