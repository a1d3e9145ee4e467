#pragma once

#include "console/SongParts.h"

#include <QString>
#include <optional>

// What macro playback does to the console and the windows around it, one
// call for each kind of event, and the steps around a playback. The console
// gives the program's own (ConsoleMacroActions); tests give a recording one.
class MacroActions {
public:
    virtual ~MacroActions() = default;

    // ------------------------------------------------ around a playback
    // The macro file to play; nothing when the operator cancels.
    virtual std::optional<QString> ChooseMacroFile() = 0;
    virtual void EnableEditCurrentSong(bool enable) = 0;
    // The projector window onto the primary monitor for the playback, and
    // back onto the configured one afterwards.
    virtual void ProjectorOnPrimary(bool primary) = 0;
    virtual void ShowStatus(const QString& text, int ms) = 0;
    // The steps after a playback: the console activated again when that was
    // held off, the video window closed.
    virtual void AfterPlayback() = 0;
    // The console's Escape key.
    virtual void PressEscape() = 0;

    // ------------------------------------------------ the events
    // Projects each box of the row whose label is label.
    virtual void ProjectPart(SongParts::Row row, const QString& label) = 0;
    virtual void ShowLogo() = 0;
    virtual void ShowPicture(const QString& path) = 0;
    virtual void ClearAll() = 0;
    virtual void ClearWords() = 0;
    // False when the queue has no item n (1-based) or it cannot be opened.
    virtual bool OpenQueueItem(int n) = 0;
    // False when the song list holds no song of that record ID or it cannot
    // be opened.
    virtual bool OpenListSong(const QString& recordId) = 0;
    virtual void Freeze() = 0;
    virtual void PreviousFull() = 0;
    virtual void PreviousSub() = 0;
    virtual void NextFull() = 0;
    virtual void NextSub() = 0;
    // Texts in lines (the one-line marks already turned back).
    virtual void ProjectBibleVerse(const QString& text) = 0;
    virtual void LoadVerseDisplaySettings(const QString& path) = 0;
    virtual void ProjectSpontaneous(const QString& text) = 0;
    virtual void ToggleProjectorWindow() = 0;
    // Opens a file on the primary monitor: false when it could not start.
    virtual bool LaunchPrimary(const QString& path) = 0;
    virtual void LaunchPresentationOnProjector(const QString& path) = 0;
    virtual void LaunchOtherOnProjector(const QString& path) = 0;
    virtual void ClickPlayOrder(int n) = 0;
    virtual void PlaySound(const QString& path) = 0;
    virtual void StopSound() = 0;
    virtual void ShowMessage(const QString& seconds, const QString& text) = 0;
    virtual void RemoveMessage() = 0;
    virtual void OpenVideo(const QString& path) = 0;
    virtual void PlayPauseVideo() = 0;
    virtual void CloseVideo() = 0;
};
