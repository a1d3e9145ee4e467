#include "console/QueueItemSteps.h"

#include "console/ConsolePictures.h"
#include "console/LiveConsole.h"
#include "console/MediaCommands.h"
#include "console/SlideshowControl.h"
#include "console/SlideshowView.h"
#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/QueuedFileLaunch.h"
#include "core/VerseWindowLink.h"
#include "live/LiveOutput.h"
#include "platform/Prompter.h"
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
    modes.Slideshow = m_console.Modes().SlideshowMode();
    modes.Frozen = m_console.Engine().Frozen();
    modes.SlideshowWindowWasFrozen = SlideshowWindowWasFrozen();
    modes.RS232Freeze = m_console.Modes().RS232Freeze();
    modes.RecordingMacro = m_console.Modes().RecordMacro();
    return modes;
}

bool QueueItemSteps::SlideshowWindowVisible() const {
    const SlideshowView* window = m_console.Slideshow().View();
    return window && window->WindowVisible();
}

QWidget* QueueItemSteps::LaunchOwner() const {
    return QueueItemOpening::OwnerFor(SlideshowWindowVisible()) ==
                   QueueItemOpening::Owner::SlideshowWindow
               ? FindForm(QStringLiteral("frmMouseOnly"))
               : m_console.View().DialogOwner();
}

bool QueueItemSteps::SlideshowWindowWasFrozen() const {
    return m_console.Slideshow().WasFrozen;
}

void QueueItemSteps::OpenOtherQueueItem(int n, const QString& code) {
    using Action = QueueItemOpening::Action;
    LiveConsole& c = m_console;
    ConsoleView& view = c.View();
    const QueueItemOpening::Modes modes = QueueItemModes();
    if (QueueItemOpening::HeldBySlideshow(modes)) {
        view.NormalPointers();
        return;
    }
    const QueueItemOpening item(code);
    const auto notOpened = [&](const QueueItemOpening::Message& message) {
        Services::prompter().MsgBox(message.Text, vbCritical, message.Title);
        c.ReleaseMyDataConnections();
        view.NormalPointers();
    };
    if (item.NeedsFile() && !QFileInfo(item.Path()).isFile()) {
        notOpened(item.MissingFile());
        return;
    }
    // A picture that cannot be drawn is turned away like a missing file,
    // before the current song goes; its sketch is what the mini view shows.
    QImage sketch;
    if (item.WhatToDo() == Action::Picture && !c.Pictures().SketchPicture(item.Path(), sketch)) {
        notOpened(item.UnreadablePicture());
        return;
    }

    // The item replaces the current song even when a mode then refuses it.
    c.ClearCurrentSong();
    c.Position().SetSelectedSong(item.Caption(view.QueueItemText(n)));
    c.SetSongCaption(c.Position().SelectedSong());
    c.Position().Song().NextTextIndex = 0;
    c.Position().Song().Order.Clear();
    view.SetEnabled(Button::PrevSub, false);
    view.SetEnabled(Button::NextSub, false);
    const QueueItemOpening::QueueButtons buttons =
        QueueItemOpening::ButtonsAt(n, view.QueueCount());
    view.SetEnabled(Button::PrevFull, buttons.PrevFull);
    view.SetEnabled(Button::NextFull, buttons.NextFull);
    if (!buttons.NextFull)
        c.EndNextSongCue();

    if (const std::optional<QueueItemOpening::Message> refusal = item.Refusal(modes)) {
        Services::prompter().MsgBox(refusal->Text, vbInformation, refusal->Title);
        return;
    }
    if (item.RefreshesMiniView() && c.Marks().PictureBoxDirty())
        c.RefreshMiniProjector();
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
    LiveConsole& c = m_console;
    ConsoleView& view = c.View();
    if (QueueItemOpening::ShowsHourglass(c.Modes().PlayMacro(), c.Modes().SlideshowMode(),
                                         SlideshowWindowVisible())) {
        view.Hourglass();
        view.PaintNow();
    }
    const bool shown = c.Pictures().ShowPictureAtOnce(item.Path(), sketch);
    view.NormalPointers();
    if (!shown) {
        const QueueItemOpening::Message failed = item.PictureNotShown();
        Services::prompter().MsgBox(failed.Text, vbExclamation, failed.Title);
        return false;
    }
    if (QueueItemOpening::FlashFreezeAfterPicture(QueueItemModes()))
        LiveOutput::Of(c.Engine()).FlashFreeze();
    return true;
}

void QueueItemSteps::OpenPowerPointItem(int kind, const QString& path) {
    LiveConsole& c = m_console;
    ConsoleView& view = c.View();
    PresentationLink& slides = m_console.Links().Presentations;
    if (kind == QueItemCode::PowerPointImport) {
        if (clsOptions::Instance().Misc.SlideExportResAutodetect)
            c.SlideResAutoDetect();
        slides.ImportPowerPointShow(path, view.DialogOwner());
        return;
    }
    if (QueueItemOpening::ShowsHourglass(c.Modes().PlayMacro(), c.Modes().SlideshowMode(),
                                         SlideshowWindowVisible()))
        view.Hourglass();
    // Slide shows still running from an earlier launch close first; with
    // Impress itself open nothing is launched (the operator was told).
    if (slides.ClosePowerPointWindows())
        return;
    view.NormalPointers();
    if (kind == QueItemCode::PowerPointPrimary) {
        QueuedFileLaunch::OpenPresentation(path, clsOptions::Instance().Misc.PPTLaunchMode);
        return;
    }
    c.LaunchPPTProjDisplay(path, LaunchOwner());
}

// The subsystems still to come: each of these opens its window or player
// once it exists.

void QueueItemSteps::LaunchOtherProjDisplay(const QString& path, QWidget* owner) {
    m_console.LaunchOtherProjDisplay(path, owner);
}

// A macro or slideshow mode projects the verse at once; otherwise the
// operator projects it from the verse window.
void QueueItemSteps::ProjectQueuedVerse(const QString& slot, const QString& verseText) {
    Q_UNUSED(slot);
    m_console.RefreshMiniProjector();
    VerseWindowLink& verses = m_console.Links().Verses;
    verses.Init(1);
    verses.SetText(verseText);
    verses.SetDataChanged(false);
    if (m_console.Modes().PlayMacro() || m_console.Modes().SlideshowMode())
        verses.cmdProject();
    else
        verses.Show(m_console.View().DialogOwner());
}

void QueueItemSteps::OpenQueuedVideo(const QString& path) {
    if (m_console.Marks().PictureBoxDirty())
        m_console.RefreshMiniProjector();
    m_console.Media().OpenVideo(path);
}

void QueueItemSteps::PlaySound(const QString& path) {
    m_console.PlaySound(path);
}

void QueueItemSteps::ShowFlash(const QString& path, const QString& loop) {
    QString passedLoop = loop;
    m_console.Media().ShowFlash(path, passedLoop);
}
