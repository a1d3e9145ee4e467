#pragma once

#include "console/ConsoleEngineLink.h"
#include "console/LiveConsole.h"
#include "console/frmDisplayManager.h"
#include "core/ConsoleRelays.h"
#include "core/WindowLinkStandIns.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/clsQue.h"
#include "tests/console/FakeConsoleView.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SongFields.h"
#include "tests/support/TestHome.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

// The console window's controls as the tests reach them: found by their
// names, as an operator's tools find them, since the form is the window's
// own.
struct ConsoleUi {
    explicit ConsoleUi(const QWidget& w) : m_w(w) {
        for (int i = 0; i < 3; ++i) {
            txtStanza[i] = Find<QPlainTextEdit>(QStringLiteral("txtStanza(%1)").arg(i));
            txtRefrain[i] = Find<QPlainTextEdit>(QStringLiteral("txtRefrain(%1)").arg(i));
            lblStanza[i] = Find<QLabel>(QStringLiteral("lblStanza(%1)").arg(i));
            lblRefrain[i] = Find<QLabel>(QStringLiteral("lblRefrain(%1)").arg(i));
        }
        for (int i = 0; Has<QAction>(QStringLiteral("mnuWavs_%1").arg(i)); ++i)
            mnuWavs << Find<QAction>(QStringLiteral("mnuWavs_%1").arg(i));
        for (int i = 0; Has<QAction>(QStringLiteral("mnuMiniWavs_%1").arg(i)); ++i)
            mnuMiniWavs << Find<QAction>(QStringLiteral("mnuMiniWavs_%1").arg(i));
    }
    template <class T> T* Find(const QString& name) const {
        T* found = m_w.findChild<T*>(name);
        if (!found)
            qFatal("The console has no %s", qPrintable(name));
        return found;
    }
    template <class T> bool Has(const QString& name) const {
        return m_w.findChild<T*>(name) != nullptr;
    }

private:
    const QWidget& m_w;
    template <class T> T* F(const char* name) const { return Find<T>(QString::fromLatin1(name)); }

public:
    QPlainTextEdit* txtStanza[3];
    QPlainTextEdit* txtRefrain[3];
    QLabel* lblStanza[3];
    QLabel* lblRefrain[3];
    QList<QAction*> mnuWavs, mnuMiniWavs;
    QListWidget* lstSongList = F<QListWidget>("lstSongList");
    QTreeWidget* lstQueList = F<QTreeWidget>("lstQueList");
    QLineEdit* txtZoom = F<QLineEdit>("txtZoom");
    QComboBox* cboCategories = F<QComboBox>("cboCategories");
    QScrollBar* scrStanza = F<QScrollBar>("scrStanza");
    QScrollBar* scrRefrain = F<QScrollBar>("scrRefrain");
    QLabel* lblNextSong = F<QLabel>("lblNextSong");
    QLabel* lblMessage = F<QLabel>("lblMessage");
    QWidget* Picture1 = F<QWidget>("Picture1");
    QPushButton* cmdNextFull = F<QPushButton>("cmdNextFull");
    QPushButton* cmdPrevFull = F<QPushButton>("cmdPrevFull");
    QPushButton* cmdNextSub = F<QPushButton>("cmdNextSub");
    QPushButton* cmdPrevSub = F<QPushButton>("cmdPrevSub");
    QPushButton* cmdNextQue = F<QPushButton>("cmdNextQue");
    QPushButton* cmdPrevQue = F<QPushButton>("cmdPrevQue");
    QPushButton* cmdFreeze = F<QPushButton>("cmdFreeze");
    QPushButton* cmdClear = F<QPushButton>("cmdClear");
    QPushButton* cmdClearWords = F<QPushButton>("cmdClearWords");
    QPushButton* cmdProjWindowToggle = F<QPushButton>("cmdProjWindowToggle");
    QPushButton* cmdDone = F<QPushButton>("cmdDone");
    QAction* mnuRecordMacro = F<QAction>("mnuRecordMacro");
    QAction* mnuPlayMacro = F<QAction>("mnuPlayMacro");
    QAction* mnuPlayInPrimary = F<QAction>("mnuPlayInPrimary");
    QAction* mnuRS232Freeze = F<QAction>("mnuRS232Freeze");
    QAction* mnuControlMouseButtonsOnly = F<QAction>("mnuControlMouseButtonsOnly");
    QAction* mnuCloseQue = F<QAction>("mnuCloseQue");
    QAction* mnuLoadQueList = F<QAction>("mnuLoadQueList");
    QAction* mnuLoadSongList = F<QAction>("mnuLoadSongList");
    QAction* mnuEditCurrentSong = F<QAction>("mnuEditCurrentSong");
    QAction* mnuCCLINumber = F<QAction>("mnuCCLINumber");
    QAction* mnuTrackingOn = F<QAction>("mnuTrackingOn");
    QAction* mnuTrackingOff = F<QAction>("mnuTrackingOff");
    QAction* mnuSearch = F<QAction>("mnuSearch");
    QAction* mnuVerse2 = F<QAction>("mnuVerse2");
    QAction* mnuShowInfoFirstOnly = F<QAction>("mnuShowInfoFirstOnly");
    QTimer* tmrNextSub = F<QTimer>("tmrNextSub");
    QTimer* tmrFlashSlow = F<QTimer>("tmrFlashSlow");
    QTimer* tmrFlashNextSong = F<QTimer>("tmrFlashNextSong");
};

