#include "console/MediaCommands.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleView.h"
#include "console/EngineSource.h"
#include "console/FlashClosing.h"
#include "console/MacroRecorder.h"
#include "console/MiniViewRefresh.h"
#include "console/ProjectorLaunch.h"
#include "console/ProjectorLaunching.h"
#include "console/ShowingMarks.h"
#include "console/SlideshowModeSteps.h"
#include "core/Dialogs.h"
#include "core/FlashWindowLink.h"
#include "core/FormRegistry.h"
#include "core/LaunchWatch.h"
#include "core/PathsAndLines.h"
#include "core/PresentationLink.h"
#include "core/QueuedFileLaunch.h"
#include "core/VideoWindowLink.h"
#include "platform/Launcher.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {
const QString SlideshowHint = QStringLiteral(" Try using Slideshow mode.");
const QString SingleMonitorHint =
    QStringLiteral(" Try using Slideshow mode instead. To turn off RS232 flash-freeze mode or to "
                   "select Slideshow mode, select 'Control' then 'Single monitor control modes' "
                   "from the menu.");

// A folder kept in the settings that no longer exists starts the dialog in
// the fallback instead.
QString ExistingOr(const QString& folder, const QString& fallback) {
    return folder.isEmpty() || !QDir(folder).exists() ? fallback : folder;
}

QString FolderOf(const QString& path) {
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}
} // namespace

// The folder kept in the settings starts the dialog, or the fallback when it
// is gone (and stays so in the settings).
QString MediaCommands::ChooseFile(const QString& title, const QString& filter, qint16 filterIndex,
                                  QString& folder, const QString& fallback) {
    folder = ExistingOr(folder, fallback);
    DialogFileName.clear();
    Services::pacer().DoEvents();
    ShowFileDialog(0, title, QString(), filter, folder, QString(), m_view.DialogOwner(),
                   QStringLiteral("Open"), filterIndex);
    return DialogFileName;
}

bool MediaCommands::Refuse(bool refused, const QString& title, const QString& text) {
    if (refused)
        Services::prompter().MsgBox(text, vbInformation, title);
    return refused;
}

void MediaCommands::mnuShowFlash_Click() {
    if (Refuse(m_modes.RS232Freeze(),
               QStringLiteral("Shockwave/Flash not available in RS232 flash-freeze mode."),
               QStringLiteral("Cannot show Shockwave/Flash in RS232 flash-freeze mode.") +
                   SingleMonitorHint))
        return;
    if (Refuse(m_modes.PlayMacro(), QStringLiteral("No macro support"),
               QStringLiteral("Shockwave/Flash not supported in macros.")))
        return;
    clsOptions& options = clsOptions::Instance();
    const QString path =
        ChooseFile(QStringLiteral("Select Shockwave/Flash file"),
                   QStringLiteral("Shockwave and Flash files (*.swf, *.dcr)|*.swf;*.dcr|"), 1,
                   options.Misc.FlashFolder, ProgramFolder::Path());
    if (path.isEmpty())
        return;
    if (m_marks.PictureBoxDirty())
        m_miniView.RefreshMiniProjector();
    options.Misc.FlashFolder = FolderOf(path);
    options.SaveMisc();
    QString loop;
    ShowFlash(path, loop);
}

// A movie that cannot play has been reported by the Flash window, which
// unloaded itself and so cleared PlayFlash.
void MediaCommands::ShowFlash(const QString& PassedFilename, QString& PassedLoop) {
    if (PassedLoop.isEmpty())
        PassedLoop = clsOptions::Instance().Misc.FlashLoop ? QStringLiteral("True")
                                                           : QStringLiteral("False");
    FlashWindowLink& flash = m_links.Flash;
    m_marks.SetPlayFlash(true);
    flash.Load();
    flash.SetLoop(clsOptions::TextToBoolean(PassedLoop).value_or(false));
    flash.Show(nullptr);
    if (!flash.SetMovie(PassedFilename).isEmpty()) {
        m_marks.SetPlayFlash(false);
        return;
    }
    flash.SetPlaying(true);
    QWidget* console = m_view.DialogOwner();
    QWidget* back = console && console->isVisible() ? console : FindForm(QStringLiteral("frmQue"));
    if (back) {
        back->activateWindow();
        back->setFocus();
    }
}

