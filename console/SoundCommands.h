#pragma once

#include <QString>
#include <QStringList>

class ConsoleView;
class MacroRecorder;
class SoundPlayer;

// The console's sound clips: a clip of the program's "Sound clips" folder,
// any other sound file chosen in the file dialog, or a file a queue item or
// a macro names, played one at a time; "Stop playback" ends it. A clip that
// cannot be played says so once, with the player's text.
class SoundCommands {
public:
    SoundCommands(ConsoleView& view, MacroRecorder& recorder, SoundPlayer& player);
    ~SoundCommands();
    SoundCommands(const SoundCommands&) = delete;
    SoundCommands& operator=(const SoundCommands&) = delete;

    // The captions of the clip entries, the same in both sound menus: the
    // file names of the clips folder, or the one entry "None found".
    QStringList Clips;
    // Takes the file names of the clips folder, as the menus show them.
    void SetClips(const QStringList& fileNames);

    // Stops what plays and starts the file.
    void PlaySound(const QString& PassedFilename);
    // The clip entry with the index, of either menu.
    void mnuWavs_Click(int Index);
    // "Other...": a sound file chosen in the file dialog.
    void mnuPlaySoundOther_Click();
    // "Stop playback".
    void mnuStopPlayback_Click();
    // The console goes: nothing plays on.
    void CloseAll();

    static QString UnknownErrorText() { return QStringLiteral("An unknown MCI error occurred."); }

private:
    void ShowError(const QString& text);

    ConsoleView& m_view;
    MacroRecorder& m_recorder;
    SoundPlayer& m_player;
    // The clip being played already said why it could not play.
    bool m_errorShown = false;
};
