#include "console/QueueItemSteps.h"

#include "console/LiveConsole.h"
#include "console/MediaCommands.h"
#include "console/SlideshowControl.h"
#include "console/SlideshowView.h"
#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "core/QueuedFileLaunch.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/FittedPicture.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "songs/clsQue.h"

#include <QFileInfo>
#include <QPainter>
#include <QWidget>

using Button = ConsoleView::Button;

QueueItemOpening::Modes QueueItemSteps::QueueItemModes() const {
    QueueItemOpening::Modes modes;
    modes.Slideshow = m_console.SlideshowMode;
    modes.Frozen = m_console.Engine().Frozen();
    modes.SlideshowWindowWasFrozen = SlideshowWindowWasFrozen();
    modes.RS232Freeze = m_console.RS232Freeze;
    modes.RecordingMacro = m_console.RecordMacro;
    return modes;
}

bool QueueItemSteps::SlideshowWindowVisible() const {
    const SlideshowView* window = m_console.Slideshow().View();
    return window && window->WindowVisible();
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
    if (item.WhatToDo() == Action::Picture && !SketchQueuedPicture(item.Path(), sketch)) {
        notOpened(item.UnreadablePicture());
        return;
    }

    // The item replaces the current song even when a mode then refuses it.
    c.ClearCurrentSong();
    c.SelectedSong = item.Caption(view.QueueItemText(n));
    c.SetSongCaption(c.SelectedSong);
    c.Song.NextTextIndex = 0;
    c.Song.Order.Clear();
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
    if (item.RefreshesMiniView() && c.PictureBoxDirty)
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
    case Action::LaunchOnProjector: {
        QWidget* owner = QueueItemOpening::OwnerFor(SlideshowWindowVisible()) ==
                                 QueueItemOpening::Owner::SlideshowWindow
                             ? FindForm(QStringLiteral("frmMouseOnly"))
                             : view.DialogOwner();
        LaunchOtherProjDisplay(item.Path(), owner);
        break;
    }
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

bool QueueItemSteps::SketchQueuedPicture(const QString& path, QImage& sketch) const {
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

bool QueueItemSteps::ShowQueuedPicture(const QueueItemOpening& item, const QImage& sketch) {
    LiveConsole& c = m_console;
    ConsoleView& view = c.View();
    const QString path = item.Path();
    clsProjector& projector = c.Engine();
    const QColor back = ColorFromNumber(clsOptions::Instance().Misc.ShowImageBackgroundColor);
    if (QueueItemOpening::ShowsHourglass(c.PlayMacro, c.SlideshowMode, SlideshowWindowVisible())) {
        view.Hourglass();
        view.PaintNow();
    }
    // No transition: the picture goes straight onto the projector. A frozen
    // projector keeps its picture; the file name lets the unfreeze paint
    // this one (the decoded picture stays in the picture cache).
    if (!projector.Frozen()) {
        ProjectorScene& scene = projector.Scene();
        const QImage before = scene.Picture().copy();
        const QColor ground = scene.GroundColor();
        if (!PaintPictureOnObject(path, scene, true, back)) {
            scene.Picture() = before;
            scene.SetGroundColor(ground);
            scene.Changed();
            view.NormalPointers();
            const QueueItemOpening::Message failed = item.PictureNotShown();
            Services::prompter().MsgBox(failed.Text, vbExclamation, failed.Title);
            return false;
        }
    }
    c.ShowingImageFileName = path;
    projector.PictureShown(clsProjector::Picture::Image);
    if (PreviewBox* mini = projector.MiniView()) {
        mini->SetBackColor(back);
        QPainter painter(&mini->Image());
        painter.drawImage(mini->Image().rect(), sketch);
        painter.end();
        // The mini view shows what the projector shows again: no setup
        // preview is left to put back.
        c.PictureBoxDirty = false;
        projector.Scene().MiniViewChanged();
    }
    view.RefreshMiniView();
    view.NormalPointers();
    if (QueueItemOpening::FlashFreezeAfterPicture(QueueItemModes()))
        projector.FlashFreeze();
    return true;
}

// The subsystems still to come: each of these opens its window or player
// once it exists.

void QueueItemSteps::OpenPowerPointItem(int kind, const QString& path) {
    Q_UNUSED(kind);
    Q_UNUSED(path);
    ShowNotBuilt(QStringLiteral("PowerPoint support"));
}

void QueueItemSteps::LaunchOtherProjDisplay(const QString& path, QWidget* owner) {
    m_console.LaunchOtherProjDisplay(path, owner);
}

void QueueItemSteps::ProjectQueuedVerse(const QString& slot, const QString& verseText) {
    Q_UNUSED(slot);
    Q_UNUSED(verseText);
    ShowNotBuilt(QStringLiteral("Bible verse window"));
}

void QueueItemSteps::OpenQueuedVideo(const QString& path) {
    if (m_console.PictureBoxDirty)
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
