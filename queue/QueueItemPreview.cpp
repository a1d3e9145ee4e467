/*
 * Takes one queue item code apart into a path and a kind and shows or starts the item in the way
 * that kind needs. Show first makes sure a file item is really there, then hands it to a launcher,
 * a linked window, the console or the picture view. Kinds that can fail in several ways have their
 * own method, which ends after the first message. The Flash preview outlives the call: a flag
 * shared with the owner says whether one is open, so the next Flash request closes it.
 */
#include "queue/QueueItemPreview.h"

#include "core/FlashWindowLink.h"
#include "core/PresentationLink.h"
#include "core/QueConsoleLink.h"
#include "core/QueuedFileLaunch.h"
#include "core/VerseWindowLink.h"
#include "core/VideoWindowLink.h"
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/WaitCursor.h"
#include "projector/PictureCache.h"
#include "queue/QueueList.h"
#include "queue/QueueView.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace {
// A queued picture as the preview shows it: read within the picture limits,
// as the console reads it, and decoded no larger than a screen (a JPEG
// picture then skips most of the work), since the preview box is smaller.
QImage PreviewPicture(const QString& path) {
    // An unmeasurable picture comes back as a null image, which ShowPicture turns into its
    // message.
    const std::optional<QSize> size = PictureCache::Shared().Measure(path);
    if (!size)
        return QImage();
    const QSize screen(1920, 1200);
    // A 4000 x 3000 picture is fitted to 1600 x 1200; one already within 1920 x 1200 keeps its
    // size. A 10000 x 2 strip would scale to a height of 0, so expandedTo raises it to 1920 x 1.
    const QSize shown = size->width() > screen.width() || size->height() > screen.height()
                            ? size->scaled(screen, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                            : *size;
    return PictureCache::Shared().Render(path, shown);
}
} // namespace

// The flag is held by reference, so its owner must outlive this object; the links set is copied.
QueueItemPreview::QueueItemPreview(QueueView& view, QueConsoleLink& console,
                                   const WindowLinksSet& links, bool& playFlash)
    : m_view(view), m_console(console), m_links(links), m_playFlash(playFlash) {}

void QueueItemPreview::Show(const QString& code) {
    const QString path = QueItemCode::PathOf(code);
    const int kind = QueItemCode::KindOf(code);
    // A verse code names no file, so it skips this check; every other code must lead to an
    // existing regular file before its kind is looked at.
    if (!code.startsWith(QLatin1String("-7")) && !QFileInfo(path).isFile()) {
        // It may be there: "not found" would send the user looking.
        const QString why = RegularFileReader::WhyNotReadable(path, RegularFileReader::AnySize);
        if (!why.isEmpty())
            return TellUnusable(path, why);
        Services::prompter().MsgBox(QStringLiteral("Queue list item: ") + path +
                                        QStringLiteral(" not found."),
                                    vbCritical, QStringLiteral("File not found!"));
        return;
    }
    switch (kind) {
    case QueItemCode::PowerPointImport:
        if (clsOptions::Instance().Misc.SlideExportResAutodetect)
            m_console.SlideResAutoDetect();
        m_links.Presentations.ImportPowerPointShow(path, m_dialogParent);
        break;
    case QueItemCode::PowerPointPrimary: {
        // The braces give the cursor object its own scope; without them the later case labels
        // would jump past its initialisation, which C++ forbids.
        WaitCursor wait;
        // Slide shows still running close first; with Impress itself open
        // nothing is launched (the user was told).
        if (m_links.Presentations.ClosePowerPointWindows())
            break;
        // repaint draws at once, where update would wait for the event loop and leave the window
        // stale during the launch.
        if (m_dialogParent)
            m_dialogParent->repaint();
        QueuedFileLaunch::OpenPresentation(path, clsOptions::Instance().Misc.PPTLaunchMode);
        break;
    }
    case QueItemCode::OtherPrimary: {
        WaitCursor wait;
        QueuedFileLaunch::Open(path);
        break;
    }
    case QueItemCode::Picture:
        ShowPicture(path);
        break;
    case QueItemCode::OtherProjector:
    case QueItemCode::PowerPointProjector:
        LaunchOnProjector(path, kind);
        break;
    case QueItemCode::BibleVerse: {
        // The operator projects the verse from the window.
        VerseWindowLink& verses = m_links.Verses;
        verses.Init(1);
        verses.SetText(QueueList::VerseTextOf(code));
        // Cleared after SetText, so that filling in the stored text does not leave the window
        // marked as changed.
        verses.SetDataChanged(false);
        verses.Show(m_dialogParent);
        break;
    }
    case QueItemCode::Video:
        PreviewVideo(path);
        break;
    case QueItemCode::Audio:
        m_console.PlaySound(path);
        break;
    case QueItemCode::Flash:
        // Works as a toggle: with a preview open, this only closes it, even if another Flash file
        // is asked for now.
        if (!EndFlash())
            PreviewFlash(path);
        break;
    default:
        break;
    }
}

