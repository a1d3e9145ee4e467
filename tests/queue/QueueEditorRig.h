#pragma once

#include "core/BibleVerseTexts.h"
#include "core/ConsoleRelays.h"
#include "core/MacroPlayState.h"
#include "core/QueConsoleLink.h"
#include "core/WindowLinkStandIns.h"
#include "queue/QueueEditor.h"
#include "queue/QueuePrintAndCopy.h"
#include "queue/QueueView.h"
#include "settings/clsOptions.h"
#include "songs/clsQue.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <array>
#include <functional>

// The queue list editor driven without its window: what the window would
// show, the console its previews reach, and the editor on a program folder
// of its own, shared by the editor's test programs.

// What the window would show, with the echoes its controls give: a new song
// view text reports itself, moving the song list's current row chooses the
// song, emptying the type-ahead box looks again.
class FakeView : public QueueView {
public:
    QueueEditor* editor = nullptr;

    QString caption;
    QStringList queue;
    QStringList songs;
    QStringList categories;
    int category = -1;
    QString songView;
    bool pictureShown = false;
    bool insertableShown = false;
    std::array<bool, 6> enabled{true, true, true, true, true, true};
    bool editShown = false;
    bool queueMenus = false, printQueueMenu = false, songMenus = false, songListMenu = false,
         searchMenu = false;
    int row = -1;
    QList<int> selection;
    QString typeAhead;
    QString focus;
    int left = 0;

    bool Enabled(Button b) const { return enabled[size_t(b)]; }

    void SetCaption(const QString& text) override { caption = text; }
    void ShowQueue(const QueueList& list) override {
        queue.clear();
        for (const QueueList::Row& r : list.Rows())
            queue << r.text;
    }
    void ShowSongList(const QStringList& titles) override {
        songs = titles;
        row = -1;
        selection.clear();
    }
    void ShowCategories(const QStringList& entries) override {
        categories = entries;
        category = entries.isEmpty() ? -1 : 0;
    }
    QString Category() const override { return category >= 0 ? categories[category] : QString(); }
    void SetCategoryIndex(int index) override { category = index; }
    void SetSongView(const ShownText& shown) override {
        songView = shown.Text();
        editor->SongViewChanged(!songView.isEmpty());
    }
    void HidePicture() override { pictureShown = false; }
    void ShowPicture(const QImage&) override { pictureShown = true; }
    void HideInsertable() override { insertableShown = false; }
    void EnableButton(Button b, bool on) override { enabled[size_t(b)] = on; }
    void ShowEditButton(bool shown) override { editShown = shown; }
    void SetQueueMenus(bool on) override { queueMenus = printQueueMenu = on; }
    void SetPrintQueueMenu(bool on) override { printQueueMenu = on; }
    void SetSongMenus(bool on) override { songMenus = on; }
    void SetSongListMenu(bool on) override { songListMenu = on; }
    void SetSearchMenu(bool on) override { searchMenu = on; }
    int SongListRow() const override { return row; }
    QList<int> SongListSelection() const override { return selection; }
    void SelectSong(int r) override {
        selection = {r};
        if (r == row)
            return;
        row = r;
        editor->SongChosen();
    }
    void ClearSongListSelection() override { selection.clear(); }
    QString TypeAhead() const override { return typeAhead; }
    void ClearTypeAhead(bool quietly) override {
        const bool had = !typeAhead.isEmpty();
        typeAhead.clear();
        if (had && !quietly)
            editor->TypeAheadChanged();
    }
    void FocusFirstControl(bool withSongs) override {
        focus = withSongs ? QStringLiteral("txtZoom") : QStringLiteral("List2");
    }
    void FocusQueueList() override { focus = QStringLiteral("List2"); }
    void Leave() override { ++left; }
};

// The links of the windows these tests register: there is no console, and
// they are kept for the whole run as the factories are.
inline ConsoleRelays& NoConsole() {
    static ConsoleRelays relays;
    return relays;
}

// The live console as the editor's previews reach it; it plays no macro.
class FakeConsole : public QueConsoleLink, public MacroPlayState {
public:
    QStringList log;
    bool IsMacroPlaying() const override { return false; }
    void StopPlayback() override { log << "stop"; }
    void PlaySound(const QString& path) override { log << "play " + QFileInfo(path).fileName(); }
    void LaunchOtherProjDisplay(const QString& path, QWidget*) override {
        log << "launch program " + QFileInfo(path).fileName();
    }
    void LaunchPPTProjDisplay(const QString& path, QWidget*) override {
        log << "launch presentation " + QFileInfo(path).fileName();
    }
    void SlideResAutoDetect() override { log << "slide resolution"; }
};

// The editor on a program folder of its own whose default song file is the
// sample one, its questions scripted, and what a user does to its window.
class QueRig {
public:
    // choose: points some of the editor's links elsewhere before it is made.
    explicit QueRig(const std::function<void(WindowLinkStandIns&)>& choose = {})
        : editor(view, console, console, Chosen(choose)) {
        view.editor = &editor;
        clsOptions::Instance().ApplyBuiltInDefaults();
        clsOptions::Instance().Misc.DefaultSongFile = SongFile();
        clsQue::Instance().Clear();
        BibleVerseTexts::Clear();
    }
    ~QueRig() { clsQue::Instance().Clear(); }
    WindowLinksSet Chosen(const std::function<void(WindowLinkStandIns&)>& choose) {
        if (choose)
            choose(links);
        return links.Set();
    }
    QString SongFile() const { return home.File(QStringLiteral("data/Songs.mdb")); }
    QString Data(const QString& name) const { return home.File(QStringLiteral("data/") + name); }

    // The first activation, as the navigation window shows the window.
    void Enter() { editor.Activate(); }
    void ChooseSong(int row) {
        view.row = row;
        view.selection = {row};
        editor.SongChosen();
    }
    // Types into the type-ahead box a character at a time.
    void Type(const QString& text) {
        for (QChar c : text) {
            view.typeAhead += c;
            editor.TypeAheadChanged();
        }
    }
    // Enter in the type-ahead box.
    void PressEnterInTypeAhead() {
        if (editor.AddItemEnabled)
            editor.AddSongs();
    }
    void AddByKeyboard(const QString& typed) {
        Type(typed);
        PressEnterInTypeAhead();
    }
    void ClickQueueRow(int row) {
        editor.Queue.SelectOnly(row);
        editor.QueueClicked();
    }
    QStringList Codes() const {
        QStringList codes;
        for (const auto& r : editor.Queue.Rows())
            codes << r.code;
        return codes;
    }

    TestHome home;
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    FakeView view;
    FakeConsole console;
    WindowLinkStandIns links;
    QueueEditor editor;
    QueuePrintAndCopy output{editor, view, *links.Format};
};
