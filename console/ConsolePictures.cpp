/*
 * Puts logo and picture files on the projector and mirrors them in the console's mini view. The
 * menu commands take a file name from the settings or from the file dialog, which hands its answer
 * back through the shared DialogFileName, and the painting itself is handed to LiveOutput as a
 * function that fills the target image. A picture that went up is then reported with PictureShown,
 * and the setup preview mark is cleared. ShowPicture runs a transition, while ShowPictureAtOnce
 * works without one and can take a sketch made earlier by SketchPicture.
 */
#include "console/ConsolePictures.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleView.h"
#include "console/EngineSource.h"
#include "console/FlashClosing.h"
#include "console/MacroRecorder.h"
#include "console/ShowingMarks.h"
#include "console/SongPosition.h"
#include "core/Dialogs.h"
#include "core/PathsAndLines.h"
#include "core/StartCommandLine.h"
#include "live/LiveOutput.h"
#include "platform/Pacer.h"
#include "platform/PictureFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/FittedPicture.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

#include <QPainter>

namespace {
// Labels and patterns alternate between the bars, and a semicolon joins patterns of one entry: the
// first entry offers both *.BMP and *.JPG. A new format needs its own pair and a place in the
// first entry.
const QString PictureFilter =
    QStringLiteral("All Supported Formats|*.BMP;*.JPG|Windows Bitmap (BMP)|*.BMP|JPEG (JPG)|*.JPG");

// The file dialog's preview is left out when the program runs for debugging.
qint32 PreviewUnlessDebug() {
    // The whole command line must be the word, in any case: "debug" gives 0, "debug x" gives 1.
    return StartCommandLine().compare(QLatin1String("Debug"), Qt::CaseInsensitive) == 0 ? 0 : 1;
}
} // namespace

void ConsolePictures::mnuShowCross_Click() {
    clsOptions& options = clsOptions::Instance();
    clsProjector& projector = m_engines.Engine();
    m_flash.mnuCloseFlash_Click();
    m_recorder.MacroRecord(QStringLiteral("Show logo"), QString());

    const QString logo = options.Misc.LogoFilename;
    QImage mini;
    // The logo is first painted into a separate black image of the mini view's size and format.
    // Without a mini view this image stays null and the file is not tried here, so ShowStill below
    // is the first to read it.
    if (PreviewBox* box = projector.MiniView()) {
        mini = QImage(box->Image().size(), box->Image().format());
        mini.fill(Qt::black);
    }
    // The mini view is drawn only once the file is known to read, so a
    // failed logo leaves it to the clear below.
    const bool readable = mini.isNull() || PaintPictureStretched(logo, mini);
    // An unreadable logo stops at the && before ShowStill is called, so no transition starts for
    // it.
    LiveOutput::Of(projector).UseTransition(options.Misc.TransitionLogo);
    const bool shown =
        readable && LiveOutput::Of(projector).ShowStill(
                        options.Misc.TransitionLogo,
                        [&logo](QImage& target) { return PaintPictureStretched(logo, target); },
                        TransitionPart());
    // Returning here passes over PictureShown and the marks below, which stand for a logo that is
    // really up.
    if (!shown) {
        LiveOutput::Of(projector).Clear(false);
        m_view.RefreshMiniView();
        Services::prompter().MsgBox(QStringLiteral("Error displaying logo.\r\nLogo file (") + logo +
                                        QStringLiteral(") may be missing or corrupted."),
                                    vbOKOnly, QStringLiteral("Error displaying logo!"));
        return;
    }
    // Replaces the mini view's image whole with the one painted above, so the file is not read a
    // second time.
    LiveOutput::Of(projector).DrawMiniView([&mini](PreviewBox& box) {
        box.Image() = mini;
        return true;
    });
    m_view.RefreshMiniView();
    LiveOutput::Of(projector).PictureShown(clsProjector::Picture::Cross);
    // Of the pictures shown here only the logo resets the song's changed mark; ShowPicture and
    // ShowPictureAtOnce leave it alone.
    m_position.MarkSongChanged(false);
    m_marks.SetPictureBoxDirty(false);
    if (m_modes.RS232Freeze())
        LiveOutput::Of(projector).FlashFreeze();
}

