#include "media/VideoControl.h"

#include "core/PathsAndLines.h"
#include "media/PlayWindowView.h"
#include "media/PositionBar.h"
#include "media/VideoControlView.h"
#include "media/VideoDrop.h"
#include "media/VideoPlayer.h"
#include "media/VideoSurroundings.h"
#include "media/VolumeBar.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
const QString PlayGlyph = QStringLiteral("4");
const QString PauseGlyph = QStringLiteral(";");

int HeightFor(int width, double ratio) {
    return int(std::lrint(width / ratio));
}
} // namespace

// The play window at the clip's own size in its shape, never larger than
// the projector: a player reports whatever size the file claims (up to
// 100,000 pixels a side), and a window that size had X asked for gigabytes.
QSize VideoControl::CornerWindowSize() {
    const QSize source = Play().Player().SourceSize();
    if (source.width() > 0 && source.height() > 0)
        return WindowSizeFor(source);
    return savedRect.isValid() ? savedRect.size() : QSize(400, 141);
}

QSize VideoControl::WindowSizeFor(const QSize& source) const {
    const double ratio = double(source.width()) / source.height();
    const QSize bound = m_surroundings.ProjectorRect().size();
    int width = source.width();
    if (bound.width() > 0)
        width = std::min(width, bound.width());
    int height = std::max(HeightFor(width, ratio), 1);
    if (bound.height() > 0 && height > bound.height()) {
        height = bound.height();
        width = std::max(int(std::lrint(height * ratio)), 1);
    }
    return {width, height};
}

VideoControl::VideoControl(VideoControlView& view, VideoSurroundings& surroundings)
    : m_view(view), m_surroundings(surroundings) {}

VideoControl::~VideoControl() {
    if (m_covering)
        m_surroundings.OverProjector(*this, false);
}

void VideoControl::TellCover() {
    const bool over = m_play && m_play->IsVisible() &&
                      m_play->Geometry().intersects(m_surroundings.ProjectorRect());
    if (over == m_covering)
        return;
    m_covering = over;
    m_surroundings.OverProjector(*this, over);
}

// The player's picture leaves the screen with the window, whatever the
// player does: it is given back to wait for the next clip, and one that is
// stopped would keep its window up until it was ended as hung.
void VideoControl::UnloadPlay() {
    m_play->Player().Conceal();
    m_play->Hide();
    m_view.UnloadPlayWindow();
    m_play = nullptr;
}

void VideoControl::TakeOff() {
    m_covering = false;
    if (!m_play)
        return;
    if (playing) {
        playing = false;
        m_play->Player().Pause();
        m_view.SetLabel1(QStringLiteral("Paused - ") + check);
        m_view.SetCommand1Caption(PlayGlyph);
    }
    m_play->Player().Conceal();
    m_play->Hide();
}

PlayWindowView& VideoControl::Play() {
    if (!m_play)
        m_play = &m_view.LoadPlayWindow();
    return *m_play;
}

VideoPlayer& VideoControl::Player() {
    return Play().Player();
}

bool VideoControl::FullScreenConditions() const {
    return !clsOptions::Instance().Misc.VideoPreviewMode &&
           m_surroundings.ProjectorMonitorNumber() != 1 && m_surroundings.ProjectorReady();
}

// ---------------------------------------------------------------- the panel

void VideoControl::Form_Load() {
    AllowMacro = true;
    m_noStart = false;
    m_view.SetCaption(QStringLiteral("Playing:"));
    Play().Hide();
    m_view.ShowBar(m_barColumns = 0);
    m_view.ShowVolume(0);
    const MiscSettings& misc = clsOptions::Instance().Misc;
    m_loading = true;
    m_view.SetChecks(misc.LoopVideoPlayback, !misc.VideoShowStillFrameWhenPaused,
                     misc.VideoPreviewMode);
    m_loading = false;
}

