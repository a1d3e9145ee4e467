#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The export of a slide deck to slide pictures in the program's "temp"
// folder: "slide 1.jpg", "slide 2.jpg" and so on, in slide order, each
// exactly the export size. LibreOffice converts the deck to a PDF once
// (SlideConverter); each page is then drawn with poppler and saved. A slide
// that cannot be drawn or saved is offered to be skipped (it takes no number)
// or to end the export. The progress window's Cancel ends it at any point,
// LibreOffice with everything it started.
class SlideExport {
public:
    // The export size of a resolution code: 1 to 5 give 640x480, 800x600,
    // 1024x768, 1280x960 and 1600x1200; any other code an empty size, which
    // draws each page at its own size at 96 dots an inch.
    static QSize ExportSize(int resolutionCode);
    // The folder of the slide pictures, made again when it is missing (the
    // seed makes it, but a user may have removed it since).
    static QString TempFolder();
    // "<temp>/slide N.jpg".
    static QString SlideFile(int number);
    // Writes a slide picture as a JPEG, aside and renamed into place, so a
    // failure (or the program's end) half way leaves no broken picture.
    static bool SaveSlidePicture(const QImage& picture, const QString& path);

    // The number of slide pictures written; the export stops once the slide
    // window's SlideGrid::MaxSlides are written, and then gives one more when
    // the deck has slides left (for the window's "50 slides max!"). -1 when
    // the deck could not be converted or read ("Powerpoint error!", naming
    // the deck and LibreOffice's reason), when the operator pressed Cancel or
    // chose to end the export at a slide that failed.
    static int PPTSlideshow2jpegs(const QString& path, int resolutionCode);

    // The pause before the conversion starts, in milliseconds.
    static constexpr int WaitBeforeMs = 2000;
};
