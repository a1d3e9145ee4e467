/*
 * Plays one sound file at a time for the console, holds the captions of the clip menus and turns
 * the player's errors into a message box. Both menu handlers that start a sound find a path, hand
 * it to the macro recorder and end in PlaySound. The player calls back into this object through
 * the error handler set in the constructor, so the destructor has to take that handler away again.
 */
#include "console/SoundCommands.h"

#include "console/ConsoleView.h"
#include "console/MacroRecorder.h"
#include "platform/FileDialogRequest.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"
#include "settings/clsOptions.h"

#include <QDir>
#include <QFileInfo>

SoundCommands::SoundCommands(ConsoleView& view, MacroRecorder& recorder, SoundPlayer& player)
    : m_view(view), m_recorder(recorder), m_player(player) {
    // No folder has been read yet, so the list starts as the one placeholder entry.
    SetClips({});
    m_player.SetErrorHandler([this](const QString& text) { ShowError(text); });
}

SoundCommands::~SoundCommands() {
    // Closing comes first, so an error it raises still has its handler; then the lambda that holds
    // this object is dropped.
    m_player.CloseAll();
    m_player.SetErrorHandler(nullptr);
}

void SoundCommands::SetClips(const QStringList& fileNames) {
    Clips = fileNames.isEmpty() ? QStringList{QStringLiteral("None found")} : fileNames;
}

// The player may report more than one error for one file (it failed to
// open it, then to play it): the operator hears of it once.
void SoundCommands::ShowError(const QString& text) {
    if (m_errorShown)
        return;
    m_errorShown = true;
    Services::prompter().MsgBox(text.isEmpty() ? UnknownErrorText() : text, vbOKOnly);
}

void SoundCommands::PlaySound(const QString& PassedFilename) {
    // Closing comes before the flag is cleared, so an error about the old file does not use up the
    // one message of the new file.
    m_player.CloseAll();
    m_errorShown = false;
    m_player.Play(PassedFilename);
}

void SoundCommands::mnuWavs_Click(int Index) {
    if (Index < 0 || Index >= Clips.size())
        return;
    const QString caption = Clips[Index];
    if (caption.compare(QStringLiteral("None found"), Qt::CaseInsensitive) == 0)
        return;
    const QString path = ProgramFolder::File(QStringLiteral("Sound clips/") + caption);
    m_recorder.MacroRecord(QStringLiteral("Sound"), path);
    PlaySound(path);
}

void SoundCommands::mnuPlaySoundOther_Click() {
    clsOptions& options = clsOptions::Instance();
    FileDialogRequest request;
    request.Owner = m_view.DialogOwner();
    request.Title = QStringLiteral("Select sound file to play");
    request.NameFilters = {
        QStringLiteral("All supported formats (*.wav, *.mp3, *.mid, *.asf, *.wma) "
                       "(*.mp3 *.wav *.mid *.asf *.wma)"),
        QStringLiteral("Wav files (*.wav)"),
        QStringLiteral("MP3 files (*.mp3)"),
        QStringLiteral("MIDI files (*.mid)"),
        QStringLiteral("ASF files (*.asf)"),
        QStringLiteral("WMA files (*.wma)")};
    request.Folder = options.Misc.AudioDirectory;
    Services::pacer().DoEvents();
    const std::optional<QString> chosen = Services::prompter().FileDialog(request);
    // Cancel, an empty name, a folder and a file that is gone all end here, before anything is
    // recorded or stored.
    if (!chosen || chosen->isEmpty() || !QFileInfo(*chosen).isFile())
        return;
    m_recorder.MacroRecord(QStringLiteral("Sound"), *chosen);
    options.Misc.AudioDirectory = QFileInfo(*chosen).absolutePath() + QLatin1Char('/');
    options.SaveMisc();
    PlaySound(*chosen);
}

void SoundCommands::mnuStopPlayback_Click() {
    m_recorder.MacroRecord(QStringLiteral("Stop sound"), QString());
    m_player.CloseAll();
}

void SoundCommands::CloseAll() {
    m_player.CloseAll();
}
