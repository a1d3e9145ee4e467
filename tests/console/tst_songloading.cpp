/*
 * Takes a live console through opening, reloading and losing songs and song files, and checks the
 * view, the current song and the messages shown. LiveConsoleRig does not open the console by
 * itself, so the tests set the current song file name, the options or a waiting queue first and
 * then call Open(), where the console chooses its file and fills the list. Message boxes are
 * answered from a script prepared beforehand, and the titles asked show whether a problem was
 * reported once or not at all. Some tests change the song file directly on disk, behind the
 * console's back, to see how it copes with a list that has gone stale.
 */
#include "tests/console/ConsoleRig.h"

#include "console/SongLoading.h"
#include "live/LiveOutput.h"
#include "platform/DbError.h"
#include "projector/ConsoleHotKeys.h"
#include "projector/PreviewBox.h"
#include "songs/SongFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The console's steps with its song file on the controller: the song file
// it opens on, the song list, opening and reloading a song, its usage
// records, another song file.
using L = SongFileLayout;
using Row = SongParts::Row;

namespace {
// A pointer to a static member function, so it can be called like a free function, without a
// fixture object.
const auto EditSong = &ConsoleFixture::EditSong;
const QString Song = QStringLiteral("Amazing Grace");
} // namespace

class tst_SongLoading : public QObject {
    Q_OBJECT
private slots:
    void openingSongFile_data();
    void openingSongFile();
    void songFileThatIsAFolder_data();
    void songFileThatIsAFolder();
    void projectionRecordedOncePerOpen_data();
    void projectionRecordedOncePerOpen();
    void failingUsageRecordReportedOnce();
    void macroRecordsTheSongList();
    void songGoneBeforeTheDoubleClick();
    void badSongFile();
    void emptyListDoubleClickDoesNothing();
    void searchedSongOpensFromAnotherCategory();
    void reloadAfterSingleEdit();
    void openSongFile();
    void openingRefusedWhileRecording();
    void setupPreviewSongInfo_data();
    void setupPreviewSongInfo();
};

void tst_SongLoading::openingSongFile_data() {
    QTest::addColumn<bool>("currentExists");
    QTest::addColumn<bool>("defaultSet");
    QTest::addColumn<bool>("queueHandedOver");
    QTest::addColumn<bool>("listFilled");
    QTest::addColumn<bool>("currentEmpty");
    QTest::newRow("current file") << true << false << false << true << false;
    QTest::newRow("current gone, default used") << false << true << false << true << false;
    QTest::newRow("current gone, no default") << false << false << false << false << true;
    // With a queue waiting the list stays empty even though the current file exists, yet that file
    // remains the current one.
    QTest::newRow("queue handed over: neither list") << true << true << true << false << false;
    // The waiting queue also keeps the default file from being used, so the console ends up with
    // no song file although a default is set.
    QTest::newRow("queue handed over, current gone: no default")
        << false << true << true << false << true;
}

void tst_SongLoading::openingSongFile() {
    QFETCH(bool, currentExists);
    QFETCH(bool, defaultSet);
    QFETCH(bool, queueHandedOver);
    QFETCH(bool, listFilled);
    QFETCH(bool, currentEmpty);
    LiveConsoleRig rig;
    const QString copy = rig.home.File(QStringLiteral("data/Copy.mdb"));
    // The current file is a copy under another name, so that the name left after opening tells
    // whether the current or the default file was chosen.
    QVERIFY(QFile::copy(rig.SongFile(), copy));
    SetCurrentSongFileName(currentExists ? copy : rig.home.File(QStringLiteral("data/Gone.mdb")));
    if (defaultSet)
        clsOptions::Instance().Misc.DefaultSongFile = rig.SongFile();
    // Has to be handed over before Open(), because the choice of song file depends on it.
    if (queueHandedOver)
        rig.console->Activity().SetQueListToLoad(rig.home.File(QStringLiteral("data/Service.que")));
    rig.Open();
    QCOMPARE(rig.view.SongListCount() > 0, listFilled);
    QCOMPARE(CurrentSongFileName().isEmpty(), currentEmpty);
    // When a file is kept it is the current one if that exists; only otherwise can it be the
    // default.
    if (!currentEmpty)
        QCOMPARE(CurrentSongFileName(), currentExists ? copy : rig.SongFile());
}

