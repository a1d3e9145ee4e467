/*
 * Matches a path's last four characters against a fixed list.
 */
#include "media/VideoDrop.h"

#include <QStringList>

bool VideoDrop::Accepted(const QString& path) {
    static const QStringList endings = {
        QStringLiteral(".peg"), QStringLiteral("mpeg"), QStringLiteral(".m1v"),
        QStringLiteral(".mp2"), QStringLiteral(".mpa"), QStringLiteral(".avi"),
        QStringLiteral(".asf"), QStringLiteral(".wmv"), QStringLiteral(".mpg")};
    // "clip.mpeg" is cut to "mpeg", hence that dotless entry.
    return path.size() >= 4 && endings.contains(path.right(4));
}
