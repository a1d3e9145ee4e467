#pragma once

#include "console/ConsoleQueueList.h"
#include "console/SongParts.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class ConsoleSong;
class QWidget;

// What the live console's window shows of its controller: the part boxes and
// their labels, the buttons' states, captions and colours, the lists and
// their selection, the menus that follow the current song, and the timers
// that blink them. LiveConsole runs its steps against this; the window
// implements it over its form, and tests put a fake in.
class ConsoleView {
public:
    enum class Button {
        NextFull,
        PrevFull,
        NextSub,
        PrevSub,
        NextQue,
        PrevQue,
        Clear,
        ClearWords,
        Freeze,
        ProjWindowToggle,
        Done,
    };
    enum class Timer { FlashNextSong, NextSub, FlashSlow, CCLI };
    // Menu entries whose enabled state the steps set.
    enum class Menu { EditCurrentSong, Search, Stats, CloseQue };
    // The mode ticks of the menus, and the tick of the projector control
    // window, which the flash-freeze mode keeps open.
    enum class Mode {
        RS232Freeze,
        DisableTransitions,
        Slideshow,
        PlayMacro,
        PlayInPrimary,
        RecordMacro,
        ProjectorControl
    };

    virtual ~ConsoleView() = default;

    // ---- buttons
    virtual void SetEnabled(Button button, bool enabled) = 0;
    virtual bool Enabled(Button button) const = 0;
    virtual void SetCaption(Button button, const QString& caption) = 0;
    virtual QString Caption(Button button) const = 0;
    // ">" back in its own caption and colour, without the blink of a page
    // left to show or the "Next queue" cue.
    virtual void RestoreNextPageLook() = 0;
    virtual void SetNextPageColor(const QColor& color) = 0;
    // The "Next queue" label over an empty ">>", or hidden with ">>"
    // captioned again.
    virtual void ShowNextSongCue(bool shown) = 0;
    virtual bool NextSongCueShown() const = 0;

    // ---- part boxes
    // Box i (0 to 2) of a row shows that label and text (CR LF line ends).
    virtual void ShowPartBox(SongParts::Row row, int i, const SongParts::Box& box) = 0;
    // The row's scroll bar, without running its change.
    virtual void SetScroll(SongParts::Row row, int value, int maximum) = 0;
    virtual void ResetTextBoxColors() = 0;
    virtual void ResetLabelColors() = 0;
    // Both colours of one row's boxes and labels.
    virtual void ResetRowColors(SongParts::Row row) = 0;
    // The text cursor of a box loses its selection.
    virtual void DeselectPartBox(SongParts::Row row, int i) = 0;
    virtual void FocusPartBox(SongParts::Row row, int i) = 0;

    // ---- song list and type-ahead box
    virtual void ShowSongTitles(const QStringList& titles) = 0;
    virtual int SongListCount() const = 0;
    // The selected row of the song list, -1 for none.
    virtual int SelectedSongRow() const = 0;
    // Makes row the song list's current and only selected entry.
    virtual void SelectSongRow(int row) = 0;
    virtual void ShowCategories(const QStringList& entries) = 0;
    virtual int CategoryIndex() const = 0;
    virtual QString Category() const = 0;
    // Chooses entry index of the category box without running its click.
    virtual void SetCategoryIndex(int index) = 0;
    virtual void ClearTypeAhead() = 0;
    // The type-ahead box takes the focus; with whenShown only while it is
    // on screen.
    virtual void FocusTypeAhead(bool whenShown) = 0;

    // ---- queue list
    virtual int QueueCount() const = 0;
    // The selected item, from 1; 0 for none.
    virtual int QueueSelected() const = 0;
    virtual void SelectQueueItem(int n) = 0;
    virtual void ScrollQueueToSelected() = 0;
    virtual QString QueueItemText(int n) const = 0;
    virtual void ShowQueueRows(const QList<ConsoleQueueList::Row>& rows) = 0;
    virtual void SetQueueHeader(const QString& header) = 0;
    virtual void FocusQueue() = 0;
    // The lists draw their selection anew.
    virtual void RefreshLists() = 0;

    // ---- captions and menus
    virtual void SetTitle(const QString& title) = 0;
    virtual QString Title() const = 0;
    virtual void SetMenuEnabled(Menu menu, bool enabled) = 0;
    // The live controls the projector setups window takes away while it is
    // open: the part boxes, the song and queue lists, the Done button and the
    // File, Edit, View, Options, Control and Tracking menus.
    virtual void SetLiveControlsEnabled(bool enabled) = 0;
    // The current song's menu entries.
    virtual void SetSongMenus(bool enabled) = 0;
    // The "Current song" menu's captions and ticks of the song; its
    // show-info entries are ticked apart (TickShowInfoEntry).
    virtual void ShowSongMenus(const ConsoleSong& song, bool withSong) = 0;
    virtual void ShowCCLINumber(const QString& number) = 0;
    virtual void ShowTracking(bool on) = 0;
    virtual void TickMode(Mode mode, bool ticked) = 0;
    // Ticks one of the 25 show-info entries alone (menu order, CurrentSong's
    // ShowInfoEntryNames), as the console's ShowInfoTick holds it; -1 unticks
    // them all.
    virtual void TickShowInfoEntry(int entry) = 0;
    // The slide resolution entries: code 1 to 5 ticked alone, "Auto detect"
    // ticked and the five disabled when automatic.
    virtual void ShowSlideResolution(int code, bool automatic) = 0;
    // The console's controls and menus as a fresh opening sets them.
    virtual void ShowOpening() = 0;

    // ---- mini view and message
    virtual void RefreshMiniView() = 0;
    virtual QSize MiniViewSize() const = 0;
    virtual void SetMessageVisible(bool visible) = 0;
    virtual void SetMessageColors(const QColor& fore, const QColor& back) = 0;

    // ---- window
    virtual void StartTimer(Timer timer) = 0;
    virtual void StopTimer(Timer timer) = 0;
    // The hourglass pointer on and off, and all of its layers off.
    virtual void Hourglass() = 0;
    virtual void EndHourglass() = 0;
    virtual void NormalPointers() = 0;
    // Draws the window at once, before a long step.
    virtual void PaintNow() = 0;
    virtual void ShowConsole() = 0;
    // The window the file dialogs belong to (none in tests).
    virtual QWidget* DialogOwner() = 0;
    virtual void ActivateConsole() = 0;
    virtual void HideConsole() = 0;
    // The next activation opens the console afresh.
    virtual void ReopenOnNextActivation() = 0;
    // Runs the "Show logo" entry.
    virtual void ShowLogo() = 0;
    // The one-time notice of a song with more than three parts in a row;
    // true when the operator wants to see it again.
    virtual bool NoticeMoreThanThree(const QString& caption, const QString& text) = 0;
};
