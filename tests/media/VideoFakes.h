/*
 * Lets the video code run with no real window, player or projector, and keeps what it did in
 * public fields that a test can set and read. The control view builds a play window on request,
 * and that window owns the player, so a clip's settings pass from view to window to player by
 * copy. Calls go back the other way through the view's control pointer: a new window size ends in
 * Form_Resize, an unload in Form_Unload. The surroundings stand apart and answer from their own
 * fields.
 */
#pragma once

// Stand-ins for the video windows' surroundings: a player that plays
// nothing but counts what it is asked, a play window and a panel that record
// what is shown, and surroundings with a projector where a test puts it.
#include "media/PlayWindowView.h"
#include "media/VideoControl.h"
#include "media/VideoControlView.h"
#include "media/VideoPlayer.h"
#include "media/VideoSurroundings.h"

#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <memory>

// What the fake player will claim about its file. Each holder has its own copy, so changing the
// view's clip reaches only a play window loaded afterwards.
struct FakeClip {
    double duration = 4.0;
    QSize size{320, 240};
    bool canSeek = true;
    QString refusal;         // non-empty: the player refuses the file
    bool soundOutput = true; // the machine has one
};

// No time passes in here: the position moves only when a call moves it, and a clip ends only when
// End() is called.
class FakeVideoPlayer : public VideoPlayer {
public:
    explicit FakeVideoPlayer(FakeClip clip) : m_clip(std::move(clip)) {}
    enum class State { Stopped, Playing, Paused };

    // An empty answer means the file was taken. A refused file still leaves its name in fileName,
    // but loaded stays false, so duration, size and seeking read as for no file.
    QString SetFileName(const QString& path) override {
        fileName = path;
        loaded = m_clip.refusal.isEmpty();
        return m_clip.refusal;
    }
    QString FileName() const override { return fileName; }
    double Duration() const override { return loaded ? m_clip.duration : 0; }
    QSize SourceSize() const override { return loaded ? m_clip.size : QSize(); }
    bool CanSeek() const override { return loaded && m_clip.canSeek; }
    bool SoundOutput() const override { return m_clip.soundOutput; }
    void Play() override {
        ++plays;
        // Playing from the end starts over: with a clip of 4 seconds, position 4.0 goes back to 0
        // while 3.9 is kept.
        if (position >= m_clip.duration)
            position = 0;
        state = State::Playing;
    }
    void Pause() override {
        ++pauses;
        state = State::Paused;
    }
    void Stop() override {
        ++stops;
        state = State::Stopped;
    }
    void Back() override { position = 0; }
    void Forward() override { position = m_clip.duration; }
    double CurrentPosition() const override { return position; }
    void SetCurrentPosition(double seconds) override { position = seconds; }
    void SetVolume(qint32 v) override { volume = v; }
    bool Stopped() const override { return state == State::Stopped; }
    QWidget* Display() override { return nullptr; }
    void WindowPlaced(const QRect& window) override { windowPlaced = window; }
    void Conceal() override { ++conceals; }

    // The clip ran out: the player says so as the real one does.
    void End() {
        // Position and state are set before the news goes out, so whoever answers it reads a
        // finished clip. stops is left alone, as nobody asked for this stop.
        position = m_clip.duration;
        state = State::Stopped;
        PlayStateChanged();
    }

    QString fileName;
    QRect windowPlaced;
    bool loaded = false;
    int plays = 0, pauses = 0, stops = 0, conceals = 0;
    double position = 0;
    qint32 volume = 1; // not set yet
    State state = State::Stopped;

private:
    FakeClip m_clip;
};

class FakePlayWindow : public PlayWindowView {
public:
    FakePlayWindow(FakeClip clip, std::function<void()> resized)
        : player(std::move(clip)), m_resized(std::move(resized)) {}
    VideoPlayer& Player() override { return player; }
    QRect Geometry() const override { return geometry; }
    // As the window does: a new size is told back, while no placing is held.
    void SetGeometry(const QRect& rect) override {
        // While placing is held the rectangle is only remembered: no placement is counted and no
        // resize told.
        if (holding) {
            geometry = rect;
            return;
        }
        // Compared before geometry is overwritten, or no change of size would ever be seen.
        const bool sized = rect.size() != geometry.size();
        geometry = rect;
        ++placements;
        if (sized && m_resized)
            m_resized();
    }
    void ShowTopMost(const QRect& rect) override {
        SetGeometry(rect);
        visible = true;
        ++topMostShows;
    }
    // Keeps the size from before the hold, and parks the current count in placementsHeld until
    // PlaceHeld() turns it into a difference.
    void HoldPlacing() override {
        holding = true;
        m_sizeHeld = geometry.size();
        placementsHeld = placements;
    }
    // Needs HoldPlacing() first. The old size is put back so that SetGeometry() compares it with
    // the final one: from 620 x 494, two held changes ending at 800 x 600 give one placement and
    // one resize call. If placements stood at 5, placementsHeld becomes 6 - 5 = 1, plus whatever
    // the resize call itself places.
    void PlaceHeld() override {
        holding = false;
        const QRect rect = geometry;
        geometry.setSize(m_sizeHeld);
        SetGeometry(rect);
        placementsHeld = placements - placementsHeld;
    }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    bool IsVisible() const override { return visible; }
    void SetPlayerGeometry(const QRect& rect) override { playerRect = rect; }
    QSize PlayerSize() const override { return playerRect.size(); }
    void SetTimerOn(bool on) override { timerOn = on; }
    void SetPointer(Pointer p) override { pointer = p; }
    void StartMove() override { ++moves; }
    void StartResize() override { ++resizes; }

