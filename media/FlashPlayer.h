#pragma once

#include <QString>
#include <QWidget>

// The Flash window's player. No player for Shockwave/Flash movies exists on
// this system, so this one keeps Loop and Playing as they are set and
// refuses every Movie with the reason, which the window reports.
class FlashPlayer : public QWidget {
    Q_OBJECT
public:
    explicit FlashPlayer(QWidget* parent = nullptr);

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    QString Movie() const { return m_movie; }
    // Empty when the movie plays, else why not (always, here).
    QString SetMovie(const QString& path);
    bool Playing() const { return m_playing; }
    void SetPlaying(bool playing);

    static QString CannotPlay();

private:
    bool m_loop = false;
    bool m_playing = false;
    QString m_movie;
};
