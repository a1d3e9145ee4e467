#pragma once

#include "platform/CompanionProcess.h"

#include <QString>
#include <QWidget>

// The Flash window's player. Movies play in canticorama-flash, a companion
// program beside this one that carries the web engine and Ruffle, started
// when the first movie is set and ended with the player, watched as every
// companion is (CompanionProcess): nothing waits on it, neither its start nor
// its end, and one that hangs or ends is ended with its window. Its window
// lies over this widget's place on the screen; this widget stays black
// beneath it. Loop, Movie and Playing are those of the Flash control; Rewind
// goes back to the first frame. A movie the companion cannot play is reported
// through Failed with a message naming the file. The companion's reports (a
// key, a failure, the first frame) come as steps of their own
// (HeldInput::PostStep), after any wait or open box.
class FlashPlayer : public QWidget {
    Q_OBJECT
public:
    explicit FlashPlayer(QWidget* parent = nullptr);
    ~FlashPlayer() override;

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    QString Movie() const { return m_movie; }
    // Empty when the movie is on its way, else why it cannot play.
    QString SetMovie(const QString& path);
    bool Playing() const { return m_playing; }
    void SetPlaying(bool playing);
    void Rewind();
    // The movie's first frame has been on the screen.
    bool FrameShown() const { return m_shown; }
    // The companion's web engine and Ruffle came up.
    bool EngineStarted() const { return m_ready; }
    // Has the companion save what its window shows as a PNG file; Grabbed
    // follows.
    void Grab(const QString& path);
    // Lays the companion's window over this widget again (after a move).
    void Place();
    // Whether the companion's window is placed while this widget is not yet
    // shown: its window keeps off the screens until the movie's first frame
    // is drawn, and the window holding this widget shows then.
    void SetPlacedBeforeShown(bool placed);

    static QString CannotPlay(const QString& path, const QString& reason);
    // Where the companion program is looked for; tests put a stand-in there.
    static QString Program();
    static void SetProgram(const QString& path);
    // How long the companion may leave a ping unanswered once it is up: ten
    // seconds; tests give it less.
    static int HangMs();
    static void SetHangMs(int ms);
    // The companion's process id while it runs.
    qint64 CompanionId() const { return m_companion.ProcessId(); }

signals:
    void Shown();
    void Ended();
    void Failed(const QString& message);
    void Grabbed(const QString& path);
    // A key pressed while the companion's window had the keyboard.
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Start();
    void Send(const QString& line);
    bool Take(const QString& line);
    void Report(const QString& line);
    void Fail(const QString& reason);

    CompanionProcess m_companion;
    bool m_loop = false;
    bool m_playing = false;
    bool m_shown = false;
    bool m_ready = false;
    bool m_failed = false;
    bool m_placedBeforeShown = false;
    QString m_movie;
};