void ConsolePictures::mnuSelectLogo_Click() {
    clsOptions& options = clsOptions::Instance();
    m_flash.mnuCloseFlash_Click();
    // The dialog's answer is read from this shared variable. Emptied first, it cannot pass off a
    // name left by an earlier dialog as a new choice, and empty afterwards means that nothing was
    // chosen.
    DialogFileName.clear();
    Services::pacer().DoEvents();
    ShowFileDialog(PreviewUnlessDebug(), QStringLiteral("Select logo image file"), QString(),
                   PictureFilter, options.Misc.LogoFilename,
                   FileNameOfPath(options.Misc.LogoFilename), m_view.DialogOwner(),
                   QStringLiteral("Open"));
    if (DialogFileName.isEmpty())
        return;
    // Only the path is kept; the file is first read when the logo is shown.
    options.Misc.LogoFilename = DialogFileName;
    options.SaveMisc();
}

void ConsolePictures::mnuShowImage_Click() {
    ConsoleView& view = m_view;
    clsOptions& options = clsOptions::Instance();
    m_flash.mnuCloseFlash_Click();
    DialogFileName.clear();
    // With no picture shown before, the dialog starts in the program's graphics folder. This
    // method saves the settings only after a file was chosen.
    if (options.Misc.ImageFileName.isEmpty())
        options.Misc.ImageFileName = ProgramFolder::File(QStringLiteral("graphics/"));
    Services::pacer().DoEvents();
    ShowFileDialog(PreviewUnlessDebug(), QStringLiteral("Select image file to display"), QString(),
                   PictureFilter, options.Misc.ImageFileName,
                   FileNameOfPath(options.Misc.ImageFileName), view.DialogOwner(),
                   QStringLiteral("Open"));
    const QString path = DialogFileName;
    if (!path.isEmpty()) {
        m_marks.SetShowingImageFileName(path);
        LiveOutput::Of(m_engines.Engine()).SetShowingImageFileName(path);
        m_recorder.MacroRecord(QStringLiteral("Show picture ") + path, QString());
        options.Misc.ImageFileName = path;
        options.SaveMisc();
        // The hourglass is left out under the RS232 freeze and while a macro plays. NormalPointers
        // is called on each way out, also after a cancelled dialog, so it must not depend on this
        // test.
        if (!m_modes.RS232Freeze() && !m_modes.PlayMacro())
            view.Hourglass();
        view.PaintNow();
        if (!ShowPicture(path)) {
            view.NormalPointers();
            // The projector shows what it showed: the operator is told why.
            const QString why = PictureFile::WhyNot(path);
            // With a reason from WhyNot the box gets a second line and the "not readable" title;
            // with an empty one it has a single line and the general title.
            Services::prompter().MsgBox(
                QStringLiteral("Picture: ") + path + QStringLiteral(" cannot be shown.") +
                    (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why),
                vbExclamation,
                why.isEmpty() ? QStringLiteral("Error showing picture!")
                              : QStringLiteral("Picture not readable!"));
            return;
        }
    }
    view.NormalPointers();
}

bool ConsolePictures::ShowPicture(const QString& path) {
    const clsOptions& options = clsOptions::Instance();
    clsProjector& projector = m_engines.Engine();
    const QColor back = ColorFromNumber(options.Misc.ShowImageBackgroundColor);
    const Transition& transition = options.Misc.TransitionShowPicture;
    // The mini view is drawn first and doubles as the test of the file: when the drawing reports
    // false, the method ends before the projector is asked to change.
    const bool sketched = LiveOutput::Of(projector).DrawMiniView(
        [&path, &back](PreviewBox& mini) { return DrawPictureFitted(path, mini, back); });
    if (!sketched)
        return false;
    m_view.RefreshMiniView();
    const bool shown = LiveOutput::Of(projector).ShowStill(
        transition,
        [&path, &back](QImage& target) { return PaintPictureOnImage(path, target, true, back); },
        transition.Exit());
    if (!shown)
        return false;
    // Background, picture kind and preview mark are set only after ShowStill succeeded, so they
    // describe what is really on the projector.
    LiveOutput::Of(projector).SetGround(back);
    LiveOutput::Of(projector).PictureShown(clsProjector::Picture::Image);
    m_marks.SetPictureBoxDirty(false);
    if (m_modes.RS232Freeze())
        LiveOutput::Of(projector).FlashFreeze();
    return true;
}

