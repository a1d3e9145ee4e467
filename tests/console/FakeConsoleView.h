/*
 * Stands in for the console window by storing what the controller sends in public fields and
 * answering its queries from those same fields. A test plays the operator by writing a field and
 * then calling the controller's step, as LiveConsoleRig::OpenSong does with songRow before
 * lstSongList_DBLClick. Writing a field raises no event, so nothing happens until a step is
 * called. Calls that only affect looks, such as colour resets and repaints, are mostly empty or
 * merely counted.
 */
#pragma once

#include "console/ConsoleSong.h"
#include "console/ConsoleView.h"

#include <QColor>
#include <map>
#include <set>

// What the console window would show, kept as plain values: the controller's
// steps run against it in tests without a window. Buttons start enabled, as
// the form has them; lists start empty.
class FakeConsoleView : public ConsoleView {
public:
    using Row = SongParts::Row;

    // Holds only the buttons that were set; Enabled() reads a missing one as enabled. Query
    // through Enabled(), since enabled[button] on a missing key would insert false and so disable
    // the button.
    std::map<Button, bool> enabled;
    // The form's captions.
    std::map<Button, QString> captions{{Button::NextFull, ">>"}, {Button::PrevFull, "<<"},
                                       {Button::NextSub, ">"},   {Button::PrevSub, "<"},
                                       {Button::Freeze, "I I"},  {Button::ProjWindowToggle, "On"}};
    QColor nextPageColor;
    bool nextSongCueShown = false;
    // Indexed by int(row), then by position 0 to 2. Box() and ShowPartBox() use both indexes as
    // given, so callers must stay within that range.
    SongParts::Box boxes[2][3];
    int scroll[2] = {1, 1};
    int scrollMax[2] = {1, 1};
    QStringList songTitles;
    int songRow = -1;
    QStringList categories;
    int categoryIndex = -1;
    QString typeAhead;
    QList<ConsoleQueueList::Row> queueRows;
    // Counts from 1, with 0 for no selection, unlike songRow and categoryIndex, which count from 0
    // and use -1.
    int queueSelected = 0;
    QString queueHeader;
    QString title;
    std::map<Menu, bool> menus;
    bool liveControls = true;
    bool songMenus = false;
    QString transitionCaption;
    QString cclNumber;
    bool tracking = false;
    std::map<Mode, bool> ticks;
    // The ticked show-info entries: the console ticks one alone, a click in
    // the menu ticks the entry clicked besides.
    std::set<int> showInfoTicks;
    int openings = 0;
    bool messageVisible = false;
    // Timers started and not yet stopped. No time passes here and nothing fires, and starting a
    // timer twice leaves one entry.
    std::set<Timer> running;
    // Depth of nested hourglass calls: two Hourglass() and one EndHourglass() leave 1.
    // NormalPointers() drops it to 0 whatever the depth.
    int hourglasses = 0;
    bool shown = false;
    int logoShown = 0;
    QStringList notices;
    // The answer NoticeMoreThanThree() gives; a test sets it beforehand to choose the other one.
    bool keepNotice = true;

    const SongParts::Box& Box(Row row, int i) const { return boxes[int(row)][i]; }