    FakeVideoPlayer player;
    QRect geometry{200, 200, 620, 494};
    QRect playerRect;
    bool visible = false;
    bool timerOn = false;
    int topMostShows = 0, moves = 0, resizes = 0;
    // Placements that reached the window system; those of the last held
    // placing once it ends.
    int placements = 0, placementsHeld = 0;
    bool holding = false;
    Pointer pointer = Pointer::Arrow;

private:
    std::function<void()> m_resized;
    QSize m_sizeHeld;
};

class FakeSurroundings : public VideoSurroundings {
public:
    bool ProjectorReady() const override { return ready; }
    int ProjectorMonitorNumber() const override { return monitor; }
    QRect ProjectorRect() const override { return projector; }
    QRect PrimaryScreen() const override { return primary; }
    void MacroRecord(const QString& event) override { events << event; }
    bool SlideshowMode() const override { return slideshow; }
    bool MacroPlaying() const override { return macroPlaying; }
    // Any window other than the console is answered with mouseOnlyVisible.
    bool IsVisible(Window w) const override {
        return w == Window::Console ? consoleVisible : mouseOnlyVisible;
    }
    void Focus(Window w) override { focused << w; }
    // Keeps a bare pointer to the cover, without owning it. Telling that it is no longer over
    // clears the pointer whichever cover is passed, and both kinds of news are counted.
    void OverProjector(LiveCover& c, bool over) override {
        cover = over ? &c : nullptr;
        ++coverNews;
    }

    bool ready = true;
    int monitor = 2;
    QRect projector{1280, 0, 1920, 1080};
    QRect primary{0, 0, 1280, 800};
    bool slideshow = false, macroPlaying = false;
    bool consoleVisible = true, mouseOnlyVisible = false;
    QStringList events;
    QList<Window> focused;
    // What the owner of what is live was last told lies over the projector.
    LiveCover* cover = nullptr;
    int coverNews = 0;
};

// The panel: what its labels, buttons and bar show.
class FakeControlView : public VideoControlView {
public:
    explicit FakeControlView(FakeClip clip = {}) : clip(std::move(clip)) {}
    void SetCaption(const QString& c) override { caption = c; }
    void SetLabel1(const QString& t) override { label1 = t; }
    void SetLabel2(const QString& t) override { label2 = t; }
    void SetCommand1Caption(const QString& c) override { command1 = c; }
    void EnablePlay(bool e) override { playEnabled = e; }
    void EnableBar(bool e) override { barEnabled = e; }
    void EnableBackForward(bool e) override { backForwardEnabled = e; }
    void SetChecks(bool l, bool h, bool p) override {
        loop = l;
        hide = h;
        preview = p;
    }
    void ShowBar(int columns) override { barShown = columns; }
    int BarWidth() const override { return 269; }
    void ShowVolume(int y) override { volumeY = y; }
    QRect PanelGeometry() const override { return panel; }
    void MovePanel(const QPoint& topLeft) override { panel.moveTopLeft(topLeft); }
    void FocusPanel() override { ++focuses; }
    // Counts the request, then hands it on to the control if one is set.
    void Unload() override {
        ++unloads;
        if (control)
            control->Form_Unload();
    }
    // Builds the window on the first call and gives the same one until it is unloaded, so
    // playLoads counts windows built and not calls. The callback looks at control when it runs, so
    // control may be set after loading.
    PlayWindowView& LoadPlayWindow() override {
        if (!play) {
            play = std::make_unique<FakePlayWindow>(clip, [this] {
                if (control)
                    control->Form_Resize();
            });
            ++playLoads;
        }
        return *play;
    }
    // The player dies with its window, so a copy is kept in lastPlayer for its counts to be read
    // afterwards. References from LoadPlayWindow() are no longer valid after this. With no window
    // loaded, only playUnloads changes.
    void UnloadPlayWindow() override {
        if (play)
            lastPlayer = std::make_unique<FakeVideoPlayer>(play->player);
        play.reset();
        ++playUnloads;
    }
    void DoEvents() override {}

    FakeClip clip;
    // Not owned; while it is null, resizes and unloads go no further than this view.
    VideoControl* control = nullptr;
    std::unique_ptr<FakePlayWindow> play;
    std::unique_ptr<FakeVideoPlayer> lastPlayer;
    QString caption, label1 = QStringLiteral("No file loaded"),
                     label2 = QStringLiteral("0:00:00 - 0:00:00"), command1 = QStringLiteral("4");
    bool playEnabled = false, barEnabled = false, backForwardEnabled = false;
    bool loop = false, hide = false, preview = false;
    // The panel's window, centred on the primary screen.
    QRect panel{500, 318, 281, 165};
    // barShown and volumeY stay at -1 until first set, which tells a shown 0 from nothing shown.
    int barShown = -1, volumeY = -1, focuses = 0, unloads = 0, playLoads = 0, playUnloads = 0;
};