void tst_SongLoading::songFileThatIsAFolder_data() {
    QTest::addColumn<bool>("asDefault");
    QTest::newRow("the default song file") << true;
    QTest::newRow("the current song file") << false;
}

// A folder of the song file's name cannot be opened: the console says so,
// naming it, once, and keeps no song file.
void tst_SongLoading::songFileThatIsAFolder() {
    QFETCH(bool, asDefault);
    LiveConsoleRig rig;
    const QString folder = rig.home.File(QStringLiteral("data/Folder.mdb"));
    // Creates a folder where a song file is expected, so the name exists but cannot be opened as a
    // database.
    QVERIFY(QDir().mkpath(folder));
    SetCurrentSongFileName(asDefault ? QString() : folder);
    // The default names the folder in both rows. With the folder as current file too, falling back
    // to the default would only meet it again, and the single scripted OK allows one message in
    // all.
    clsOptions::Instance().Misc.DefaultSongFile = folder;
    rig.prompter.AnswerMsgBox(vbOK);
    rig.Open();
    QCOMPARE(rig.prompter.Titles(), QStringList{"Song file error!"});
    QVERIFY(rig.prompter.Questions().front().text.contains(QStringLiteral("Folder.mdb")));
    QCOMPARE(rig.view.SongListCount(), 0);
    QVERIFY(CurrentSongFileName().isEmpty());
}

void tst_SongLoading::projectionRecordedOncePerOpen_data() {
    QTest::addColumn<bool>("tracking");
    QTest::newRow("tracking on") << true;
    QTest::newRow("tracking off") << false;
}

void tst_SongLoading::projectionRecordedOncePerOpen() {
    QFETCH(bool, tracking);
    LiveConsoleRig rig;
    clsOptions::Instance().Tracking.CCLITrackingEnable = tracking;
    rig.Open();
    // The sample file may already hold records, so the test compares the growth since this point
    // and not the total.
    const int before = LiveConsoleRig::UsageRecords(rig.SongFile(), QStringLiteral("Projection"));
    rig.OpenSong(Song);
    rig.OpenSong(Song);
    // Opening the same song twice counts as two uses: each opening writes its own record.
    QCOMPARE(LiveConsoleRig::UsageRecords(rig.SongFile(), QStringLiteral("Projection")) - before,
             tracking ? 2 : 0);
    // The reload after a single-song edit is no new use.
    rig.console->ResetFromSingleEdit(rig.console->Position().Song().CurrentRecordID);
    QCOMPARE(LiveConsoleRig::UsageRecords(rig.SongFile(), QStringLiteral("Projection")) - before,
             tracking ? 2 : 0);
    // The reload must leave the tracking option as it found it, on or off.
    QCOMPARE(clsOptions::Instance().Tracking.CCLITrackingEnable, tracking);
}

void tst_SongLoading::failingUsageRecordReportedOnce() {
    LiveConsoleRig rig;
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    // Puts in a writer that fails every time, before anything can be recorded.
    rig.console->Usage().UseWriter([](const QString&, qint32, const QString&, qint16) {
        throw DbError(QStringLiteral("disk I/O error"));
    });
    rig.Open();
    rig.prompter.AnswerMsgBox(vbOK);
    rig.OpenSong(Song);
    // The second song fails to be recorded as well, but no further message box is scripted: the
    // report comes once. The checks below show that the song opens in spite of it.
    rig.OpenSong(rig.console->SongList().Titles().first());
    QCOMPARE(rig.prompter.Titles(), QStringList{"Song usage tracking error!"});
    QVERIFY(rig.console->Position().Song().SongSelected);
    QCOMPARE(rig.console->Position().Song().CurrentSongTitle,
             rig.console->SongList().Titles().first());
}