void QueueItemPreview::TellUnusable(const QString& path, const QString& why) {
    Services::prompter().MsgBox(QStringLiteral("Queue list item: ") + path +
                                    QStringLiteral(" cannot be used.\r\n") + why,
                                vbCritical, QStringLiteral("File not usable!"));
}

void QueueItemPreview::ShowPicture(const QString& path) {
    WaitCursor wait;
    // Show asks for a reason only when the file is missing, so this is the first test of an
    // existing picture against the byte limit.
    if (const QString why = RegularFileReader::WhyNotReadable(path, PictureFile::MaxFileBytes);
        !why.isEmpty())
        return TellUnusable(path, why);
    // Tested before decoding, so an oversized picture gets the message with the limits and not the
    // general one below.
    if (PictureFile(path).Exceeds()) {
        Services::prompter().MsgBox(QStringLiteral("Queue list item: ") + path +
                                        QStringLiteral(" is too large to be shown.\r\n") +
                                        PictureLimits::LimitsText(),
                                    vbExclamation, QStringLiteral("Picture too large!"));
        return;
    }
    const QImage image = PreviewPicture(path);
    if (image.isNull()) {
        const QString why = PictureFile::WhyNot(path);
        Services::prompter().MsgBox(QStringLiteral("Queue list item: ") + path +
                                        QStringLiteral(" is not a picture that can be shown.") +
                                        (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why),
                                    vbExclamation, QStringLiteral("Picture error!"));
        return;
    }
    m_view.ShowPicture(image);
}

// Expects one of the two projector kinds; anything but OtherProjector is treated as a
// presentation. The question comes before the wait cursor and before running slide shows are
// closed, so a refusal leaves those shows alone.
void QueueItemPreview::LaunchOnProjector(const QString& path, int kind) {
    // Asked as for the primary monitor: the desktop's opener would start
    // a program or script just the same.
    if (kind == QueItemCode::OtherProjector ? !QueuedFileLaunch::MayStart(path)
                                            : !QueuedFileLaunch::MayStartPresentation(
                                                  path, clsOptions::Instance().Misc.PPTLaunchMode))
        return;
    WaitCursor wait;
    if (kind == QueItemCode::PowerPointProjector) {
        if (m_links.Presentations.ClosePowerPointWindows())
            return;
        if (m_dialogParent)
            m_dialogParent->repaint();
    }
    if (kind == QueItemCode::OtherProjector)
        m_console.LaunchOtherProjDisplay(path, m_dialogParent);
    else
        m_console.LaunchPPTProjDisplay(path, m_dialogParent);
}

bool QueueItemPreview::EndFlash() {
    if (!m_playFlash)
        return false;
    // The flag falls before the unload, so code that runs during the unload already sees no open
    // preview.
    m_playFlash = false;
    m_links.Flash.Unload();
    return true;
}

void QueueItemPreview::PreviewFlash(const QString& path) {
    FlashWindowLink& flash = m_links.Flash;
    flash.Load();
    QRect quarter(0, 0, 320, 240);
    // On a 1920 x 1080 screen this gives 480 x 270, a quarter of each side; the fixed size serves
    // when there is no primary screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        quarter = QRect(screen->geometry().topLeft(), screen->geometry().size() / 4);
    flash.SetGeometry(quarter);
    flash.Show(m_dialogParent);
    // A non-empty result is an error. The flag is still false here, so the next request tries to
    // open again.
    if (!flash.SetMovie(path).isEmpty())
        return;
    flash.SetPlaying(true);
    m_playFlash = true;
    if (m_dialogParent) {
        // Showing the movie window can take the focus; this brings the keyboard back to the
        // owner's window.
        m_dialogParent->activateWindow();
        m_dialogParent->setFocus();
    }
}

void QueueItemPreview::PreviewVideo(const QString& path) {
    VideoWindowLink& video = m_links.Video;
    if (!video.Exists())
        return;
    if (video.IsVisible())
        video.Command4();
    video.Load();
    video.Show(m_dialogParent);
    // Serves both as the callback given to OpenMovie and for an error it returns directly. The
    // path is captured by value, so it stays valid if the callback runs after this method has
    // ended.
    auto refused = [&video, path](const VideoWindowLink::OpenError& error) {
        VideoWindowLink::ReportPlayError(path, error);
        video.Unload();
    };
    if (const auto error = video.OpenMovie(path, refused)) {
        refused(*error);
        return;
    }
    video.SetFocus();
}
