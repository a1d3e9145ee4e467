/*
 * Turns the operator's clicks, keys and scrolling into changes of the slide grid and pictures on
 * the projector. A step changes Grid first, remakes the thumbnails if their size may have changed,
 * works out whether the frame shows, and calls ShowGrid last, so that the view lays out finished
 * state. LoadSlides has to succeed before anything can be projected, because Project refuses a
 * slide without a picture. Keys run the same click methods as the buttons, so both leave the same
 * state behind.
 */
#include "media/SlideWindowSteps.h"

#include "core/frmProgress.h"
#include "live/LiveOutput.h"
#include "live/OperatorKeys.h"
#include "media/SlideExport.h"
#include "media/SlidePointers.h"
#include "media/SlideWindowView.h"
#include "platform/OwnFiles.h"
#include "platform/PictureFile.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/WaitCursor.h"
#include "projector/clsProjector.h"

#include <QDir>
#include <QPointer>

SlideWindowSteps::SlideWindowSteps(SlideWindowView& view, clsProjector& engine)
    : m_view(view), m_engine(engine) {}

// Loads all or nothing: one unreadable picture, a cancel or a lost progress window empties both
// picture lists again. count is also an output: 60 comes back to the caller as 50.
bool SlideWindowSteps::LoadSlides(int& count) {
    // The one shared progress window, guarded across the box and the
    // waits: one that went meanwhile (its status timer closed it) is loaded
    // afresh, and one that goes during the loading ends it.
    QPointer<frmProgress> progress = frmProgress::Load(SlidePointers::ProgressOwner());
    progress->SetCancelVisible(true);
    bool canceled = false;
    if (count > SlideGrid::MaxSlides) {
        count = SlideGrid::MaxSlides;
        canceled = Services::prompter().MsgBox(
                       QStringLiteral("There is a 50 slide limit, so only the first 50 will be "
                                      "loaded."),
                       vbOKCancel, QStringLiteral("50 slides max!")) == vbCancel;
    }
    if (!progress) {
        progress = frmProgress::Load(SlidePointers::ProgressOwner());
        progress->SetCancelVisible(true);
    }
    // The box's Cancel is handed to the progress window, so it ends at the same check in the loop
    // as its Cancel button, after the first picture has been read.
    if (canceled)
        progress->SetCanceled(true);
    Grid.Start(count);
    SlidePointers::WorkHourglass();
    progress->InitProgressBar(0, count);
    progress->ShowInfo(QStringLiteral("Loading images..."));
    progress->show();
    progress->repaint();

    bool loaded = false;
    m_pictures.assign(size_t(Grid.SlideCount), QImage());
    m_thumbnails.assign(size_t(Grid.SlideCount), QImage());
    for (int i = 0; i < Grid.SlideCount; ++i) {
        // Files count from 1 and the lists from 0: i = 0 reads "slide 1.jpg".
        m_pictures[size_t(i)] = PictureFile::Load(SlideExport::SlideFile(i + 1));
        if (m_pictures[size_t(i)].isNull())
            break;
        progress->Update(i);
        // Update can leave the guarded pointer null, so it is tested again before Canceled is
        // asked through it.
        if (!progress)
            break;
        if (progress->Canceled()) {
            progress->hide();
            break;
        }
        // Set only once the last picture has passed every check above. With a count of 0 the loop
        // never runs, so an empty import counts as not loaded.
        if (i == Grid.SlideCount - 1)
            loaded = true;
    }
    if (loaded) {
        progress->InitProgressBar(0, 2);
        progress->ShowInfo(QStringLiteral("Preparing to show slides..."));
        progress->repaint();
        // Places come before thumbnails, as in Relayout, because SizeThumbnails takes its size
        // from the grid.
        Grid.ComputeGridPositions();
        progress->Update(1);
        SizeThumbnails();
        if (progress)
            progress->Update(2);
        Grid.SetScrollRange();
        // Cancel pressed while the grid was being built ends the import too.
        loaded = progress && !progress->Canceled();
        if (loaded)
            m_view.ShowGrid();
        if (progress)
            progress->hide();
    }
    // The grid keeps its slide count here although the pictures go, which is why Project checks
    // against both.
    if (!loaded) {
        m_pictures.clear();
        m_thumbnails.clear();
    }
    // -1 means that no slide is current: loading puts nothing on the projector by itself.
    Grid.CurrentSlide = -1;
    SlidePointers::AllNormal();
    if (progress)
        progress->Unload();
    return loaded;
}

// Leaves the projector alone: only the window's own layout is made again, and the current slide
// stays current.
void SlideWindowSteps::Relayout() {
    if (m_pictures.empty())
        return;
    Grid.ComputeGridPositions();
    SizeThumbnails();
    FrameCurrentSlide();
    m_view.ShowGrid();
}