void tst_SongLoading::macroRecordsTheSongList() {
    LiveConsoleRig rig;
    rig.Open();
    LiveConsole& c = *rig.console;
    rig.OpenSong(Song);
    // Nothing goes on the tape before recording is ticked. The same song is then opened again, so
    // the recording mode is the only difference between the two openings.
    QVERIFY(c.Tape().Events().isEmpty());
    c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
    rig.OpenSong(Song);
    // The event names the song by its unique record ID, not by its row or title.
    QCOMPARE(c.Tape().Events(),
             QStringList{QStringLiteral("Song list ") + c.Position().Song().Fields.UniqueRecordId});
}

void tst_SongLoading::songGoneBeforeTheDoubleClick() {
    LiveConsoleRig rig;
    rig.Open();
    const QString first = rig.console->SongList().Titles().first();
    rig.OpenSong(first);
    // Kept to show later that the failed opening leaves the earlier song in place.
    const qint64 shown = rig.console->Position().Song().CurrentRecordID;
    {
        ::SongFile file;
        // Deletes the song through a connection of its own, so the console's list still shows the
        // title. The block closes file and table before the console goes back to the song file.
        file.Open(rig.SongFile());
        DbTable songs = file.Songs();
        // The search leaves the table on the matching record, and DeleteSong then deletes the
        // record the table stands on, so the search must succeed first.
        QVERIFY(songs.FindFirst(L::Title, [](const QVariant& v) { return v.toString() == Song; }));
        QCOMPARE(file.DeleteSong(songs), ::SongFile::DeleteResult::Deleted);
    }
    rig.prompter.AnswerMsgBox(vbOK);
    rig.OpenSong(Song);
    QCOMPARE(rig.prompter.Titles(), QStringList{"Song not found!"});
    QCOMPARE(rig.console->Position().Song().CurrentRecordID, shown);
    // The failed attempt must not leave the data control bound to a table.
    QVERIFY(!rig.console->Data1().Bound());
}

