/*
 * Holds at most one decoded picture in process-wide state, for as long as at least one
 * PictureReuse object lives. Construction and destruction count the open stretches, Keep replaces
 * the held picture, and Find hands it out only while path, size and modification time still match
 * the file on disk.
 */
#include "projector/PictureReuse.h"

#include <QDateTime>
#include <QFileInfo>

namespace {
struct ReusedPicture {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QImage picture;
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
    return kept.path == path && file.size() == kept.size && file.lastModified() == kept.modified;
}
} // namespace

PictureReuse::PictureReuse() {
    ++ReuseState().open;
}

PictureReuse::~PictureReuse() {
    // Stretches may overlap: with two open, the first to end leaves the count at 1 and the picture
    // stays.
    if (--ReuseState().open == 0)
        ReuseState().last = ReusedPicture();
}

QImage PictureReuse::Find(const QString& path) {
    const PictureReuseState& state = ReuseState();
    if (state.open == 0 || state.last.picture.isNull() || !SameFileAsKept(state.last, path))
        return {};
    return state.last.picture;
}

void PictureReuse::Keep(const QString& path, const QImage& picture) {
    PictureReuseState& state = ReuseState();
    if (state.open == 0)
        return;
    const QFileInfo file(path);
    state.last = ReusedPicture{path, file.size(), file.lastModified(), picture};
}
