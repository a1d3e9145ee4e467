#pragma once

#include "console/MacroActions.h"

#include <functional>
#include <utility>

class ConsoleActivity;
class ConsoleHandlers;
class ConsolePictures;
class ConsoleSongList;
class ConsoleView;
class EngineSource;
class PartBoxScrolling;
class ProjectorLaunching;
class SoundCommands;
struct WindowLinksSet;

// Macro playback on the live console: each event presses the console's own
// buttons and boxes, and opens the other windows through their links.
class ConsoleMacroActions : public MacroActions {
public:
    // What playback presses and reads of the console. macroError stops the
    // macro with the error of an event that failed (the player's own,
    // which is made after this).
    struct Console {
        ConsoleView& View;
        const WindowLinksSet& Links;
        EngineSource& Engines;
        ConsoleHandlers& Handlers;
        PartBoxScrolling& Parts;
        ProjectorLaunching& Launching;
        const ConsoleSongList& SongList;
        const ConsoleActivity& Activity;
        ConsolePictures& Pictures;
        SoundCommands& Sounds;
        std::function<void(int number, const QString& description)> MacroError;
    };
    explicit ConsoleMacroActions(Console console) : m_console(std::move(console)) {}

    std::optional<QString> ChooseMacroFile() override;
    void EnableEditCurrentSong(bool enable) override;
    void ProjectorOnPrimary(bool primary) override;
    void ShowStatus(const QString& text, int ms) override;
    void AfterPlayback() override;
    void PressEscape() override;

    void ProjectPart(SongParts::Row row, const QString& label) override;
    void ShowLogo() override;
    void ShowPicture(const QString& path) override;
    void ClearAll() override;
    void ClearWords() override;
    bool OpenQueueItem(int n) override;
    bool OpenListSong(const QString& recordId) override;
    void Freeze() override;
    void PreviousFull() override;
    void PreviousSub() override;
    void NextFull() override;
    void NextSub() override;
    void ProjectBibleVerse(const QString& text) override;
    void LoadVerseDisplaySettings(const QString& path) override;
    void ProjectSpontaneous(const QString& text) override;
    void ToggleProjectorWindow() override;
    bool LaunchPrimary(const QString& path) override;
    void LaunchPresentationOnProjector(const QString& path) override;
    void LaunchOtherOnProjector(const QString& path) override;
    void ClickPlayOrder(int n) override;
    void PlaySound(const QString& path) override;
    void StopSound() override;
    void ShowMessage(const QString& seconds, const QString& text) override;
    void RemoveMessage() override;
    void OpenVideo(const QString& path) override;
    void PlayPauseVideo() override;
    void CloseVideo() override;

private:
    // Mode 1 (a passage) or 4 (spontaneous text) of the verse window.
    void ProjectVerseText(int mode, const QString& text);
    Console m_console;
};