// A program folder of its own with the sample song file as the current one,
// the questions scripted and the settings at the built-in defaults
// (transitions off, so a projection draws at once): what every console test
// stands on.
class ConsoleFixture {
public:
    ConsoleFixture() {
        clsOptions& o = clsOptions::Instance();
        o.ApplyBuiltInDefaults();
        o.Misc.ShowMoreThanThreeMessage = false;
        o.Misc.TransitionsEnabled = false;
        o.Misc.TransitionDefaultSong = Transition();
        o.Tracking.CCLITrackingEnable = false;
        SetCurrentSongFileName(SongFile());
    }
    ~ConsoleFixture() {
        SetCurrentSongFileName(QString());
        clsProjector::ReleaseInstance();
    }
    QString SongFile() const { return home.File(QStringLiteral("data/Songs.mdb")); }

    // Rewrites fields of the song of that title straight in the song file.
    static void EditSong(const QString& songFile, const QString& title,
                         const QList<std::pair<int, QString>>& fields) {
        SongFields::Edit(songFile, title, fields);
    }
    // A field of the song of that title as the song file holds it.
    static QString SongField(const QString& songFile, const QString& title, int field) {
        return SongFields::Read(songFile, title, field);
    }
    // Amazing Grace with parts the tests know: three verses (the second of
    // three pages, "b1" to "b3"), one chorus "c1" and one bridge "r1",
    // played Verse 1, Chorus 1, Verse 2.
    void KnownParts(const QString& showInfoOn = QStringLiteral("None")) {
        EditSong(SongFile(), QStringLiteral("Amazing Grace"),
                 {{SongFileLayout::Verse(1), "a1"},
                  {SongFileLayout::Verse(2), "b1\r\n/\r\nb2\r\n/\r\nb3"},
                  {SongFileLayout::Verse(3), "a3"},
                  {SongFileLayout::Verse(4), ""},
                  {SongFileLayout::Verse(5), ""},
                  {SongFileLayout::Chorus(1), "c1"},
                  {SongFileLayout::Bridge(1), "r1"},
                  {SongFileLayout::PlayOrder, "Verse 1\r\nChorus 1\r\nVerse 2\r\n"},
                  {SongFileLayout::ShowInfoOn, showInfoOn}});
    }
    // A queue file of those songs of the list (by title).
    QString WriteQueue(const ConsoleSongList& songs, const QStringList& titles) {
        clsQue que;
        que.SetFileName(home.File(QStringLiteral("data/Songs.que")));
        que.SetSongFilename(SongFile());
        for (const QString& title : titles)
            que.AddItem(title, songs.RecordIds().value(songs.Titles().indexOf(title)));
        if (!que.Save())
            qFatal("The queue file could not be written");
        return que.FileName();
    }
    static int UsageRecords(const QString& songFile, const QString& kind) {
        DbConnection db;
        db.Open(songFile, DbConnection::ReadOnly);
        DbTable usage(db, SongFileLayout::UsageTable());
        int n = 0;
        for (bool ok = usage.MoveFirst(); ok; ok = usage.MoveNext())
            n += usage.Text(SongFileLayout::UsageKind) == kind;
        return n;
    }