std::optional<VideoControl::Error> VideoControl::OpenMovie(const QString& path, LateError late) {
    // It is there: "not found" would send the operator looking for it.
    if (const QString kind = RegularFileReader::KindOf(path); !kind.isEmpty())
        return Error{75, QStringLiteral("It is %1, not a clip.").arg(kind)};
    if (!QFileInfo(path).isFile()) {
        // A name whose bytes are not valid in the file system's encoding
        // comes with replacement characters for them: no such name is there
        // to open, and "not found" would send the operator looking for a
        // file that is there.
        if (path.contains(QChar::ReplacementCharacter))
            return Error{53, QStringLiteral("File: ") + path +
                                 QStringLiteral(" cannot be opened: its name holds bytes that are "
                                                "not valid in the file system's encoding (UTF-8). "
                                                "Rename the file and choose it again.")};
        return Error{53, QStringLiteral("File: ") + path + QStringLiteral(" not found")};
    }
    m_late = std::move(late);
    if (std::optional<Error> failed = LoadClip(path)) {
        m_late = {};
        return failed;
    }
    m_view.SetCaption(QStringLiteral("Playing: ") + FileNameOfPath(path));
    return std::nullopt;
}

std::optional<VideoControl::Error> VideoControl::LoadClip(const QString& path) {
    VideoPlayer& player = Player();
    player.SetOpenedHandler([this](const QString& refusal) { ClipOpened(refusal); });
    m_opening = false;
    m_playWhenLoaded = false;
    const QString refused = player.SetFileName(path);
    if (!refused.isEmpty())
        return Error{5, refused};
    if (!player.Opening())
        return ClipLoaded();
    m_opening = true;
    check = FileNameOfPath(path);
    if (check.isEmpty())
        check = path;
    m_view.SetLabel1(QStringLiteral("Loading - ") + check);
    // Play is taken meanwhile and carried out once the clip has loaded.
    m_view.EnablePlay(true);
    return std::nullopt;
}

// The player's answer to a clip that was loading, in a step of its own.
void VideoControl::ClipOpened(const QString& refusal) {
    if (!m_opening)
        return;
    m_opening = false;
    const std::optional<Error> failed =
        refusal.isEmpty() ? ClipLoaded() : std::optional<Error>(Error{5, refusal});
    LateError late = std::exchange(m_late, {});
    if (failed) {
        m_playWhenLoaded = false;
        m_view.EnablePlay(false);
        // The caller's answer may close the panel: nothing here after it.
        if (late)
            late(*failed);
        return;
    }
    if (std::exchange(m_playWhenLoaded, false) && !playing)
        PressCommand1Quietly();
}

std::optional<VideoControl::Error> VideoControl::ClipLoaded() {
    VideoPlayer& player = Player();
    Clip = ClipTime::SplitTime(ClipTime::WholeSeconds(player.Duration()));
    m_view.SetLabel2(ClipTime::LoadedLine(Clip));
    check = FileNameOfPath(player.FileName());
    if (check.isEmpty())
        check = player.FileName();
    m_view.SetLabel1(QStringLiteral("Loaded - ") + check);
    Play().SetTimerOn(true);
    // A clip without a picture (a sound file: MP3, WAV, WMA) plays without
    // one: the play window keeps the size and the shape it has. Without a
    // sound output such a clip has nothing to play, which ends the opening
    // here in the words a sound item gets.
    const QSize source = player.SourceSize();
    const bool picture = source.height() > 0 && source.width() > 0;
    if (!picture && !player.SoundOutput())
        return Error{68, QStringLiteral("No audio output device is available to play the file.")};
    m_view.EnablePlay(true);
    m_view.EnableBar(true);
    if (picture) {
        VideoAspectRatio = double(source.width()) / source.height();
        QRect r = Play().Geometry();
        r.setSize(WindowSizeFor(source));
        Play().SetGeometry(r);
        Play().SetPlayerGeometry(QRect(QPoint(0, 0), r.size()));
    }
    if (player.CanSeek())
        m_view.EnableBackForward(true);
    return std::nullopt;
}

void VideoControl::Form_OLEDragDrop(const QStringList& files, bool holdsFiles) {
    if (!holdsFiles)
        return;
    // Any drop ends the clip and closes the play window, before the file is
    // looked at. The flag goes first: the player's stop is no end of a clip.
    playing = false;
    if (m_play) {
        m_play->Player().Stop();
        UnloadPlay();
    }
    m_view.SetCommand1Caption(PlayGlyph);
    TellCover();
    if (files.isEmpty() || !VideoDrop::Accepted(files.first()))
        return;
    // A file that cannot be played leaves the panel as far as it got.
    m_late = {};
    LoadClip(files.first());
    Play();
}