void MediaCommands::mnuShowVideo_Click() {
    m_flash.mnuCloseFlash_Click();
    if (Refuse(m_modes.RS232Freeze(),
               QStringLiteral("Video playback not available in RS232 flash-freeze mode."),
               QStringLiteral("Cannot show video clips in RS232 flash-freeze mode.") +
                   SingleMonitorHint))
        return;
    VideoWindowLink& video = m_links.Video;
    if (video.IsVisible())
        video.Command4();
    clsOptions& options = clsOptions::Instance();
    const QString path = ChooseFile(
        QStringLiteral("Select video file"),
        QStringLiteral(
            "AVI movies (*.avi)|*.avi|MPEG movies (*.mpg, *.mpeg, *.m1v, *.mp2, *.mp3, *.mpa, "
            "*.mpe, *.mpv2, *.m3u)|*.mpg;*.mpeg;*.m1v;*.mp2;*.mp3;*.mpa;*.mpe;*.mpv2;*.m3u|Windows "
            "Media files (*.wmv)|*.wmv|All supported (*.avi, *.mpg, *.mpeg, *.m1v, *.mp2, *.mp3, "
            "*.mpa, *.mpe, *.mpv2, *.m3u, *.wmv)|*.avi;*.mpg;*.mpeg;*.m1v;*.mp2;*.mp3;*.mpa;*.mpe;"
            "*.mpv2;*.m3u;*.wmv|All files (*.*)|*.*"),
        4, options.Misc.VideoDirectory, ProgramFolder::Path());
    if (path.isEmpty())
        return;
    m_recorder.MacroRecord(QStringLiteral("LVideo"), path);
    if (m_marks.PictureBoxDirty())
        m_miniView.RefreshMiniProjector();
    options.Misc.VideoDirectory = FolderOf(path);
    options.SaveMisc();
    OpenVideo(path);
}

bool MediaCommands::OpenVideo(const QString& path) {
    VideoWindowLink& video = m_links.Video;
    if (!video.Exists())
        return false;
    video.Load();
    if (!m_modes.PlayMacro())
        video.Show(m_view.DialogOwner());
    // A clip the player refuses once it has looked at it is told as one
    // refused at once. The panel goes before the box opens: a box that
    // belonged to the panel would hand the keyboard back to it as it closes,
    // and the window manager's word of that, coming after the panel had
    // gone, would leave the program with no active window, its menu keys
    // dead while the console still took the typed keys.
    auto refused = [&video, path](const VideoWindowLink::OpenError& error) {
        video.Unload();
        VideoWindowLink::ReportPlayError(path, error);
    };
    if (const auto error = video.OpenMovie(path, refused)) {
        refused(*error);
        return false;
    }
    if (!m_modes.PlayMacro())
        video.SetFocus();
    return true;
}

