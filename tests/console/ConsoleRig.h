#pragma once

#include "console/frmDisplayManager.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/clsQue.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QTest>
#include <memory>

// The live console on a program folder of its own with the sample song file
// as the current one, its questions scripted and its settings at the
// built-in defaults (transitions off, so a projection draws at once).
class ConsoleRig {
public:
    ConsoleRig() {
        clsOptions& o = clsOptions::Instance();
        o.ApplyBuiltInDefaults();
        o.Misc.ShowMoreThanThreeMessage = false;
        o.Misc.TransitionsEnabled = false;
        o.Misc.TransitionDefaultSong = Transition();
        o.Tracking.CCLITrackingEnable = false;
        SetCurrentSongFileName(SongFile());
        console = std::make_unique<frmDisplayManager>();
    }
    ~ConsoleRig() {
        console.reset();
        SetCurrentSongFileName(QString());
        clsProjector::ReleaseInstance();
    }
    QString SongFile() const { return home.File(QStringLiteral("data/Songs.mdb")); }

    // The opening the navigation window's "Rozadid Time" asks for.
    void Open() {
        console->FirstActivate = true;
        console->Form_Activate();
    }
    // Selects the song of that title in the song list and opens it as a
    // double click does.
    void OpenSong(const QString& title) {
        const int row = console->SongList.Titles.indexOf(title);
        QVERIFY2(row >= 0, qPrintable(title));
        console->lstSongList->setCurrentRow(row);
        console->lstSongList_DBLClick();
    }
    // Rewrites fields of the song of that title straight in the song file.
    static void EditSong(const QString& songFile, const QString& title,
                         const QList<std::pair<int, QString>>& fields) {
        DbConnection db;
        db.Open(songFile);
        DbTable songs(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
        QVERIFY(songs.FindFirst(SongFileLayout::Title,
                                [&](const QVariant& v) { return v.toString() == title; }));
        songs.Edit();
        for (const auto& [field, value] : fields)
            songs.SetField(field, value);
        songs.Update();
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
    // A queue of those songs, its first opened as the queue opens it (usage
    // tracking is off).
    void QueueSongs(const QStringList& titles) {
        clsQue que;
        que.SetFileName(home.File(QStringLiteral("data/Songs.que")));
        que.SetSongFilename(SongFile());
        for (const QString& title : titles)
            que.AddItem(title,
                        console->SongList.RecordIds.value(console->SongList.Titles.indexOf(title)));
        QVERIFY(que.Save());
        console->OpenQueueFile(que.FileName());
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
    std::unique_ptr<frmDisplayManager> console;
};
