#include "media/FlashPlayer.h"

FlashPlayer::FlashPlayer(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

QString FlashPlayer::CannotPlay() {
    return QStringLiteral("Flash movies cannot be played on this system.");
}

QString FlashPlayer::SetMovie(const QString& path) {
    Q_UNUSED(path);
    m_movie.clear();
    return CannotPlay();
}

// Nothing is loaded that could play.
void FlashPlayer::SetPlaying(bool playing) {
    m_playing = playing && !m_movie.isEmpty();
}
