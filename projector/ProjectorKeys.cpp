#include "projector/ProjectorKeys.h"

#include "core/FileIcon.h"
#include "projector/ColorNumber.h"
#include "projector/ProjectorConsole.h"
#include "projector/ProjectorSetupsWindow.h"
#include "projector/SlideshowClicks.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>

using Button = ConsoleButtons::Button;

ProjectorKeys::ProjectorKeys(clsProjector& engine, clsOptions& settings)
    : m_engine(engine), m_settings(settings) {
    m_engine.SetWindowInput(this);
}

ProjectorKeys::~ProjectorKeys() {
    if (m_engine.WindowInput() == this)
        m_engine.SetWindowInput(nullptr);
}

int ProjectorKeys::KeypadDigit(int key, Qt::KeyboardModifiers modifiers) {
    if (!modifiers.testFlag(Qt::KeypadModifier) || key < Qt::Key_0 || key > Qt::Key_9)
        return -1;
    return key - Qt::Key_0;
}

bool ProjectorKeys::Gated() {
    if (m_slideWindowOpen)
        return true;
    if (m_engine.Previewing()) {
        ExitPreview();
        return true;
    }
    return false;
}

bool ProjectorKeys::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (Gated())
        return false;
    ProjectorConsole& console = m_engine.Console();
    if (console.PlayMacroTicked() && console.PlayInPrimaryTicked() &&
        (key == Qt::Key_Escape || key == Qt::Key_Left || key == Qt::Key_Right))
        console.PassKey(key, modifiers);
    if (!console.SlideshowModeTicked())
        return false;

    if (key == Qt::Key_Escape) {
        LeaveSlideshowMode();
        return false;
    }
    const auto press = [&console](Button button) {
        console.PressButton(button);
        return true;
    };
    switch (KeypadDigit(key, modifiers)) {
    case 6:
        if (console.ButtonEnabled(Button::NextSub))
            return press(Button::NextSub);
        break;
    case 4:
        if (console.ButtonEnabled(Button::PrevSub))
            return press(Button::PrevSub);
        break;
    case 2:
        if (console.ButtonEnabled(Button::NextFull))
            return press(Button::NextFull);
        // Opening the first item leaves the key to go on as it came.
        if (SlideshowClicks::OnFirstQueueItemWithNothingAfter(console))
            console.OpenSelectedQueueItem();
        return false;
    case 8:
        if (console.ButtonEnabled(Button::PrevFull))
            return press(Button::PrevFull);
        break;
    case 9:
        return press(Button::PrevQue);
    case 3:
        return press(Button::NextQue);
    case 0:
        if (!m_engine.Frozen())
            return press(Button::Clear);
        break;
    case 1:
        if (!m_engine.Frozen()) {
            if (console.ButtonEnabled(Button::ClearWords))
                console.PressButton(Button::ClearWords);
            return true;
        }
        break;
    default:
        break;
    }
    // Ctrl alone: Ctrl+Shift+X and Ctrl+Alt+X are other keys. The keypad
    // flag is no modifier the operator holds.
    if (key == Qt::Key_X && (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        console.ShowLogo();
        return true;
    }
    return false;
}

void ProjectorKeys::MouseDown(Qt::MouseButton button) {
    if (Gated())
        return;
    ProjectorConsole& console = m_engine.Console();
    if (!console.SlideshowModeTicked())
        return;

    if (button == Qt::RightButton) {
        if (!SlideshowClicks::Right(m_engine, console))
            console.PressButton(Button::PrevQue);
    } else if (button == Qt::LeftButton) {
        if (!SlideshowClicks::Left(console))
            console.PressButton(Button::NextQue);
    }
}

void ProjectorKeys::LeaveSlideshowMode() {
    ProjectorConsole& console = m_engine.Console();
    m_engine.Window().hide();
    console.SetSlideshowModeTicked(false);
    m_settings.General.MouseOnly = false;
    // An empty text of the kind showing takes the screen away before the
    // clear.
    ProjectionRequest empty;
    empty.TextKind = ProjectionRequest::KindShowing(m_engine.Showing());
    empty.ShowSongInfo = m_engine.ShowingSongInfo();
    empty.Song = m_engine.Song();
    m_engine.Update(empty);
    // The look's TopDown comes back as it was when the mode started: the
    // mode's activation forced it off.
    m_settings.Look.TopDown = console.SlideshowSavedTopDown();
    m_engine.SetTopDown(m_settings.Look.TopDown);
    m_engine.Clear(false);
    if (m_engine.ProjectorMonitorNumber() > 1 && m_engine.InitializedSuccessfuly())
        m_engine.Window().show();
    if (m_engine.ProjectorMonitorNumber() != m_settings.Look.ProjectorDisplay) {
        m_engine.InitializeDisplayBox(m_settings.Look.ProjectorDisplay);
    }
    // Slideshow mode on the primary monitor had a blank pointer.
    DrawFileIcon(m_settings.Look.IconFileName, m_settings.Look.IconIndex,
                 m_engine.Scene().Icon().Image());
    m_engine.SetPointer();
    console.StopNextSubTimer();
    console.ShowConsole();
}

void ProjectorKeys::ExitPreview() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ProjectorConsole& console = m_engine.Console();
    frmProjector& window = m_engine.Window();
    if (m_engine.ClearAfterPreview()) {
        m_engine.Clear(false);
        // The sample song may have left ">" flashing.
        console.SetNextSubBackColor(
            m_settings.General.UseWindowsDefaults
                ? QApplication::palette().color(QPalette::Button)
                : ColorFromNumber(m_settings.General.ButtonBackgroundColor));
    }
    m_engine.SetPreviewing(false);
    m_engine.SetPointer();
    window.hide();
    const bool bibleWindowPreview = m_engine.PreviewingBverse();
    // A preview that is not the Bible window's comes from the setups window:
    // put the projector back on the monitor chosen there, without counting
    // that as a change of the look.
    if (!bibleWindowPreview && m_setups) {
        const bool songInfoShown = console.SongInfoShown();
        if (m_setups->ReturnProjectorToChosenMonitor(m_settings))
            console.SetSongInfoShown(songInfoShown);
    }
    QGuiApplication::restoreOverrideCursor();
}
