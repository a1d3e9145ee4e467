#include "console/ConsolePictures.h"

#include "console/LiveConsole.h"
#include "core/Dialogs.h"
#include "core/PathsAndLines.h"
#include "core/StartCommandLine.h"
#include "live/LiveOutput.h"
#include "platform/Pacer.h"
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
const QString PictureFilter =
    QStringLiteral("All Supported Formats|*.BMP;*.JPG|Windows Bitmap (BMP)|*.BMP|JPEG (JPG)|*.JPG");

// The file dialog's preview is left out when the program runs for debugging.
qint32 PreviewUnlessDebug() {
    return StartCommandLine().compare(QLatin1String("Debug"), Qt::CaseInsensitive) == 0 ? 0 : 1;
}
} // namespace

void ConsolePictures::mnuShowCross_Click() {
    LiveConsole& c = m_console;
    clsOptions& options = clsOptions::Instance();
    clsProjector& projector = c.Engine();
    c.mnuCloseFlash_Click();
    c.MacroRecord(QStringLiteral("Show logo"), QString());

    const QString logo = options.Misc.LogoFilename;
    QImage mini;
    if (PreviewBox* box = projector.MiniView()) {
        mini = QImage(box->Image().size(), box->Image().format());
        mini.fill(Qt::black);
    }
    // The mini view is drawn only once the file is known to read, so a
    // failed logo leaves it to the clear below.
    const bool readable = mini.isNull() || PaintPictureStretched(logo, mini);
    LiveOutput::Of(projector).UseTransition(options.Misc.TransitionLogo);
    const bool shown =
        readable && LiveOutput::Of(projector).ShowStill(
                        options.Misc.TransitionLogo,
                        [&logo](QImage& target) { return PaintPictureStretched(logo, target); },
                        TransitionPart());
    if (!shown) {
        LiveOutput::Of(projector).Clear(false);
        c.View().RefreshMiniView();
        Services::prompter().MsgBox(QStringLiteral("Error displaying logo.\r\nLogo file (") + logo +
                                        QStringLiteral(") may be missing or corrupted."),
                                    vbOKOnly, QStringLiteral("Error displaying logo!"));
        return;
    }
    LiveOutput::Of(projector).DrawMiniView([&mini](PreviewBox& box) {
        box.Image() = mini;
        return true;
    });
    c.View().RefreshMiniView();
    LiveOutput::Of(projector).PictureShown(clsProjector::Picture::Cross);
    c.Position().Song().SongChanged = false;
    c.PictureBoxDirty = false;
    if (c.Modes().RS232Freeze())
        LiveOutput::Of(projector).FlashFreeze();
}

void ConsolePictures::mnuSelectLogo_Click() {
    LiveConsole& c = m_console;
    clsOptions& options = clsOptions::Instance();
    c.mnuCloseFlash_Click();
    DialogFileName.clear();
    Services::pacer().DoEvents();
    ShowFileDialog(PreviewUnlessDebug(), QStringLiteral("Select logo image file"), QString(),
                   PictureFilter, options.Misc.LogoFilename,
                   FileNameOfPath(options.Misc.LogoFilename), c.View().DialogOwner(),
                   QStringLiteral("Open"));
    if (DialogFileName.isEmpty())
        return;
    options.Misc.LogoFilename = DialogFileName;
    options.SaveMisc();
}

void ConsolePictures::mnuShowImage_Click() {
    LiveConsole& c = m_console;
    ConsoleView& view = c.View();
    clsOptions& options = clsOptions::Instance();
    c.mnuCloseFlash_Click();
    DialogFileName.clear();
    if (options.Misc.ImageFileName.isEmpty())
        options.Misc.ImageFileName = ProgramFolder::File(QStringLiteral("graphics/"));
    Services::pacer().DoEvents();
    ShowFileDialog(PreviewUnlessDebug(), QStringLiteral("Select image file to display"), QString(),
                   PictureFilter, options.Misc.ImageFileName,
                   FileNameOfPath(options.Misc.ImageFileName), view.DialogOwner(),
                   QStringLiteral("Open"));
    const QString path = DialogFileName;
    if (!path.isEmpty()) {
        c.ShowingImageFileName = path;
        c.MacroRecord(QStringLiteral("Show picture ") + path, QString());
        options.Misc.ImageFileName = path;
        options.SaveMisc();
        if (!c.Modes().RS232Freeze() && !c.Modes().PlayMacro())
            view.Hourglass();
        view.PaintNow();
        ShowPicture(path);
    }
    view.NormalPointers();
}