QSize ConsolePictures::SketchSize(const ConsoleView& view) {
    // Drawn at the mini view's size, this decoding is the one the mini view
    // shows; a console without a mini view yet still tries the file.
    const QSize size = view.MiniViewSize();
    // isEmpty is true as soon as one side is 0 or less, so a size of 160 by 0 also falls back to
    // 160 by 120.
    return size.isEmpty() ? QSize(160, 120) : size;
}

// Draws in a box of its own, so the mini view on screen is not touched, and sets sketch only on
// success. The background colour of this moment becomes part of the sketch.
bool ConsolePictures::SketchPicture(const QString& path, QImage& sketch) const {
    const QSize size = SketchSize(m_view);
    PreviewBox box(PreviewBox::Role::MiniView, size.width(), size.height());
    if (!DrawPictureFitted(path, box,
                           ColorFromNumber(clsOptions::Instance().Misc.ShowImageBackgroundColor)))
        return false;
    sketch = box.Image();
    return true;
}

bool ConsolePictures::PictureAtHand(const QString& path) const {
    // Asks with the size of the projector's picture and the same true flag that ShowPictureAtOnce
    // paints with; change them together, or the answer is about another decoding.
    return FittedPictureDecoded(path, LiveOutput::Of(m_engines.Engine()).Picture().size(), true);
}

// Painting comes first, so a failure returns before the file name, the marks or the mini view
// change. While the projector is frozen the file is not tried here and the result is true.
bool ConsolePictures::ShowPictureAtOnce(const QString& path, const QImage& sketch) {
    clsProjector& projector = m_engines.Engine();
    const QColor back = ColorFromNumber(clsOptions::Instance().Misc.ShowImageBackgroundColor);
    // A frozen projector keeps its picture; the file name lets the unfreeze
    // paint this one (the decoded picture stays in the picture cache).
    if (!projector.Frozen()) {
        const bool drawn = LiveOutput::Of(projector).PutPicture(
            [&path, &back](QImage& target) {
                return PaintPictureOnImage(path, target, true, back);
            },
            back);
        if (!drawn)
            return false;
    }
    m_marks.SetShowingImageFileName(path);
    LiveOutput::Of(projector).SetShowingImageFileName(path);
    LiveOutput::Of(projector).PictureShown(clsProjector::Picture::Image);
    LiveOutput& live = LiveOutput::Of(projector);
    live.DrawMiniView([&](PreviewBox& mini) {
        mini.SetBackColor(back);
        QPainter painter(&mini.Image());
        // Without a sketch the projector's picture is scaled down instead of decoding the file
        // again. The rectangle already has the right proportions, 160 by 90 for a 1920 by 1080
        // picture in a 160 by 120 mini view, so the scaling may ignore the aspect ratio.
        if (sketch.isNull()) {
            const QImage& shown = live.Picture();
            const QRect place = FittedPictureRect(shown.size(), mini.Image().size(), true).toRect();
            painter.drawImage(place.topLeft(), shown.scaled(place.size(), Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation));
        } else {
            // The sketch fills the whole mini view and is stretched if the sizes differ, which is
            // why it is made at SketchSize.
            painter.drawImage(mini.Image().rect(), sketch);
        }
        painter.end();
        // The mini view shows what the projector shows again: no setup
        // preview is left to put back.
        m_marks.SetPictureBoxDirty(false);
        return true;
    });
    m_view.RefreshMiniView();
    return true;
}

void ConsolePictures::mnuShowImageBackgroundColor_Click() {
    clsOptions& options = clsOptions::Instance();
    const qint32 color = DoColor(QStringLiteral("Select background color for images"),
                                 options.Misc.ShowImageBackgroundColor);
    // -1 is DoColor's sign for no choice and must not reach the settings as a colour.
    if (color == -1)
        return;
    options.Misc.ShowImageBackgroundColor = color;
    options.SaveMisc();
}

qint32 ConsolePictures::DoColor(const QString& Title, qint32 InitColor) {
    Services::pacer().DoEvents();
    const std::optional<QColor> chosen =
        Services::prompter().GetColor(m_view.DialogOwner(), ColorFromNumber(InitColor), Title);
    // An invalid colour counts as a cancelled dialog, so callers have the one value -1 to test
    // for.
    if (!chosen || !chosen->isValid())
        return -1;
    return NumberFromColor(*chosen);
}
