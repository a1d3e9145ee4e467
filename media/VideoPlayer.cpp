#include "media/VideoPlayer.h"

#include "media/QtVideoPlayer.h"

namespace {
VideoPlayer::Maker& InstalledMaker() {
    static VideoPlayer::Maker maker;
    return maker;
}
} // namespace

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetPlayStateHandler(std::function<void()> handler) {
    m_onPlayState = std::move(handler);
}

void VideoPlayer::PlayStateChanged() {
    if (m_onPlayState)
        m_onPlayState();
}

std::unique_ptr<VideoPlayer> VideoPlayer::Make(QWidget* parent) {
    if (const Maker& maker = InstalledMaker())
        return maker(parent);
    return std::make_unique<QtVideoPlayer>(parent);
}

void VideoPlayer::SetMaker(Maker maker) {
    InstalledMaker() = std::move(maker);
}
