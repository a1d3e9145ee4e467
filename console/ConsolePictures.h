#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class ConsoleModes;
class ConsoleView;
class EngineSource;
class FlashClosing;
class MacroRecorder;
class ShowingMarks;
class SongPosition;

// The live console's logo and picture commands: the logo (the one picture
// kept in the settings) and any picture file chosen at the moment, each put
// on the projector with its own transition and mirrored into the mini view;
// the colour around pictures that do not fill the screen; and the colour
// dialog the console and the verse window pick their colours with.
class ConsolePictures {
public:
    ConsolePictures(ConsoleView& view, SongPosition& position, const ConsoleModes& modes,
                    ShowingMarks& marks, FlashClosing& flash, MacroRecorder& recorder,
                    const EngineSource& engines)
        : m_view(view), m_position(position), m_modes(modes), m_marks(marks), m_flash(flash),
          m_recorder(recorder), m_engines(engines) {}

    // "Show logo": the logo stretched over the projector and the mini view.
    // A logo that cannot be shown clears the projector and says so; the
    // macro event is recorded before anything can fail.
    void mnuShowCross_Click();
    // "Select logo image...": the logo file, kept in the settings.
    void mnuSelectLogo_Click();
    // "Show Picture": a picture file chosen in the file dialog, shown.
    void mnuShowImage_Click();
    // A picture file with the show-picture transition, fitted (and enlarged
    // on the projector only) on the picture background colour. False when it
    // could not be shown; what came before stays.
    bool ShowPicture(const QString& path);
    // A picture file drawn fitted at the mini view's size, on the picture
    // background colour; false when the file cannot be drawn (nothing has
    // changed then).
    bool SketchPicture(const QString& path, QImage& sketch) const;
    // The size of that sketch.
    static QSize SketchSize(const ConsoleView& view);
    // A picture straight onto the projector, without transition, and its
    // sketch into the mini view: what a queued or dropped picture does. A
    // frozen projector keeps its picture and takes this one when it is
    // unfrozen. False, the projector as it was, when it cannot be painted.
    // Without a sketch, the mini view shows the projector's new picture
    // fitted (only for a projector that is not frozen).
    bool ShowPictureAtOnce(const QString& path, const QImage& sketch);
    // Whether ShowPictureAtOnce finds the picture decoded for the projector
    // (the queue's next picture is decoded ahead): it goes up at once.
    bool PictureAtHand(const QString& path) const;
    // "Picture background color...": the colour the next picture is shown on.
    void mnuShowImageBackgroundColor_Click();
    // The colour dialog with the title, starting on initColor (a colour
    // number); the chosen colour number, -1 when the operator cancelled.
    qint32 DoColor(const QString& Title, qint32 InitColor);

private:
    ConsoleView& m_view;
    SongPosition& m_position;
    const ConsoleModes& m_modes;
    ShowingMarks& m_marks;
    FlashClosing& m_flash;
    MacroRecorder& m_recorder;
    const EngineSource& m_engines;
};
