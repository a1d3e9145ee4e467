#include "console/QueueItemSteps.h"

#include "console/ConsoleData.h"
#include "console/ConsoleModes.h"
#include "console/ConsolePictures.h"
#include "console/ConsoleView.h"
#include "console/CurrentSongSteps.h"
#include "console/EngineSource.h"
#include "console/MediaCommands.h"
#include "console/MiniViewRefresh.h"
#include "console/ProjectorLaunching.h"
#include "console/ShowingMarks.h"
#include "console/SlideshowControl.h"
#include "console/SlideshowModeSteps.h"
#include "console/SlideshowView.h"
#include "console/SongPosition.h"
#include "console/SoundCommands.h"
#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/QueuedFileLaunch.h"
#include "core/VerseWindowLink.h"
#include "live/LiveOutput.h"
#include "platform/PictureFile.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"

#include <QFileInfo>
#include <QWidget>

using Button = ConsoleView::Button;

QueueItemOpening::Modes QueueItemSteps::QueueItemModes() const {
    QueueItemOpening::Modes modes;
    modes.Slideshow = m_modes.SlideshowMode();
    modes.Frozen = m_engines.Engine().Frozen();
    modes.SlideshowWindowWasFrozen = SlideshowWindowWasFrozen();
    modes.RS232Freeze = m_modes.RS232Freeze();
    modes.RecordingMacro = m_modes.RecordMacro();
    return modes;
}

bool QueueItemSteps::SlideshowWindowVisible() const {
    const SlideshowView* window = m_slideshow.View();
    return window && window->WindowVisible();
}

QWidget* QueueItemSteps::LaunchOwner() const {
    return QueueItemOpening::OwnerFor(SlideshowWindowVisible()) ==
                   QueueItemOpening::Owner::SlideshowWindow
               ? FindForm(QStringLiteral("frmMouseOnly"))
               : m_view.DialogOwner();
}

bool QueueItemSteps::SlideshowWindowWasFrozen() const {
    return m_slideshow.WasFrozen;
}

void QueueItemSteps::OpenOtherQueueItem(int n, const QString& code) {
    using Action = QueueItemOpening::Action;
    ConsoleView& view = m_view;
    const QueueItemOpening::Modes modes = QueueItemModes();
    if (QueueItemOpening::HeldBySlideshow(modes)) {
        view.NormalPointers();
        return;
    }
    const QueueItemOpening item(code);
    const auto notOpened = [&](const QueueItemOpening::Message& message) {
        Services::prompter().MsgBox(message.Text, vbCritical, message.Title);
        m_data1.Release();
        view.NormalPointers();
    };
    if (item.NeedsFile() && !QFileInfo(item.Path()).isFile()) {
        // It may be there: "not found" would send the operator looking.
        const QString why =
            RegularFileReader::WhyNotReadable(item.Path(), RegularFileReader::AnySize);
        notOpened(why.isEmpty() ? item.MissingFile() : item.UnusableFile(why));
        return;
    }
    // A picture that cannot be drawn is turned away like a missing file,
    // before the current song goes; its sketch is what the mini view shows.
    QImage sketch;
    if (item.WhatToDo() == Action::Picture && !m_pictures.SketchPicture(item.Path(), sketch)) {
        const QString why =
            RegularFileReader::WhyNotReadable(item.Path(), PictureFile::MaxFileBytes);
        notOpened(!why.isEmpty() ? item.UnusableFile(why)
                  : PictureFile(item.Path()).Exceeds()
                      ? item.TooLargePicture()
                      : item.UnreadablePicture(PictureFile::WhyNot(item.Path())));
        return;
    }

    // The item replaces the current song even when a mode then refuses it.
    m_song.ClearCurrentSong();
    m_position.SetSelectedSong(item.Caption(view.QueueItemText(n)));
    m_song.SetSongCaption(m_position.SelectedSong());
    view.SetEnabled(Button::PrevSub, false);
    view.SetEnabled(Button::NextSub, false);
    const QueueItemOpening::QueueButtons buttons =
        QueueItemOpening::ButtonsAt(n, view.QueueCount());
    view.SetEnabled(Button::PrevFull, buttons.PrevFull);
    view.SetEnabled(Button::NextFull, buttons.NextFull);
    if (!buttons.NextFull)
        m_song.EndNextSongCue();

    if (const std::optional<QueueItemOpening::Message> refusal = item.Refusal(modes)) {
        Services::prompter().MsgBox(refusal->Text, vbInformation, refusal->Title);
        return;
    }
    if (item.RefreshesMiniView() && m_marks.PictureBoxDirty())
        m_miniView.RefreshMiniProjector();
    switch (item.WhatToDo()) {
    case Action::Nothing:
        break;
    case Action::PowerPoint:
        OpenPowerPointItem(item.Kind(), item.Path());
        break;
    case Action::LaunchOnPrimary:
        // A queue file comes from outside: a program, script or desktop
        // entry runs only after the operator agreed; a failed start is
        // reported there.
        QueuedFileLaunch::Open(item.Path());
        break;
    case Action::Picture:
        ShowQueuedPicture(item, sketch);
        break;
    case Action::LaunchOnProjector:
        // Asked as on the primary monitor: the desktop's opener would start
        // a program or script just the same.
        if (QueuedFileLaunch::MayStart(item.Path()))
            LaunchOtherProjDisplay(item.Path(), LaunchOwner());
        break;
    case Action::BibleVerse:
        ProjectQueuedVerse(item.Path(), QueueItemOpening::VerseText(clsQue::Instance(), n, code));
        break;
    case Action::Video:
        OpenQueuedVideo(item.Path());
        break;
    case Action::Sound:
        PlaySound(item.Path());
        break;
    case Action::Flash:
        ShowFlash(item.Path(), QString());
        break;
    }
    view.NormalPointers();
}