void VideoControl::Command1_Click() {
    if (AllowMacro)
        m_surroundings.MacroRecord(QStringLiteral("PVideo"));
    if (m_opening) {
        // Taken now, carried out once the clip has loaded.
        m_playWhenLoaded = !m_playWhenLoaded;
        m_view.FocusPanel();
        return;
    }
    if (playing) {
        playing = false;
        Player().Pause();
        m_view.SetLabel1(QStringLiteral("Paused - ") + check);
        m_view.SetCommand1Caption(PlayGlyph);
        PlayWindowView& play = Play();
        if (FullScreenConditions()) {
            play.SetGeometry(m_surroundings.ProjectorRect());
            play.SetPlayerGeometry(QRect(QPoint(0, 0), m_surroundings.ProjectorRect().size()));
        } else {
            // Coming off the projector (preview ticked while paused) the
            // window takes the corner's size, as Play in preview mode gives
            // it: at the projector's size it would cover the operator's
            // whole monitor.
            const bool wasFull = std::exchange(fullscreen, false);
            const QSize size = wasFull ? CornerWindowSize() : play.Geometry().size();
            play.SetGeometry(QRect(m_surroundings.PrimaryScreen().topLeft(), size));
            if (wasFull)
                play.SetPlayerGeometry(QRect(QPoint(0, 0), size));
        }
        if (!clsOptions::Instance().Misc.VideoShowStillFrameWhenPaused) {
            play.Hide();
        } else {
            play.Show();
            if (!fullscreen)
                play.SetGeometry(
                    QRect(m_surroundings.PrimaryScreen().topLeft(), play.Geometry().size()));
            KeepPanelClear();
        }
    } else {
        playing = true;
        PlayWindowView& play = Play();
        play.HoldPlacing();
        Form_Activate();
        Form_Initialize();
        Form_Activate();
        if (!play.IsVisible())
            play.Show();
        play.PlaceHeld();
        KeepPanelClear();
        if (!m_noStart) {
            Player().Play();
            m_view.SetLabel1(QStringLiteral("Playing - ") + check);
            m_view.SetCommand1Caption(PauseGlyph);
            FillBar(m_barColumns = 0);
        }
    }
    TellCover();
    m_view.FocusPanel();
}

// The corner window is top-most and a clip's picture is often as large as
// the centred panel's place: the operator would lose the panel's Play button
// and boxes under it.
void VideoControl::KeepPanelClear() {
    if (fullscreen || !m_play || !m_play->IsVisible())
        return;
    const QRect panel = m_view.PanelGeometry();
    if (panel.isEmpty())
        return;
    const QPoint to = PanelPlaceClearOf(panel, m_play->Geometry(), m_surroundings.PrimaryScreen());
    if (to != panel.topLeft())
        m_view.MovePanel(to);
}

QPoint VideoControl::PanelPlaceClearOf(const QRect& panel, const QRect& cover,
                                       const QRect& screen) {
    if (!panel.intersects(cover))
        return panel.topLeft();
    constexpr int Gap = 8;
    const auto within = [&](QPoint at) {
        at.setX(std::clamp(at.x(), screen.left(),
                           std::max(screen.left(), screen.right() + 1 - panel.width())));
        at.setY(std::clamp(at.y(), screen.top(),
                           std::max(screen.top(), screen.bottom() + 1 - panel.height())));
        return at;
    };
    const QPoint places[] = {
        within({cover.right() + 1 + Gap, panel.top()}),
        within({panel.left(), cover.bottom() + 1 + Gap}),
        within({screen.right() + 1 - panel.width(), screen.bottom() + 1 - panel.height()}),
    };
    const auto covered = [&](QPoint at) {
        const QRect both = QRect(at, panel.size()).intersected(cover);
        return qint64(both.width()) * both.height();
    };
    QPoint best = places[0];
    for (const QPoint& at : places)
        if (covered(at) < covered(best))
            best = at;
    return best;
}

void VideoControl::Command2_Click() {
    Player().Back();
}

void VideoControl::Command3_Click() {
    Player().Forward();
}

void VideoControl::Command4_Click() {
    m_surroundings.MacroRecord(QStringLiteral("CVideo"));
    m_view.Unload();
}