void tst_SongLoading::badSongFile() {
    LiveConsoleRig rig;
    const QString bad = rig.home.File(QStringLiteral("data/Bad.mdb"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 4096 bytes of "x": the file exists and is not empty, but it is no database, so the failure
    // comes from opening it and not from a missing file.
    f.write(QByteArray(4096, 'x'));
    // Closing writes the buffered bytes to disk before the console reads the file.
    f.close();
    SetCurrentSongFileName(bad);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.Open();
    QCOMPARE(rig.prompter.Titles(), QStringList{"Song file error!"});
    // The full stop belongs to the expected text: the file name ends a sentence of the message.
    QVERIFY(rig.prompter.Questions().back().text.contains(QStringLiteral("Bad.mdb.")));
    QCOMPARE(CurrentSongFileName(), QString());
    QCOMPARE(rig.view.SongListCount(), 0);
    // The user must still be able to leave the console after the failure.
    QVERIFY(rig.view.Enabled(ConsoleView::Button::Done));
}

void tst_SongLoading::emptyListDoubleClickDoesNothing() {
    LiveConsoleRig rig;
    SetCurrentSongFileName(QString());
    rig.Open();
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    c.lstSongList_DBLClick();
    // Enter in the type-ahead box.
    c.GotFocus().Mark(ConsoleFocus::Control::TypeAhead, true);
    int enter = ConsoleHotKeys::Enter;
    c.Form_KeyDown(enter, 0);
    QVERIFY(!c.Position().Song().SongSelected);
    // A list without a selection does nothing either.
    SetCurrentSongFileName(rig.SongFile());
    // Opens the same console a second time, now with a song file, so that the list has songs and
    // only the selection is missing.
    rig.Open();
    ui.songRow = -1;
    c.lstSongList_DBLClick();
    QVERIFY(!c.Position().Song().SongSelected);
    QVERIFY(rig.prompter.Questions().empty());
}

void tst_SongLoading::searchedSongOpensFromAnotherCategory() {
    LiveConsoleRig rig;
    rig.Open();
    LiveConsole& c = *rig.console;
    // A copy of the full list, because choosing a category refills the console's own.
    const QStringList all = rig.Songs().Titles();
    const int grace = int(all.indexOf(Song));
    // The ID as the search window lists it, without the list's own form.
    const QString id = QString::number(qint64(RecordIdValue(rig.Songs().RecordIds()[grace])));
    // "Worship" serves as a category without the wanted song; the check after the click makes sure
    // of that, since otherwise the return to the full list would prove nothing.
    rig.view.categoryIndex = int(rig.view.categories.indexOf(QStringLiteral("Worship")));
    QVERIFY(rig.view.categoryIndex > 0);
    // The view's category index is a plain field in the fake, so the console has to be told of the
    // change by calling its handler.
    c.cboCategories_Click();
    QVERIFY(!rig.Songs().Titles().contains(Song));
    c.TakeSearchedSong(id);
    // Entry 0 is the full list. The console has to go back to it before it can select a song that
    // the chosen category does not show.
    QCOMPARE(rig.view.categoryIndex, 0);
    QCOMPARE(rig.Songs().Titles(), all);
    QCOMPARE(rig.view.SelectedSongRow(), grace);
    QVERIFY(c.Position().Song().SongSelected);
    QCOMPARE(c.Position().Song().Fields.SongName, Song);
    // A song the list does not hold opens nothing and asks nothing.
    const QString other = all.value(grace == 0 ? 1 : 0);
    rig.OpenSong(other);
    c.TakeSearchedSong(QStringLiteral("987654"));
    QCOMPARE(c.Position().Song().Fields.SongName, other);
    QVERIFY(rig.prompter.Questions().empty());
}

void tst_SongLoading::reloadAfterSingleEdit() {
    LiveConsoleRig rig;
    rig.Open();
    rig.OpenSong(Song);
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    // Set by hand so that the test can see the reload keep it.
    c.Position().MarkSongInfoShown(true);
    // Changes the verse in the file only; the console goes on showing the old text until it is
    // told to reload the record.
    EditSong(rig.SongFile(), Song, {{L::Verse(1), "Edited verse"}});
    c.ResetFromSingleEdit(c.Position().Song().CurrentRecordID);
    QCOMPARE(ui.Box(Row::Verses, 0).Text, QStringLiteral("Edited verse"));
    QVERIFY(c.Position().Song().SongInfoShown);
    // A song deleted meanwhile: reported, the settings back as they were.
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    rig.prompter.AnswerMsgBox(vbOK);
    // No song has this ID, so the reload fails halfway. Tracking and the song info mark must come
    // out as they were before it, on the failing path too.
    c.ResetFromSingleEdit(999999);
    QCOMPARE(rig.prompter.Titles(), QStringList{"Song not found!"});
    QVERIFY(clsOptions::Instance().Tracking.CCLITrackingEnable);
    QVERIFY(c.Position().Song().SongInfoShown);
}

void tst_SongLoading::openSongFile() {
    LiveConsoleRig rig;
    rig.Open();
    rig.OpenSong(Song);
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    // Cancel changes nothing.
    rig.prompter.AnswerCancel();
    c.mnuLoadSongList_Click();
    QVERIFY(c.Position().Song().SongSelected);
    QCOMPARE(CurrentSongFileName(), rig.SongFile());
    // Another song file: the song goes, the list is the new file's; an old
    // or odd file is not checked here.
    const QString other = rig.home.File(QStringLiteral("data/Other.mdb"));
    QVERIFY(QFile::copy(rig.SongFile(), other));
    // The copy would otherwise list the same titles. Renaming one song in it gives a title found
    // only in the new list and one found only in the old.
    EditSong(other, Song, {{L::Title, "Only in the other file"}});
    rig.prompter.AnswerText(other);
    c.mnuLoadSongList_Click();
    QCOMPARE(rig.prompter.Questions().back().title, QStringLiteral("Load song file"));
    QCOMPARE(CurrentSongFileName(), other);
    QVERIFY(!c.Position().Song().SongSelected);
    // The boxes of the first three verse rows must go back to the label for no part, so that
    // nothing of the previous song can still be chosen.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ui.Box(Row::Verses, i).Label, SongParts::NoPartLabel());
    QVERIFY(c.SongList().Titles().contains(QStringLiteral("Only in the other file")));
    QVERIFY(!c.SongList().Titles().contains(Song));
}

void tst_SongLoading::openingRefusedWhileRecording() {
    LiveConsoleRig rig;
    rig.Open();
    LiveConsole& c = *rig.console;
    c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
    // Opening a song file and opening a queue are refused alike, so one loop calls both through
    // pointers to member functions.
    for (void (LiveConsole::*entry)() :
         {&LiveConsole::mnuLoadSongList_Click, &LiveConsole::mnuLoadQueList_Click}) {
        rig.prompter.AnswerMsgBox(vbOK);
        (c.*entry)();
        QCOMPARE(rig.prompter.Questions().back().title, QStringLiteral("Macro recording on"));
    }
    // Two questions for two calls: the refusal comes before any file dialog is shown.
    QCOMPARE(rig.prompter.Questions().size(), size_t(2));
    QCOMPARE(CurrentSongFileName(), rig.SongFile());
}

void tst_SongLoading::setupPreviewSongInfo_data() {
    QTest::addColumn<QString>("showInfoOn");
    QTest::addColumn<bool>("info");
    QTest::newRow("all") << "All" << true;
    QTest::newRow("one verse") << "Verse 2" << true;
    QTest::newRow("first, as an empty field") << "" << true;
    // "None" is compared without regard to letter case, as the next row shows; either spelling
    // leaves no room for the title lines.
    QTest::newRow("none") << "None" << false;
    QTest::newRow("none in lower case") << "none" << false;
}

// The automatic preview of a song's setup sketches the song in the mini view
// leaving room for its title lines, which the mini view is set to show,
// unless the song's show-info entry is "None".
void tst_SongLoading::setupPreviewSongInfo() {
    QFETCH(QString, showInfoOn);
    QFETCH(bool, info);
    LiveConsoleRig rig;
    clsOptions& o = clsOptions::Instance();
    // The options, the saved setup and the edited song all have to be in place before the console
    // opens, as they decide what the automatic preview draws.
    o.Misc.AutoPrevSetup = true;
    o.Misc.ShowSongInfoInMini = true;
    // Text at the bottom moves up for the title lines; the song takes the
    // current setup.
    o.Look.VerticalCentered = QStringLiteral("Bot");
    QVERIFY(o.SaveProjector(rig.home.File(QStringLiteral("Curproj.dat")), false));
    EditSong(rig.SongFile(), Song, {{L::ShowInfoOn, showInfoOn}, {L::SongSetup, ""}});
    rig.Open();
    rig.OpenSong(Song);
    clsProjector& engine = rig.console->Engine();
    PreviewBox* mini = engine.MiniView();
    QVERIFY(mini);
    // Taken before any sketch is made, so it holds what the console itself drew when the song was
    // opened.
    const QImage previewed = mini->Image();
    const auto sketch = [&](bool songInfo) {
        // Draws into a copy of the mini view, which has the same size and settings but leaves the
        // original picture alone. The text has to match the automatic preview's exactly for the
        // pictures to be equal.
        PreviewBox box = *mini;
        LiveOutput::Of(engine).SketchSong(
            box,
            QStringLiteral("Auto preview of\r\nCurrent song's\r\n"
                           "Projector setup\r\nNot shown on projector"),
            songInfo);
        return box.Image();
    };
    // If both sketches looked the same, the next comparison would pass for either setting and
    // prove nothing.
    QVERIFY(sketch(true) != sketch(false));
    QCOMPARE(previewed, sketch(info));
    // The show-info choice must agree with the picture: "None" is ticked exactly when no room was
    // left for the title lines.
    QCOMPARE(rig.console->ShowInfo().NoneTicked(), !info);
}

QTEST_MAIN(tst_SongLoading)
#include "tst_songloading.moc"
