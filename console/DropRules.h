#pragma once

#include <QString>
#include <QStringList>

// What a drop onto the console's mini view does, from what was dropped: text
// goes to the verse window to be projected from there; of a list of files
// only the first counts, by its extension in upper case.
class DropRules {
public:
    enum class Action {
        // Nothing usable was dropped.
        Nothing,
        // The text into the verse window's box, not yet projected.
        VerseText,
        // MPG, MPEG, AVI: the video window.
        Video,
        // PPS: the presentation launch onto the projector.
        Presentation,
        // BMP, JPG: the picture straight onto the projector.
        Picture,
        // Anything else: opened with its program.
        OtherFile,
    };
    struct Drop {
        Action What = Action::Nothing;
        // The first file's path, or the dropped text.
        QString Subject;
    };

    // files are local paths. A drag from a file manager often carries the
    // paths as text as well: files come first, text only without them.
    static Drop Of(const QString& text, const QStringList& files);
    static Action ForFile(const QString& path);
};
