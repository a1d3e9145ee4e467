#include "console/MiniViewCommands.h"

#include "console/ConsolePictures.h"
#include "console/ConsoleView.h"
#include "console/DropRules.h"
#include "console/EngineSource.h"
#include "console/PagesAhead.h"
#include "console/ProjectorLaunching.h"
#include "core/Dialogs.h"
#include "core/QueuedFileLaunch.h"
#include "core/VerseWindowLink.h"
#include "core/VideoWindowLink.h"
#include "live/LiveOutput.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/WallpaperSetter.h"
#include "projector/PictureCache.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

void MiniViewCommands::Picture1_OLEDragDrop(const QString& text, const QStringList& files) {
    const DropRules::Drop drop = DropRules::Of(text, files);
    switch (drop.What) {
    case DropRules::Action::Nothing:
        break;
    case DropRules::Action::VerseText: {
        // The operator projects it from the verse window.
        VerseWindowLink& verses = m_links.Verses;
        verses.Init(1);
        verses.Show(m_view.DialogOwner());
        verses.SetText(drop.Subject);
        break;
    }
    case DropRules::Action::Picture:
        DropPicture(drop.Subject);
        break;
    default:
        DropFile(drop.Subject);
        break;
    }
    // A dropped picture is among those shown now (or could not be).
    m_pagesAhead.PictureDraggedOver(QString());
}

void MiniViewCommands::Picture1_OLEDragOver(const QString& text, const QStringList& files) {
    const DropRules::Drop drop = DropRules::Of(text, files);
    m_pagesAhead.PictureDraggedOver(drop.What == DropRules::Action::Picture ? drop.Subject
                                                                            : QString());
}

bool MiniViewCommands::DropPicture(const QString& path) {
    ConsolePictures& pictures = m_pictures;
    // A picture no smaller than the mini view looks there as the projector
    // shows it: the sketch is drawn from the projector's picture, and the
    // file is read once. A frozen projector is not painted, and a smaller
    // picture is shown in the mini view without growing.
    const QSize picture = PictureCache::Shared().Measure(path).value_or(QSize());
    const QSize mini = m_view.MiniViewSize();
    if (!m_engines.Engine().Frozen() && picture.isValid() &&
        (picture.width() >= mini.width() || picture.height() >= mini.height()))
        return pictures.ShowPictureAtOnce(path, QImage());
    QImage sketch;
    return pictures.SketchPicture(path, sketch) && pictures.ShowPictureAtOnce(path, sketch);
}

void MiniViewCommands::DropFile(const QString& path) {
    ConsoleView& view = m_view;
    switch (DropRules::ForFile(path)) {
    case DropRules::Action::Video: {
        // A clip already playing pauses before the dropped one opens; a
        // clip that cannot be opened ends the drop without a message.
        VideoWindowLink& video = m_links.Video;
        video.Load();
        video.Show(view.DialogOwner());
        video.SetFocus();
        if (video.Playing())
            video.Command1();
        (void)video.OpenMovie(path);
        return;
    }
    case DropRules::Action::Presentation:
        view.ActivateConsole();
        if (QueuedFileLaunch::MayStartPresentation(path, clsOptions::Instance().Misc.PPTLaunchMode,
                                                   QueuedFileLaunch::Origin::Dropped))
            m_launches.LaunchPPTProjDisplay(path, view.DialogOwner());
        return;
    default:
        break;
    }
    view.ActivateConsole();
    // Anything but a known document starts only after the operator agreed;
    // either way it opens moved onto the projector's monitor.
    if (QueuedFileLaunch::MayStart(path, QueuedFileLaunch::Origin::Dropped))
        m_launches.LaunchOtherProjDisplay(path, view.DialogOwner());
}

void MiniViewCommands::mnuTempWallpaper_Click() {
    SetWallpaper(false);
}

void MiniViewCommands::mnuPermanentWallpaper_Click() {
    SetWallpaper(true);
}

void MiniViewCommands::SetWallpaper(bool permanent) {
    if (!WallpaperSetter::Current()) {
        Services::prompter().MsgBox(UnavailableText(), vbInformation, UnavailableTitle());
        return;
    }
    const QString path =
        ProgramFolder::File(permanent ? PermanentWallpaperFile() : TemporaryWallpaperFile());
    if (SaveWallpaperBitmap(LiveOutput::Of(m_engines.Engine()).Picture(), path))
        SetDesktopWallpaper(path, permanent);
}

bool MiniViewCommands::SaveWallpaperBitmap(const QImage& picture, const QString& path) {
    AtomicFile file(path);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.commit();
}

void MiniViewCommands::SetDesktopWallpaper(const QString& path, bool permanent) {
    if (WallpaperSetter* setter = WallpaperSetter::Current())
        setter->SetWallpaper(path, permanent);
}
