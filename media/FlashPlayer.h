#pragma once

#include <QProcess>
#include <QString>
#include <QWidget>

// The Flash window's player. Movies play in canticorama-flash, a companion
// program beside this one that carries the web engine and Ruffle, started
// when the first movie is set and ended with the player. Its window lies over
// this widget's place on the screen; this widget stays black beneath it.
// Loop, Movie and Playing are those of the Flash control; Rewind goes back
// to the first frame. A movie the companion cannot play is reported through
// Failed with a message naming the file.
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
    // Where the companion program is looked for.
    static QString Program();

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
    void ReadReports();
    void Report(const QString& line);
    void Stopped();
    void Fail(const QString& reason);

    QProcess* m_process = nullptr;
    QByteArray m_pending;
    bool m_loop = false;
    bool m_playing = false;
    bool m_shown = false;
    bool m_ready = false;
    bool m_failed = false;
    bool m_placedBeforeShown = false;
    QString m_movie;
};