    TestHome home;
    ScriptedPrompter prompter;
    // The console's other windows: stand-ins, unless a rig's chooser points
    // some at fakes or at the program's windows before the console is made.
    WindowLinkStandIns links;
};

// Points some of the console's links elsewhere before it is made.
using LinkChooser = std::function<void(WindowLinkStandIns&)>;

// The links the windows below the console are built with in these tests,
// kept for the whole run as the factories registered with them are. Each
// rig's console is attached to them while it lives, as the program attaches
// its console.
inline ConsoleRelays& RigLinks() {
    static ConsoleRelays relays;
    return relays;
}
inline void AttachToRigLinks(ConsoleEngineLink& link) {
    RigLinks().Attach(link);
    link.WhenGone([&link] { RigLinks().Detach(link); });
}

// The live console's window on the fixture: the tests of what the window
// binds (its controls, keys, menus and timers).
class ConsoleRig : public ConsoleFixture {
public:
    explicit ConsoleRig(const LinkChooser& choose = {}) {
        if (choose)
            choose(links);
        console = std::make_unique<frmDisplayManager>(links.Set());
        AttachToRigLinks(console->Console().Link());
    }
    ~ConsoleRig() { console.reset(); }

    // The opening the navigation window's "Rozadid Time" asks for.
    void Open() {
        console->SetFirstActivate(true);
        console->Form_Activate();
    }
    // Selects the song of that title in the song list and opens it as a
    // double click does.
    void OpenSong(const QString& title) {
        const int row = Songs().Titles().indexOf(title);
        QVERIFY2(row >= 0, qPrintable(title));
        ConsoleUi(*console).lstSongList->setCurrentRow(row);
        console->lstSongList_DBLClick();
    }
    // A queue of those songs, its first opened as the queue opens it (usage
    // tracking is off).
    void QueueSongs(const QStringList& titles) {
        console->OpenQueueFile(WriteQueue(Songs(), titles));
    }
    const ConsoleSongList& Songs() const { return console->Console().SongList(); }

    std::unique_ptr<frmDisplayManager> console;
};

// The live console's controller on the fixture, showing a fake view and
// driving the program's engine offscreen: the tests of the console's steps.
class LiveConsoleRig : public ConsoleFixture {
public:
    explicit LiveConsoleRig(const LinkChooser& choose = {}) {
        if (choose)
            choose(links);
        console = std::make_unique<LiveConsole>(view, links.Set());
        console->LinkEngine();
        AttachToRigLinks(console->Link());
    }
    ~LiveConsoleRig() { console.reset(); }

    void Open() {
        bool firstActivate = true;
        console->Form_Activate(firstActivate);
    }
    void OpenSong(const QString& title) {
        view.songRow = Songs().Titles().indexOf(title);
        QVERIFY2(view.songRow >= 0, qPrintable(title));
        console->lstSongList_DBLClick();
    }
    void QueueSongs(const QStringList& titles) {
        console->OpenQueueFile(WriteQueue(Songs(), titles));
    }
    const ConsoleSongList& Songs() const { return console->SongList(); }

    FakeConsoleView view;
    std::unique_ptr<LiveConsole> console;
};