bool ConsolePictures::ShowPicture(const QString& path) {
    LiveConsole& c = m_console;
    const clsOptions& options = clsOptions::Instance();
    clsProjector& projector = c.Engine();
    const QColor back = ColorFromNumber(options.Misc.ShowImageBackgroundColor);
    const Transition& transition = options.Misc.TransitionShowPicture;
    const bool sketched = LiveOutput::Of(projector).DrawMiniView(
        [&path, &back](PreviewBox& mini) { return DrawPictureFitted(path, mini, back); });
    if (!sketched)
        return false;
    c.View().RefreshMiniView();
    const bool shown = LiveOutput::Of(projector).ShowStill(
        transition,
        [&path, &back](QImage& target) { return PaintPictureOnImage(path, target, true, back); },
        transition.Exit());
    if (!shown)
        return false;
    LiveOutput::Of(projector).SetGround(back);
    LiveOutput::Of(projector).PictureShown(clsProjector::Picture::Image);
    c.PictureBoxDirty = false;
    if (c.Modes().RS232Freeze())
        LiveOutput::Of(projector).FlashFreeze();
    return true;
}

bool ConsolePictures::SketchPicture(const QString& path, QImage& sketch) const {
    // Drawn at the mini view's size, this decoding is the one the mini view
    // shows; a console without a mini view yet still tries the file.
    QSize size = m_console.View().MiniViewSize();
    if (size.isEmpty())
        size = QSize(160, 120);
    PreviewBox box(PreviewBox::Role::MiniView, size.width(), size.height());
    if (!DrawPictureFitted(path, box,
                           ColorFromNumber(clsOptions::Instance().Misc.ShowImageBackgroundColor)))
        return false;
    sketch = box.Image();
    return true;
}

bool ConsolePictures::ShowPictureAtOnce(const QString& path, const QImage& sketch) {
    LiveConsole& c = m_console;
    clsProjector& projector = c.Engine();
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
    c.ShowingImageFileName = path;
    LiveOutput::Of(projector).PictureShown(clsProjector::Picture::Image);
    LiveOutput& live = LiveOutput::Of(projector);
    live.DrawMiniView([&](PreviewBox& mini) {
        mini.SetBackColor(back);
        QPainter painter(&mini.Image());
        if (sketch.isNull()) {
            const QImage& shown = live.Picture();
            const QRect place = FittedPictureRect(shown.size(), mini.Image().size(), true).toRect();
            painter.drawImage(place.topLeft(), shown.scaled(place.size(), Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation));
        } else {
            painter.drawImage(mini.Image().rect(), sketch);
        }
        painter.end();
        // The mini view shows what the projector shows again: no setup
        // preview is left to put back.
        c.PictureBoxDirty = false;
        return true;
    });
    c.View().RefreshMiniView();
    return true;
}

void ConsolePictures::mnuShowImageBackgroundColor_Click() {
    clsOptions& options = clsOptions::Instance();
    const qint32 color = DoColor(QStringLiteral("Select background color for images"),
                                 options.Misc.ShowImageBackgroundColor);
    if (color == -1)
        return;
    options.Misc.ShowImageBackgroundColor = color;
    options.SaveMisc();
}

qint32 ConsolePictures::DoColor(const QString& Title, qint32 InitColor) {
    Services::pacer().DoEvents();
    const std::optional<QColor> chosen = Services::prompter().GetColor(
        m_console.View().DialogOwner(), ColorFromNumber(InitColor), Title);
    if (!chosen || !chosen->isValid())
        return -1;
    return NumberFromColor(*chosen);
}
