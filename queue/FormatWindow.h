#pragma once

#include "platform/PrintSetupDialog.h"
#include "queue/FormatRows.h"
#include "queue/FormatSong.h"

#include <QString>

class FormatView;
class MacroPlayState;

// The format window's steps without its window: the set-up for a print or a
// copy of one song, the format list's buttons, loading and saving the song's
// format, the preview, the print and the copy and the settings of the "More
// options" frame. No use of a song is recorded while the live console plays
// a macro (playing).
class FormatWindow {
public:
    FormatWindow(FormatView& view, const MacroPlayState& playing)
        : m_view(view), m_playing(playing) {}
    FormatWindow(const FormatWindow&) = delete;
    FormatWindow& operator=(const FormatWindow&) = delete;

    // Opens the song and sets the window up; false (with a message) when
    // neither the song file nor the working copy holds the song.
    bool Setup(const QString& songFile, qint32 recordId, bool print, bool fromSongEditor);
    // The song file let go (Done, or before a compact).
    void Close() { Song.Close(); }

    // --- state
    FormatSong Song;
    // The play order the window shows: the song's, "Not defined" when it
    // has none; each line ended by CR LF.
    QString PlayOrderText();
    FormatRows Rows;
    // The song editor opened the window ("frmAddEdit" is the calling form).
    bool FromSongEditor = false;
    // Set up for a print, else for a copy.
    bool ForPrint = true;
    PrintSetupDialog CommonDialog1;
    // The owner of the print and font dialogs.
    QWidget* DialogParent = nullptr;

    // --- the lists
    void ComponentListClicked();
    void ComponentDoubleClicked() { Add(); }
    void RowClicked(int row);
    void RowDoubleClicked();
    void RowTicked(int row, bool ticked);
    void Add();
    void Insert();
    void Remove();
    void Up();
    void Down();

    // --- the song's format
    void LoadDefault();
    void SaveDefault();
    void BuildFormatPreview();

    // --- the action and the "More options" frame
    void CopyOrPrint();
    void SetSpacing(int spacing);
    void SetCentred(bool centred);
    // The font dialog; the settings take the font chosen.
    void ChoosePrinterFont(QWidget* parent);

    // The spacing the preview is rendered at: the setting, within 1 to 3.
    static int Spacing();

private:
    void PreviewPart(const QString& label);
    void ShowRowsAndButtons();

    FormatView& m_view;
    const MacroPlayState& m_playing;
};
