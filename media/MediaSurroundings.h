#pragma once

#include "media/VideoSurroundings.h"

class MacroPlayState;
class MediaConsoleLink;

// The video windows' surroundings in the program: the projector engine and
// its window, the primary screen, the console through its link and its
// macro-playing state, the slideshow control window by name.
class MediaSurroundings : public VideoSurroundings {
public:
    MediaSurroundings(MediaConsoleLink& console, const MacroPlayState& playing)
        : m_console(console), m_playing(playing) {}

    bool ProjectorReady() const override;
    int ProjectorMonitorNumber() const override;
    QRect ProjectorRect() const override;
    QRect PrimaryScreen() const override;
    void MacroRecord(const QString& event) override;
    bool SlideshowMode() const override;
    bool MacroPlaying() const override;
    bool IsVisible(Window window) const override;
    void Focus(Window window) override;
    bool ConsoleKey(int qtKey, Qt::KeyboardModifiers modifiers) override;
    void OverProjector(LiveCover& cover, bool over) override;

private:
    MediaConsoleLink& m_console;
    const MacroPlayState& m_playing;
};
