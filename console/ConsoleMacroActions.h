#pragma once

#include "console/MacroActions.h"

class LiveConsole;

// Macro playback on the live console: each event presses the console's own
// buttons and boxes, and opens the other windows through their links.
class ConsoleMacroActions : public MacroActions {
public:
    explicit ConsoleMacroActions(LiveConsole& console) : m_console(console) {}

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
    LiveConsole& m_console;
};