bool QueueItemSteps::ShowQueuedPicture(const QueueItemOpening& item, const QImage& sketch) {
    ConsoleView& view = m_view;
    if (QueueItemOpening::ShowsHourglass(m_modes.PlayMacro(), m_modes.SlideshowMode(),
                                         SlideshowWindowVisible())) {
        view.Hourglass();
        // The console is painted for the hourglass to be seen over the
        // wait; a picture decoded ahead goes up with no wait, and a whole
        // repaint of the console would hold it back.
        if (!m_pictures.PictureAtHand(item.Path()))
            view.PaintNow();
    }
    const bool shown = m_pictures.ShowPictureAtOnce(item.Path(), sketch);
    view.NormalPointers();
    if (!shown) {
        const QueueItemOpening::Message failed = item.PictureNotShown();
        Services::prompter().MsgBox(failed.Text, vbExclamation, failed.Title);
        return false;
    }
    if (QueueItemOpening::FlashFreezeAfterPicture(QueueItemModes()))
        LiveOutput::Of(m_engines.Engine()).FlashFreeze();
    return true;
}

void QueueItemSteps::OpenPowerPointItem(int kind, const QString& path) {
    ConsoleView& view = m_view;
    PresentationLink& slides = m_presentations;
    if (kind == QueItemCode::PowerPointImport) {
        if (clsOptions::Instance().Misc.SlideExportResAutodetect)
            m_slideshowMode.SlideResAutoDetect();
        slides.ImportPowerPointShow(path, view.DialogOwner());
        return;
    }
    const QString verb = clsOptions::Instance().Misc.PPTLaunchMode;
    if (kind == QueItemCode::PowerPointProjector &&
        !QueuedFileLaunch::MayStartPresentation(path, verb))
        return;
    if (QueueItemOpening::ShowsHourglass(m_modes.PlayMacro(), m_modes.SlideshowMode(),
                                         SlideshowWindowVisible()))
        view.Hourglass();
    // Slide shows still running from an earlier launch close first; with
    // Impress itself open nothing is launched (the operator was told).
    if (slides.ClosePowerPointWindows())
        return;
    view.NormalPointers();
    if (kind == QueItemCode::PowerPointPrimary) {
        QueuedFileLaunch::OpenPresentation(path, verb);
        return;
    }
    m_launches.LaunchPPTProjDisplay(path, LaunchOwner());
}

// The subsystems still to come: each of these opens its window or player
// once it exists.

void QueueItemSteps::LaunchOtherProjDisplay(const QString& path, QWidget* owner) {
    m_launches.LaunchOtherProjDisplay(path, owner);
}

// A macro or slideshow mode projects the verse at once; otherwise the
// operator projects it from the verse window.
void QueueItemSteps::ProjectQueuedVerse(const QString& slot, const QString& verseText) {
    Q_UNUSED(slot);
    m_miniView.RefreshMiniProjector();
    VerseWindowLink& verses = m_verses;
    verses.Init(1);
    verses.SetText(verseText);
    verses.SetDataChanged(false);
    if (m_modes.PlayMacro() || m_modes.SlideshowMode())
        verses.cmdProject();
    else
        verses.Show(m_view.DialogOwner());
}

void QueueItemSteps::OpenQueuedVideo(const QString& path) {
    if (m_marks.PictureBoxDirty())
        m_miniView.RefreshMiniProjector();
    m_media.OpenVideo(path);
}

void QueueItemSteps::PlaySound(const QString& path) {
    m_sounds.PlaySound(path);
}

void QueueItemSteps::ShowFlash(const QString& path, const QString& loop) {
    QString passedLoop = loop;
    m_media.ShowFlash(path, passedLoop);
}