void VideoControl::Form_Unload() {
    if (playing)
        PressCommand1Quietly();
    m_view.DoEvents();
    if (m_play)
        UnloadPlay();
    TellCover();
    using W = VideoSurroundings::Window;
    if (m_surroundings.SlideshowMode()) {
        m_surroundings.Focus(m_surroundings.IsVisible(W::SlideshowControl) ? W::SlideshowControl
                                                                           : W::Projector);
    } else if (m_surroundings.IsVisible(W::Console) && !m_surroundings.MacroPlaying()) {
        m_surroundings.Focus(W::Console);
    }
}

bool VideoControl::ConsoleKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    return m_surroundings.ConsoleKey(qtKey, modifiers);
}

void VideoControl::PressCommand1Quietly() {
    AllowMacro = false;
    Command1_Click();
    AllowMacro = true;
}

void VideoControl::chkLoop_Click(bool ticked) {
    if (m_loading)
        return;
    clsOptions& options = clsOptions::Instance();
    options.Misc.LoopVideoPlayback = ticked;
    options.SaveMisc();
}

void VideoControl::chkHideWhenPaused_Click(bool ticked) {
    if (m_loading)
        return;
    clsOptions& options = clsOptions::Instance();
    options.Misc.VideoShowStillFrameWhenPaused = !ticked;
    options.SaveMisc();
    if (playing)
        return;
    // The pause step again, at once: the still picture goes or comes back.
    playing = true;
    m_noStart = true;
    PressCommand1Quietly();
    m_noStart = false;
}

void VideoControl::chkPreview_Click(bool ticked) {
    if (m_loading)
        return;
    clsOptions& options = clsOptions::Instance();
    options.Misc.VideoPreviewMode = ticked;
    options.SaveMisc();
    // A playing clip goes through the play step without a new play command
    // (only the window moves); a paused one through the pause step.
    playing = !playing;
    m_noStart = true;
    PressCommand1Quietly();
    m_noStart = false;
}

void VideoControl::FillBar(int columns) {
    m_barColumns = std::max(m_barColumns, columns);
    m_view.ShowBar(m_barColumns);
}

void VideoControl::Seek(int x) {
    const int width = m_view.BarWidth();
    currentpos = PositionBar::SeekPercent(x, width);
    m_barColumns = 0;
    VideoPlayer& player = Player();
    player.SetCurrentPosition(PositionBar::SeekPosition(player.Duration(), currentpos));
    FillBar(PositionBar::Clamp(x, width));
}

void VideoControl::Picture3_MouseDown(int x) {
    down = true;
    Seek(x);
}

void VideoControl::Picture3_MouseMove(int x) {
    if (down)
        Seek(PositionBar::Clamp(x, m_view.BarWidth()));
}

void VideoControl::Picture3_MouseUp() {
    down = false;
}

void VideoControl::Volume(int y) {
    y = VolumeBar::Clamp(y);
    m_view.ShowVolume(y);
    Player().SetVolume(VolumeBar::VolumeAt(y));
}

void VideoControl::voldisp_MouseDown(int y) {
    volchange = true;
    Volume(y);
}

void VideoControl::voldisp_MouseMove(int y) {
    if (volchange)
        Volume(y);
}

void VideoControl::voldisp_MouseUp() {
    volchange = false;
}

// ---------------------------------------------------------------- the play window

void VideoControl::Form_Activate() {
    PlayWindowView& play = Play();
    play.ShowTopMost(QRect(100, 100, 400, 141));
    if (FullScreenConditions()) {
        fullscreen = true;
        savedRect = play.Geometry();
        const QRect projector = m_surroundings.ProjectorRect();
        play.SetGeometry(projector);
        play.SetPlayerGeometry(QRect(QPoint(0, 0), projector.size()));
    } else {
        fullscreen = false;
        play.SetGeometry(QRect(m_surroundings.PrimaryScreen().topLeft(), play.Geometry().size()));
    }
}

void VideoControl::Form_Initialize() {
    PlayWindowView& play = Play();
    const QSize source = play.Player().SourceSize();
    if (source.height() <= 0 || source.width() <= 0)
        return;
    VideoAspectRatio = double(source.width()) / source.height();
    QRect r = play.Geometry();
    r.setSize(WindowSizeFor(source));
    play.SetGeometry(r);
    play.SetPlayerGeometry(QRect(QPoint(0, 0), r.size()));
}

