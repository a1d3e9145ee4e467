/*
 * Sorts a drop into one action and its subject, taking the first file's path before the text and
 * judging a file by its extension alone.
 */
#include "console/DropRules.h"

#include "core/PathsAndLines.h"

DropRules::Drop DropRules::Of(const QString& text, const QStringList& files) {
    // An empty first path falls through to the text, even when later paths are filled.
    if (!files.isEmpty() && !files.first().isEmpty())
        return {ForFile(files.first()), files.first()};
    if (!text.isEmpty())
        return {Action::VerseText, text};
    return {};
}

DropRules::Action DropRules::ForFile(const QString& path) {
    const QString extension = ExtensionOfPath(path).toUpper();
    if (extension == QLatin1String("MPG") || extension == QLatin1String("MPEG") ||
        extension == QLatin1String("AVI"))
        return Action::Video;
    if (extension == QLatin1String("PPS"))
        return Action::Presentation;
    if (extension == QLatin1String("BMP") || extension == QLatin1String("JPG"))
        return Action::Picture;
    return Action::OtherFile;
}
