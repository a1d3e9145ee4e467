#include "platform/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() {
    delete m_player.data();
}

void SoundPlayer::SetErrorHandler(std::function<void(const QString&)> handler) {
    m_onError = std::move(handler);
}

void SoundPlayer::ReportError(const QString& text) const {
    if (m_onError)
        m_onError(text);
}

void SoundPlayer::CloseAll() {
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
}

// A machine without any audio output would otherwise "play" in silence and
// the operator would wait for a sound that never comes.
void SoundPlayer::Play(const QString& path) {
    CloseAll();
    if (!HasAudioOutput()) {
        ReportError(QStringLiteral("No audio output device is available to play the file."));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        ReportError(QStringLiteral("The specified file cannot be found: ") + path);
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(QCoreApplication::instance());
        m_output = new QAudioOutput(m_player);
        m_player->setAudioOutput(m_output);
        QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player,
                         [this](QMediaPlayer::Error, const QString& text) { ReportError(text); });
    }
    m_output->setDevice(QMediaDevices::defaultAudioOutput());
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

bool SoundPlayer::Playing() const {
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

bool SoundPlayer::HasAudioOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}