// The corner window keeps the clip's shape whatever the operator drags it
// to, and never gets narrower than MinimumWidth; over the projector (or the
// whole primary screen) the player fills the window.
void VideoControl::Form_Resize() {
    if (!m_play || m_resizing)
        return;
    PlayWindowView& play = *m_play;
    QRect r = play.Geometry();
    if (fullscreen) {
        play.SetPlayerGeometry(QRect(QPoint(0, 0), r.size()));
        return;
    }
    const QSize source = play.Player().SourceSize();
    if (source.height() > 0 && source.width() > 0) {
        VideoAspectRatio = double(source.width()) / source.height();
        int width = std::max(r.width(), MinimumWidth);
        r.setSize(WindowSizeFor(QSize(width, HeightFor(width, VideoAspectRatio))));
        if (r != play.Geometry()) {
            m_resizing = true;
            play.SetGeometry(r);
            m_resizing = false;
        }
    }
    play.SetPlayerGeometry(QRect(QPoint(0, 0), r.size()));
    TellCover();
}

void VideoControl::MediaPlayer1_DblClick() {
    PlayWindowView& play = Play();
    if (fullscreen || clsOptions::Instance().Misc.VideoPreviewMode) {
        fullscreen = false;
        play.SetPointer(PlayWindowView::Pointer::Arrow);
        // Nothing saved yet (a corner window in preview mode): it stays.
        if (savedRect.isValid()) {
            play.SetGeometry(savedRect);
            play.SetPlayerGeometry(QRect(QPoint(0, 0), savedRect.size()));
        }
    } else {
        fullscreen = true;
        savedRect = play.Geometry();
        const QRect screen = m_surroundings.PrimaryScreen();
        play.SetGeometry(screen);
        play.SetPlayerGeometry(QRect(QPoint(0, 0), screen.size()));
    }
    TellCover();
}

void VideoControl::MediaPlayer1_MouseMove(QPoint pos) {
    const QSize player = Play().PlayerSize();
    cornerFlag = pos.x() > player.width() - CornerSize && pos.y() > player.height() - CornerSize;
    Play().SetPointer(cornerFlag ? PlayWindowView::Pointer::SizeCorner
                                 : PlayWindowView::Pointer::Arrow);
}

void VideoControl::MediaPlayer1_MouseDown(QPoint pos) {
    MediaPlayer1_MouseMove(pos);
    if (cornerFlag) {
        Play().StartResize();
        Play().SetPointer(PlayWindowView::Pointer::SizeCorner);
    } else {
        Play().StartMove();
    }
}

void VideoControl::MediaPlayer1_MouseUp() {
    cornerFlag = false;
    if (m_play)
        m_play->SetPointer(PlayWindowView::Pointer::Arrow);
}

void VideoControl::MediaPlayer1_PlayStateChange() {
    if (!m_play || !m_play->Player().Stopped() || !playing)
        return;
    if (clsOptions::Instance().Misc.LoopVideoPlayback) {
        m_barColumns = 0;
        m_view.ShowBar(0);
        playing = false;
    }
    PressCommand1Quietly();
}

// The player's own window has gone with it; the play window's black goes
// too, so that the projector shows what the console shows. The clip is let
// go: Play stays off until another is opened.
void VideoControl::MediaPlayer1_Failed(const QString& reason) {
    playing = false;
    if (m_play) {
        m_play->SetTimerOn(false);
        m_play->Hide();
    }
    TellCover();
    m_view.SetCommand1Caption(PlayGlyph);
    m_view.EnablePlay(false);
    m_view.EnableBar(false);
    m_view.EnableBackForward(false);
    m_view.ShowBar(m_barColumns = 0);
    m_view.SetCaption(QStringLiteral("Playing:"));
    m_view.SetLabel1(QStringLiteral("No file loaded"));
    m_view.SetLabel2(QStringLiteral("0:00:00 - 0:00:00"));
    Services::prompter().MsgBox(QStringLiteral("The clip could not be played: ") + reason,
                                vbExclamation, QStringLiteral("Video play error!"));
}

void VideoControl::Timer1_Timer() {
    if (!m_play)
        return;
    VideoPlayer& player = m_play->Player();
    FillBar(
        PositionBar::FilledColumns(player.CurrentPosition(), player.Duration(), m_view.BarWidth()));
    const ClipTime position = ClipTime::SplitTime(ClipTime::WholeSeconds(player.CurrentPosition()));
    m_view.SetLabel2(ClipTime::PlayingLine(position, Clip));
}

void VideoControl::PlayWindowUnloaded() {
    m_play = nullptr;
    TellCover();
}