void MediaCommands::mnuPPPresentation_Click() {
    m_flash.mnuCloseFlash_Click();
    if (Refuse(m_modes.RS232Freeze(),
               QStringLiteral("Powerpoint support not available in RS232 flash-freeze mode"),
               QStringLiteral("Powerpoint slideshows cannot be shown in RS232 flash-freeze "
                              "mode.") +
                   SlideshowHint))
        return;
    clsOptions& options = clsOptions::Instance();
    options.Misc.LaunchPPDirectory =
        ExistingOr(options.Misc.LaunchPPDirectory, ProgramFolder::File(QStringLiteral("data")));
    Services::pacer().DoEvents();
    const QString path = Services::prompter().GetOpenFileName(
        m_view.DialogOwner(), QStringLiteral("Launch Powerpoint presentation"),
        options.Misc.LaunchPPDirectory, PresentationLink::DeckFilter());
    if (path.isEmpty())
        return;
    if (m_marks.PictureBoxDirty())
        m_miniView.RefreshMiniProjector();
    options.Misc.LaunchPPDirectory = FolderOf(path);
    options.SaveMisc();
    PresentationLink& slides = m_links.Presentations;
    using Choice = PresentationLink::Choice;
    const Choice choice = slides.AskPresentationChoice(
        FileNameOfPath(path), QStringLiteral("Launch"), m_view.DialogOwner());
    if (choice == Choice::Cancelled)
        return;
    if (choice == Choice::Import) {
        if (Refuse(m_modes.RecordMacro(), QStringLiteral("Powerpoint import not supported"),
                   QStringLiteral("Powerpoint import not supported in macro mode.")))
            return;
        if (options.Misc.SlideExportResAutodetect)
            m_slideshowSteps.SlideResAutoDetect();
        slides.ImportPowerPointShow(path, m_view.DialogOwner());
    }
    // Whatever the choice, slide shows still running close first; with
    // Impress itself open nothing is launched.
    if (slides.ClosePowerPointWindows())
        return;
    m_view.PaintNow();
    using Launch = QueuedFileLaunch;
    if (choice == Choice::PrimaryDisplay) {
        m_recorder.MacroRecord(QStringLiteral("Powerpoint primary ") + path, QString());
        Launch::OpenPresentation(path, options.Misc.PPTLaunchMode, Launch::Origin::Chosen);
    } else if (choice == Choice::ProjectorDisplay &&
               Launch::MayStartPresentation(path, options.Misc.PPTLaunchMode,
                                            Launch::Origin::Chosen)) {
        m_recorder.MacroRecord(QStringLiteral("Powerpoint projector ") + path, QString());
        m_launches.LaunchPPTProjDisplay(path, m_view.DialogOwner());
    }
}

void MediaCommands::mnuLaunchOther_Click() {
    clsOptions& options = clsOptions::Instance();
    m_flash.mnuCloseFlash_Click();
    if (Refuse(m_modes.RS232Freeze(),
               QStringLiteral("Launch other not available in RS232 flash-freeze mode"),
               QStringLiteral("Launch other feature cannot not supported in RS232 flash-freeze "
                              "mode.") +
                   SlideshowHint))
        return;
    const QString path = ChooseFile(
        QStringLiteral("Launch external file/app"),
        QStringLiteral("AVI movies (*.avi)|*.avi|MPEG movies (*.mpg)|*.mpg|Wave sound "
                       "files (*.wav)|*.wav|Midi song files (*.mid)|*.mid|All files "
                       "(*.*)|*.*"),
        5, options.Misc.LaunchOtherDirectory, ProgramFolder::File(QStringLiteral("data")));
    if (path.isEmpty())
        return;
    if (m_marks.PictureBoxDirty())
        m_miniView.RefreshMiniProjector();
    clsProjector& projector = m_engines.Engine();
    int answer = vbNo;
    if (projector.InitializedSuccessfuly() && projector.ProjectorMonitorNumber() > 1)
        answer = Services::prompter().MsgBox(
            QStringLiteral("Would you like ") + FileNameOfPath(path) +
                QStringLiteral(" to launch in the projector's display? Click 'Yes' to launch in "
                               "the projector's display, or 'No' to launch in the primary "
                               "display."),
            vbYesNoCancel, QStringLiteral("Launch in projector's display?"));
    if (answer == vbCancel)
        return;
    options.Misc.LaunchOtherDirectory = FolderOf(path);
    options.SaveMisc();
    // Whichever monitor it opens on, a file that is no known document is
    // started only once the operator agreed.
    if (!QueuedFileLaunch::MayStart(path, QueuedFileLaunch::Origin::Chosen))
        return;
    if (answer == vbYes) {
        m_recorder.MacroRecord(QStringLiteral("Launch other projector  ") + path, QString());
        m_launches.LaunchOtherProjDisplay(path, m_view.DialogOwner());
        return;
    }
    m_recorder.MacroRecord(QStringLiteral("Launch other primary ") + path, QString());
    // A failed open says so, as a launch onto the projector does, and so
    // does an opener that gives up soon after.
    if (!QueuedFileLaunch::Start(Services::launcher(), path))
        ProjectorLaunch::ReportLaunchError(path);
}