void SlideWindowSteps::SizeThumbnails() {
    // Stretched both ways, as the projector shows them.
    const QSize size = Grid.ThumbSize();
    // Scaled from the full pictures, not from the previous thumbnails, so zooming out and in again
    // does not blur them. Both lists must have the same length.
    for (size_t i = 0; i < m_pictures.size(); ++i)
        m_thumbnails[i] =
            m_pictures[i].scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A current slide that is scrolled out of view stays current; its frame comes back once it is
// scrolled into view.
void SlideWindowSteps::FrameCurrentSlide() {
    FrameVisible = Grid.CurrentSlide != -1 && Grid.IsVisible(Grid.CurrentSlide);
}

// The common end of every way to show a slide. An index out of range changes nothing, neither the
// grid nor the projector.
void SlideWindowSteps::Project(int slide) {
    if (slide < 0 || slide >= Grid.SlideCount || size_t(slide) >= m_pictures.size())
        return;
    // Must be set before FrameCurrentSlide, which reads it to place the frame on the new slide.
    Grid.CurrentSlide = slide;
    LiveOutput::Of(m_engine).ShowSlide(m_pictures[size_t(slide)]);
    FrameCurrentSlide();
    m_view.ShowGrid();
    m_view.MiniViewClean();
}

void SlideWindowSteps::picSlide_Click(int slide) {
    Project(slide);
}

void SlideWindowSteps::cmdNextSlide_Click() {
    // Next moves CurrentSlide itself; when it cannot move, the slide on show is not projected
    // again.
    if (!Grid.Next())
        return;
    Project(Grid.CurrentSlide);
    m_view.FocusThumbnail(Grid.CurrentSlide);
}

void SlideWindowSteps::cmdPreviousSlide_Click() {
    if (!Grid.Previous())
        return;
    Project(Grid.CurrentSlide);
    m_view.FocusThumbnail(Grid.CurrentSlide);
}

// Projects even when slide 0 is already current, unlike Previous, which does nothing when it
// cannot move.
void SlideWindowSteps::cmdFirstSlide_Click() {
    if (Grid.SlideCount < 1)
        return;
    Grid.First();
    Project(0);
    m_view.FocusThumbnail(0);
}

void SlideWindowSteps::cmdLastSlide_Click() {
    if (Grid.SlideCount < 1)
        return;
    Grid.Last();
    // Slides count from 0, so with 12 slides the last is 11.
    Project(Grid.SlideCount - 1);
    m_view.FocusThumbnail(Grid.SlideCount - 1);
}

// The pictures and the grid stay loaded, so any slide can be projected again afterwards.
void SlideWindowSteps::Command1_Click() {
    LiveOutput::Of(m_engine).Clear(false);
    Grid.CurrentSlide = -1;
    FrameVisible = false;
    m_view.ShowGrid();
}

void SlideWindowSteps::cmdZoomPlus_Click() {
    WaitCursor hourglass;
    // When the zoom does not change, the costly rescaling of every picture is spared.
    if (!Grid.ZoomPlus())
        return;
    SizeThumbnails();
    FrameCurrentSlide();
    m_view.ShowGrid();
}

void SlideWindowSteps::cmdZoomMinus_Click() {
    WaitCursor hourglass;
    if (!Grid.ZoomMinus())
        return;
    SizeThumbnails();
    FrameCurrentSlide();
    m_view.ShowGrid();
}

// Scrolling changes no sizes, so the thumbnails are kept; only the frame may come or go.
void SlideWindowSteps::VScroll1_Change(int value) {
    Grid.ScrollTo(value);
    FrameCurrentSlide();
    m_view.ShowGrid();
}

void SlideWindowSteps::EmptyTempFolder() {
    // Only the pictures this run's imports made go: any other file in
    // "temp" (a user's, or an earlier run's picture, which the next import
    // replaces) stays.
    QDir temp(SlideExport::TempFolder());
    // The names are listed in full before the first removal, and subfolders are not among them.
    // The loop passes on every file; which ones go is left to OwnFiles::Remove.
    for (const QString& name :
         temp.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        OwnFiles::Remove(temp.filePath(name));
}

// Unload comes last, when the lists and the grid are already empty.
void SlideWindowSteps::cmdDone_Click() {
    EmptyTempFolder();
    m_pictures.clear();
    m_thumbnails.clear();
    Grid.Start(0);
    FrameVisible = false;
    m_view.Unload();
}

bool SlideWindowSteps::KeyDown(int key, Qt::KeyboardModifiers modifiers, bool printable) {
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    using Command = OperatorKeys::Command;
    const OperatorKeys::Row row =
        OperatorKeys::For(OperatorKeys::Context::SlideWindow, key, modifiers);
    switch (row.Does) {
    case Command::ZoomIn:
        cmdZoomPlus_Click();
        break;
    case Command::ZoomOut:
        cmdZoomMinus_Click();
        break;
    case Command::FirstSlide:
        cmdFirstSlide_Click();
        break;
    case Command::LastSlide:
        cmdLastSlide_Click();
        break;
    case Command::SlideDone:
        cmdDone_Click();
        // Returns at once: the window has been unloaded, so the thumbnail check below must not ask
        // it for the focus.
        return true;
    case Command::ClearAll:
        Command1_Click();
        break;
    case Command::NextSlide:
        cmdNextSlide_Click();
        break;
    case Command::PreviousSlide:
        cmdPreviousSlide_Click();
        break;
    // A key without a command still reaches the thumbnail check and is used up.
    default:
        break;
    }
    // Typed on a thumbnail, the key's character projects its slide as a
    // click does (where no slide is current yet, keypad 2 puts the focused
    // first one up); Clear is never undone so.
    if (printable && row.ProjectsThumbnail)
        if (const int slide = m_view.FocusedThumbnail(); slide >= 0)
            picSlide_Click(slide);
    return true;
}
