#pragma once

#include "settings/ProjectorLook.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class clsOptions;
class clsProjector;

// What the file dialog's preview shows of the file selected: a picture
// fitted onto the screen of the monitor drawing, or, for a projector setup
// file (a name ending in ".prj", letter case counting), a sample song drawn
// in that setup's look; and the text under it with the size in pixels.
//
// A setup file's look is the default profile "Proopts.dat" with the file
// read over it, so the lines a user file lacks come from the default profile,
// not from the look in use. Nothing of the settings or the engine changes and
// no file is written: the look goes to the drawing as a value.
class PreviewFile {
public:
    // The monitor's screen in the preview panel, where the picture goes.
    static constexpr QRect Screen = QRect(13, 8, 120, 90);
    // The sample screen of a setup file.
    static constexpr QSize SampleSize = QSize(130, 94);
    // A setup file is a page of text; anything larger is not one.
    static constexpr qint64 MaxSetupFileBytes = 1024 * 1024;

    struct Result {
        // False when nothing could be previewed: the panel shows no picture.
        bool Shown = false;
        // "640x480 Pixels"; empty when nothing is shown.
        QString SizeText;
        // The picture at its fitted size, and where it goes in the panel.
        QImage Picture;
        QRect PictureRect;
    };

    PreviewFile(clsOptions& options, clsProjector& projector);

    Result Preview(const QString& path);
    // The sample screen of a setup file (SampleSize). A file that is not a
    // usable setup file gives an empty screen in the background colour read
    // so far; a damaged file and a background picture that cannot be read
    // are reported, as loading the file would report them.
    QImage SetupSample(const QString& path);
    // The look the sample of a setup file is drawn in; false when the file is
    // not a usable setup file (missing, wrong header, damaged, or its picture
    // cannot be read). picture receives its background picture at the
    // sample's size (null for none).
    bool SampleLook(const QString& path, ProjectorLook* look, QImage* picture);

    // Where a picture of that size goes on the monitor's screen: 120 wide
    // when it is wider than 4:3, else 90 high, centred.
    static QRect FittedOnScreen(const QSize& picture);
    static QString SizeText(const QSize& size);
    static bool IsSetupFile(const QString& path);

    // The sample song.
    static QString SampleTitle();
    static QString SampleText();
    static QString SampleAuthor();
    // "Public domain", then "  CCLI# " and the licence number as it stands.
    static QString SampleCopyright(const QString& ccliNumber);

private:
    clsOptions& m_options;
    clsProjector& m_projector;
};