    void SetEnabled(Button button, bool on) override { enabled[button] = on; }
    bool Enabled(Button button) const override {
        const auto it = enabled.find(button);
        return it == enabled.end() || it->second;
    }
    void SetCaption(Button button, const QString& caption) override { captions[button] = caption; }
    QString Caption(Button button) const override {
        const auto it = captions.find(button);
        return it == captions.end() ? QString() : it->second;
    }
    // Undoes both the caption and the colour; a default QColor is invalid, which here means no
    // special colour.
    void RestoreNextPageLook() override {
        captions[Button::NextSub] = QStringLiteral(">");
        nextPageColor = QColor();
    }
    void SetNextPageColor(const QColor& color) override { nextPageColor = color; }
    // The cue and the NextFull caption change together: the caption is blank while the cue shows.
    // Hiding the cue writes ">>" over whatever SetCaption() had stored for that button.
    void ShowNextSongCue(bool shown) override {
        nextSongCueShown = shown;
        captions[Button::NextFull] = shown ? QString() : QStringLiteral(">>");
    }
    bool NextSongCueShown() const override { return nextSongCueShown; }
    void ShowPartBox(Row row, int i, const SongParts::Box& box) override {
        boxes[int(row)][i] = box;
    }
    void SetScroll(Row row, int value, int maximum) override {
        scroll[int(row)] = value;
        scrollMax[int(row)] = maximum;
    }
    void ResetTextBoxColors() override {}
    void ResetLabelColors() override {}
    void ResetRowColors(Row) override {}
    void DeselectPartBox(Row, int) override {}
    void FocusPartBox(Row, int) override { focused = QStringLiteral("part box"); }
    // Clears the selection, because an old row number could point at a different title in the new
    // list.
    void ShowSongTitles(const QStringList& titles) override {
        songTitles = titles;
        songRow = -1;
    }
    int SongListCount() const override { return int(songTitles.size()); }
    // The range is checked on reading because tests and SelectSongRow() store songRow unchecked.
    // With three titles, rows 0 to 2 are returned and 3 reads as -1.
    int SelectedSongRow() const override {
        return songRow >= 0 && songRow < songTitles.size() ? songRow : -1;
    }
    // Filling the list selects its first entry, or -1 when there is none.
    void ShowCategories(const QStringList& entries) override {
        categories = entries;
        categoryIndex = entries.isEmpty() ? -1 : 0;
    }
    int CategoryIndex() const override { return categoryIndex; }
    void SetCategoryIndex(int index) override { categoryIndex = index; }
    void SelectSongRow(int row) override { songRow = row; }
    // QStringList::value() returns an empty string for an index out of range, so -1 is allowed
    // here.
    QString Category() const override { return categories.value(categoryIndex); }
    void ClearTypeAhead() override { typeAhead.clear(); }
    void FocusTypeAhead(bool) override { focused = QStringLiteral("type-ahead"); }
    int QueueCount() const override { return int(queueRows.size()); }
    // With two rows, 1 and 2 are returned as they stand, while 3 reads as 0. The check is repeated
    // here because a test can write queueSelected directly.
    int QueueSelected() const override {
        return queueSelected >= 1 && queueSelected <= queueRows.size() ? queueSelected : 0;
    }
    void SelectQueueItem(int n) override {
        queueSelected = n >= 1 && n <= queueRows.size() ? n : 0;
    }
    void ScrollQueueToSelected() override {}
    // Item n is stored at index n - 1, so item 1 is queueRows[0]; a number outside the list gives
    // an empty string.
    QString QueueItemText(int n) const override {
        return n >= 1 && n <= queueRows.size() ? queueRows[n - 1].Text : QString();
    }
    // New rows start with nothing selected, so a selection has to be made again after each refill.
    void ShowQueueRows(const QList<ConsoleQueueList::Row>& rows) override {
        queueRows = rows;
        queueSelected = 0;
    }
    void SetQueueHeader(const QString& header) override { queueHeader = header; }
    void FocusQueue() override { focused = QStringLiteral("queue list"); }
    // The control the console last gave the focus to.
    QString focused;
    void RefreshLists() override {}
    void SetTitle(const QString& text) override { title = text; }
    QString Title() const override { return title; }
    void SetMenuEnabled(Menu menu, bool on) override { menus[menu] = on; }
    void SetLiveControlsEnabled(bool on) override { liveControls = on; }
    void SetSongMenus(bool on) override { songMenus = on; }
    void ShowSongMenus(const ConsoleSong& song, bool) override {
        transitionCaption = song.TransitionCaption;
        useDefaultSetupTicked = song.Fields.UsesDefaultSetup();
        setupCaption = song.SetupCaption;
        useDefaultTransitionTicked = song.UseDefaultTransition;
    }
    bool useDefaultSetupTicked = false;
    bool useDefaultTransitionTicked = true;
    QString setupCaption;
    // Replaces the whole set: after entry 2, only 2 is ticked, whatever a test had inserted to
    // imitate a click. A negative entry leaves none ticked.
    void TickShowInfoEntry(int entry) override {
        showInfoTicks.clear();
        if (entry >= 0)
            showInfoTicks.insert(entry);
    }
    void ShowCCLINumber(const QString& number) override { cclNumber = number; }
    void ShowTracking(bool on) override { tracking = on; }
    void TickMode(Mode mode, bool ticked) override { ticks[mode] = ticked; }
    void ShowOpening() override { ++openings; }
    void RefreshMiniView() override {}
    // A fixed size, so results that depend on it come out the same on every run.
    QSize MiniViewSize() const override { return QSize(160, 120); }
    void SetMessageVisible(bool visible) override { messageVisible = visible; }
    void SetMessageColors(const QColor&, const QColor&) override {}
    void StartTimer(Timer timer) override { running.insert(timer); }
    void StopTimer(Timer timer) override { running.erase(timer); }
    void Hourglass() override { ++hourglasses; }
    void EndHourglass() override { --hourglasses; }
    void NormalPointers() override { hourglasses = 0; }
    void PaintNow() override { ++paintsNow; }
    int paintsNow = 0;
    void ShowConsole() override { shown = true; }
    // There is no window to own a dialog, so callers get null.
    QWidget* DialogOwner() override { return nullptr; }
    void ActivateConsole() override { ++activations; }
    int activations = 0;
    void HideConsole() override { shown = false; }
    // Only ever raised here; a test that expects a second request must set reopen back to false
    // itself.
    void ReopenOnNextActivation() override { reopen = true; }
    bool reopen = false;
    void ShowSlideResolution(int code, bool automatic) override {
        slideResolution = code;
        slideResolutionAuto = automatic;
    }
    int slideResolution = 0;
    bool slideResolutionAuto = false;
    void ShowLogo() override { ++logoShown; }
    // Records the caption alone, in call order, and returns at once without waiting for an
    // operator.
    bool NoticeMoreThanThree(const QString& caption, const QString&) override {
        notices << caption;
        return keepNotice;
    }
};
