/*
 * Holds the handlers a player reports through and the choice of player that Make builds. Derived
 * players call the protected notifiers, which do nothing while no handler is set.
 */
#include "media/VideoPlayer.h"

#include "media/CompanionVideoPlayer.h"

namespace {
VideoPlayer::Maker& InstalledMaker() {
    // Built on first use, so it is ready however early SetMaker runs.
    static VideoPlayer::Maker maker;
    return maker;
}
} // namespace

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetPlayStateHandler(std::function<void()> handler) {
    m_onPlayState = std::move(handler);
}

void VideoPlayer::SetFailureHandler(std::function<void(const QString&)> handler) {
    m_onFailure = std::move(handler);
}

void VideoPlayer::SetOpenedHandler(std::function<void(const QString&)> handler) {
    m_onOpened = std::move(handler);
}

// Runs a copy, so the function outlives a player its own handler destroys.
void VideoPlayer::Opened(const QString& refusal) {
    // The handler may let go of the player: it is called last.
    if (auto handler = m_onOpened)
        handler(refusal);
}

void VideoPlayer::PlayerFailed(const QString& reason) {
    if (m_onFailure)
        m_onFailure(reason);
}

void VideoPlayer::PlayStateChanged() {
    if (m_onPlayState)
        m_onPlayState();
}

std::unique_ptr<VideoPlayer> VideoPlayer::Make(QWidget* parent) {
    // An empty maker tests false.
    if (const Maker& maker = InstalledMaker())
        return maker(parent);
    return std::make_unique<CompanionVideoPlayer>(parent);
}

void VideoPlayer::SetMaker(Maker maker) {
    InstalledMaker() = std::move(maker);
}
