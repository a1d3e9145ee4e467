/*
 * Opens items of a queue in the console and checks what that does to the current song, the
 * projector, the mini view, the message boxes and the launcher. The console tests build a rig,
 * have it save a queue file and open it, script the answers to the boxes they expect, then
 * double-click an item and compare the state with snapshots taken before. Other tests put the
 * decoding, refusal and verse text rules to the test directly, with no console. The queue,
 * projector, options, sound player and verse slots are shared by the whole process, so helpers and
 * tests put back what they change there.
 */
#include "tests/console/ConsoleRig.h"

#include "console/QueueItemOpening.h"
#include "console/SlideshowControl.h"
#include "core/BibleVerseTexts.h"
#include "core/QueuedFileLaunch.h"
#include "platform/PictureFile.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorSerialControl.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"
#include "tests/support/DeclaredPicture.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/UnusableFile.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <utility>

using L = SongFileLayout;
using K = QueItemCode;

using B = ConsoleView::Button;
using M = ConsoleView::Mode;

namespace {
const QString Amazing = QStringLiteral("Amazing Grace");
// A different title from the one the rig loads, so that a test can tell whether opening a queue
// replaced the current song.
const QString Abide = QStringLiteral("Abide with Me");

// Counts the codes a flash-freeze sends.
class CountedSerial : public ProjectorSerialControl {
public:
    // Registers itself with the engine on construction, so declaring one in a test is enough. The
    // engine must outlive it, since the destructor uses the reference again.
    explicit CountedSerial(clsProjector& engine) : m_engine(engine) {
        engine.SetSerialControl(this);
    }
    // Taken off the engine before the counters go, or the projector, which lives on into the next
    // test, would keep a pointer to a destroyed object.
    ~CountedSerial() override { m_engine.SetSerialControl(nullptr); }
    void PressUnfreeze() override { ++unfreezes; }
    void PressFreeze() override { ++freezes; }
    int unfreezes = 0;
    int freezes = 0;

private:
    clsProjector& m_engine;
};

// The console with the sample song file, Amazing Grace loaded from the song
// list (so there is a current song to forget) and files of every kind in
// the program folder's "media" folder.
// The sound items' player while a test lives: it keeps what it was asked to
// play and plays nothing.
class SilentPlayer : public SoundPlayer {
public:
    // Goes into the shared services at once, so it has to exist before an item is opened. Only one
    // can be installed at a time, as a second would take the first one's place.
    SilentPlayer() { Services::SetSoundPlayer(this); }
    ~SilentPlayer() override { Services::SetSoundPlayer(nullptr); }
    void CloseAll() override {}
    void Play(const QString& path) override { played << path; }
    QStringList played;
};

// Adds to the live console what the queue tests share: files to queue, a writer of queue files, a
// double-click on an item, and snapshots of the projector and the mini view.
class ItemRig : public LiveConsoleRig {
public:
    ItemRig() {
        // The queue is shared by the process, so items from an earlier test are dropped before the
        // console opens over it.
        clsQue::Instance().Clear();
        Open();
        OpenSong(Amazing);
        QDir().mkpath(home.File(QStringLiteral("media")));
        // The bytes are no real deck, clip or animation. The tests look at names and paths passed
        // on, not at what is inside these files.
        for (const char* name : {"Show.ppt", "Notes.txt", "Clip.wav", "Film.mp4", "Anim.swf"})
            Write(QString::fromLatin1(name), "some bytes");
        // Present and readable as a file, but no picture decoder accepts it, which keeps this case
        // apart from a missing file.
        Write(QStringLiteral("Broken.jpg"), "not a picture at all");
        // Small on disk, but its header declares 9000 by 9000, which is 81 million pixels. It is
        // refused for its dimensions, not for its length in bytes.
        Write(QStringLiteral("Huge.bmp"), BitmapDeclaring(9000, 9000));
        Write(QStringLiteral("TopDown.bmp"), Bitmap8(64, 48, true, false, Bitmap8Rows(64, 48)));
        Write(QStringLiteral("Run.sh"), "#!/bin/sh\necho hello\n");
        Write(QStringLiteral("Run.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n");
        // QFile::copy does not overwrite, so this also relies on the media folder having no
        // Cross.jpg yet.
        QVERIFY(QFile::copy(home.File(QStringLiteral("Cross.jpg")), Media("Cross.jpg")));
    }
    // Runs before the base rig is torn down. The shared queue outlives the rig, so both its items
    // and the name of a file under this rig's home are taken out of it.
    ~ItemRig() {
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
    }
    // An empty name gives the media folder itself, which notOpened uses as an item that exists but
    // is no file.
    QString Media(const QString& name) const { return home.File(QStringLiteral("media/") + name); }
    // Replaces a file of that name, and the bytes are flushed when the QFile goes out of scope. A
    // failed QVERIFY in a helper like this marks the test as failed but returns from the helper,
    // not from the test.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(Media(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The file a kind is tried with.
    QString FileFor(int kind) const {
        // The kinds that differ only in the monitor share a file, so the tests can compare both
        // against the same path. The default serves Flash; a verse has no file, and kindByMode
        // does not ask for one.
        switch (kind) {
        case K::PowerPointImport:
        case K::PowerPointPrimary:
        case K::PowerPointProjector:
            return Media(QStringLiteral("Show.ppt"));
        case K::OtherPrimary:
        case K::OtherProjector:
            return Media(QStringLiteral("Notes.txt"));
        case K::Picture:
            return Media(QStringLiteral("Cross.jpg"));
        case K::Video:
            return Media(QStringLiteral("Film.mp4"));
        case K::Audio:
            return Media(QStringLiteral("Clip.wav"));
        default:
            return Media(QStringLiteral("Anim.swf"));
        }
    }
    // A queue of items: a song by its title, a verse as "*" and its text,
    // or a kind and a file ("4:/path").
    void Queue(const QStringList& items) {
        // Built in a queue of its own and saved, so that the console reads it back from disk as it
        // would an operator's file, and the shared queue is filled by the console alone.
        clsQue que;
        que.SetFileName(home.File(QStringLiteral("data/Items.que")));
        que.SetSongFilename(SongFile());
        for (const QString& item : items) {
            // The star is looked for before the colon, because a verse reference has a colon too:
            // "*John 3:16" would otherwise be taken for a kind and a path. The star stays in the
            // title, while the text starts with the reference without it.
            if (item.startsWith(QLatin1Char('*'))) {
                que.AddItem(item, item.mid(1) + QStringLiteral("\r\nthe verse"));
            } else if (item.contains(QLatin1Char(':'))) {
                // Takes everything after the first colon, so a path with colons of its own stays
                // whole. "4:/pics/Cross.jpg" gives the kind 4 and the path "/pics/Cross.jpg".
                const QString path = item.section(QLatin1Char(':'), 1);
                que.AddItem(QFileInfo(path).fileName(),
                            K::FileCode(item.section(QLatin1Char(':'), 0, 0).toInt(), path));
            } else {
                ::SongFile file;
                // A song is queued by its record id, so its title is looked up in the song file
                // first. A title the file does not hold fails the test here instead of queueing a
                // wrong song.
                file.Open(SongFile(), DbConnection::ReadOnly);
                DbTable songs = file.Songs();
                QVERIFY(songs.FindFirst(L::Title,
                                        [&](const QVariant& v) { return v.toString() == item; }));
                que.AddItem(item, songs.Text(L::RecordId));
            }
        }
        // Has to be on disk before the next line, which hands the console nothing but the file's
        // name.
        QVERIFY(que.Save());
        console->OpenQueueFile(que.FileName());
    }
    // Joins a kind and a path into the form Queue takes apart again.
    static QString FileItem(int kind, const QString& path) {
        return QString::number(kind) + QLatin1Char(':') + path;
    }
    // Positions count from 1, as the queue list does. Selecting comes first, because the
    // double-click handler is given no position.
    void OpenItem(int position) {
        view.SelectQueueItem(position);
        console->lstQueList_DBLClick();
    }
    // A deep copy, so that a later repaint cannot change a snapshot a test keeps for comparison.
    QImage Projected() const { return clsProjector::Instance().Scene().Picture().copy(); }
    // Gives a null image when the engine has no mini view, so a test that compares for a change
    // should first check that it holds a picture.
    QImage Mini() const {
        const PreviewBox* mini = console->Engine().MiniView();
        return mini ? mini->Image().copy() : QImage();
    }
};
} // namespace

// A slot runs once for each row of the slot with its name and "_data" added. QFETCH and QTEST find
// a column by its name, so a column renamed in one slot must be renamed in the other.
class tst_QueueItems : public QObject {
    Q_OBJECT
private slots:
    // Which mode refuses which kind, with the exact message; RS-232 is
    // asked first.
    void refusals_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("rs232");
        QTest::addColumn<bool>("recording");
        // An empty title stands for "not refused"; the text is then empty as well and is not
        // compared.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString ppt =
            QStringLiteral("Powerpoint support not available in RS232 flash-freeze mode");
        const QString pptText = QStringLiteral("Powerpoint slideshows cannot be shown in RS232 "
                                               "flash-freeze mode. Try using Slideshow mode.");
        const QString launch =
            QStringLiteral("Launch other not available in RS232 flash-freeze mode");
        const QString launchText =
            QStringLiteral("Launch other feature cannot not supported in "
                           "RS232 flash-freeze mode. Try using Slideshow mode.");
        const QString video =
            QStringLiteral("Video clips not available in RS232 flash-freeze mode");
        const QString videoText = QStringLiteral(
            "Video clips cannot be shown in RS232 flash-freeze mode. Try using Slideshow mode.");
        const QString flash =
            QStringLiteral("Shockwave/Flash not available in RS232 flash-freeze mode");
        const QString flashText = QStringLiteral("Shockwave/Flash files cannot be shown in RS232 "
                                                 "flash-freeze mode. Try using Slideshow mode.");
        const QString macro = QStringLiteral("No macro support");
        // Values go into a row by position, so the order here must be that of the columns added
        // above.
        const auto row = [](const char* name, int kind, bool rs232, bool recording,
                            const QString& title, const QString& text) {
            QTest::newRow(name) << kind << rs232 << recording << title << text;
        };
        row("import, RS-232", K::PowerPointImport, true, false, ppt, pptText);
        row("import, recording", K::PowerPointImport, false, true, macro,
            "Powerpoint import not supported in macros.");
        // With both modes on, either message could apply, so this row and the one for Flash settle
        // which mode is asked first.
        row("import, both: RS-232 first", K::PowerPointImport, true, true, ppt, pptText);
        row("import, neither", K::PowerPointImport, false, false, "", "");
        row("slide show, RS-232", K::PowerPointPrimary, true, false, ppt, pptText);
        // Recording alone refuses the import and Flash. A slide show, another file or a video may
        // be opened while a macro is recorded.
        row("slide show, recording", K::PowerPointPrimary, false, true, "", "");
        row("slide show on projector, RS-232", K::PowerPointProjector, true, false, ppt, pptText);
        row("other file, RS-232", K::OtherPrimary, true, false, launch, launchText);
        row("other file, recording", K::OtherPrimary, false, true, "", "");
        row("other file on projector, RS-232", K::OtherProjector, true, false, launch, launchText);
        // Pictures, verses and sounds are tried with both modes on at once, so that one row shows
        // that neither mode refuses them.
        row("picture, both", K::Picture, true, true, "", "");
        row("verse, both", K::BibleVerse, true, true, "", "");
        row("video, RS-232", K::Video, true, false, video, videoText);
        row("video, recording", K::Video, false, true, "", "");
        row("sound, both", K::Audio, true, true, "", "");
        row("Flash, RS-232", K::Flash, true, false, flash, flashText);
        row("Flash, recording", K::Flash, false, true, macro,
            "Shockwave/Flash not supported in macros.");
        row("Flash, both: RS-232 first", K::Flash, true, true, flash, flashText);
    }
    // Asks for the refusal without a console: it follows from the item's code and the two modes.
    void refusals() {
        QFETCH(int, kind);
        QFETCH(bool, rs232);
        QFETCH(bool, recording);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QueueItemOpening::Modes modes;
        modes.RS232Freeze = rs232;
        modes.RecordingMacro = recording;
        // The path need not exist, since a refusal does not depend on the file. A verse has a slot
        // number in place of a path, so its code is built differently.
        const QString code = kind == K::BibleVerse ? K::VerseCode(0) : K::FileCode(kind, "/f.x");
        const std::optional<QueueItemOpening::Message> refusal =
            QueueItemOpening(code).Refusal(modes);
        // Checked first in both directions: a message where none is expected fails as surely as a
        // missing one. After that the title and text are compared together.
        QCOMPARE(refusal.has_value(), !title.isEmpty());
        if (refusal)
            QCOMPARE(*refusal, (QueueItemOpening::Message{title, text}));
    }

    // Decoding and the rules around the dispatch.
    void decoding_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("needsFile");
        QTest::addColumn<QString>("caption");
        // A file's code is a minus sign, the number of its kind and the path, with nothing between
        // them: "-4/pics/Cross.jpg" is kind 4 and "/pics/Cross.jpg".
        QTest::newRow("picture") << "-4/pics/Cross.jpg" << 4 << "/pics/Cross.jpg" << true
                                 << "Cross.jpg";
        // A kind of two digits must be read whole: taken digit by digit, "-10/a/0.wav" would be
        // kind 1 with the path "0/a/0.wav".
        QTest::newRow("sound") << "-10/a/0.wav" << 10 << "/a/0.wav" << true << "0.wav";
        QTest::newRow("Flash") << "-11/a/b.swf" << 11 << "/a/b.swf" << true << "b.swf";
        // A verse's number is a slot, not a file. The space before it stays in the path, no file
        // is needed, and the caption comes from the list's text, as there is no file name to show.
        QTest::newRow("verse, slot 10") << "-7 10" << 7 << " 10" << false << "list text";
        // A number that stands for no kind is still decoded: it counts as needing a file and takes
        // its caption from the path.
        QTest::newRow("no known kind") << "-0/x" << 0 << "/x" << true << "x";
    }
    // Caption is given a list text in every row; the file rows expect it to be passed over for the
    // file's name.
    void decoding() {
        QFETCH(QString, code);
        const QueueItemOpening item(code);
        QTEST(item.Kind(), "kind");
        QTEST(item.Path(), "path");
        QTEST(item.NeedsFile(), "needsFile");
        QTEST(item.Caption(QStringLiteral("list text")), "caption");
    }

    void rulesAroundTheDispatch() {
        using O = QueueItemOpening;
        O::Modes held;
        // Opening is held back when these three are on together. The loop below turns off one at a
        // time, on a fresh copy, to show that none of them can be left out.
        held.Slideshow = held.Frozen = held.SlideshowWindowWasFrozen = true;
        QVERIFY(O::HeldBySlideshow(held));
        for (bool O::Modes::*flag :
             {&O::Modes::Slideshow, &O::Modes::Frozen, &O::Modes::SlideshowWindowWasFrozen}) {
            O::Modes one = held;
            one.*flag = false;
            QVERIFY(!O::HeldBySlideshow(one));
        }
        QCOMPARE(O::OwnerFor(true), O::Owner::SlideshowWindow);
        QCOMPARE(O::OwnerFor(false), O::Owner::Console);
        // These four cases pin the rule: with the first flag off, the second one takes the
        // hourglass away unless the third is on too; with the first flag on, the third does not
        // bring it back.
        QVERIFY(O::ShowsHourglass(false, false, false));
        QVERIFY(O::ShowsHourglass(false, true, true));
        QVERIFY(!O::ShowsHourglass(false, true, false));
        QVERIFY(!O::ShowsHourglass(true, false, true));
        // Only what leaves the projector to another window puts the mini
        // view back first.
        QVERIFY(O(K::FileCode(K::Video, "/v")).RefreshesMiniView());
        QVERIFY(O(K::VerseCode(0)).RefreshesMiniView());
        QVERIFY(!O(K::FileCode(K::Picture, "/p")).RefreshesMiniView());
        QVERIFY(!O(K::FileCode(K::Audio, "/s")).RefreshesMiniView());
        QVERIFY(!O(K::FileCode(K::Flash, "/f")).RefreshesMiniView());
    }

    // Every kind in the console: the song is forgotten and the caption
    // set before a refusal; a kind whose window the program has not
    // installed here opens nothing and asks nothing.
    void kindByMode_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("rs232");
        QTest::addColumn<bool>("recording");
        // The titles of the boxes expected, in order. Their number also decides how many answers
        // the test scripts.
        QTest::addColumn<QStringList>("titles");
        const QStringList none;
        const auto row = [](const char* name, int kind, bool rs232, bool recording,
                            const QStringList& titles) {
            QTest::newRow(name) << kind << rs232 << recording << titles;
        };
        row("import", K::PowerPointImport, false, false, none);
        row("import, recording", K::PowerPointImport, false, true, {"No macro support"});
        row("import, both", K::PowerPointImport, true, true,
            {"Powerpoint support not available in RS232 flash-freeze mode"});
        // With nothing of Impress running, the deck opens at once.
        row("slide show, recording", K::PowerPointPrimary, false, true, none);
        row("slide show on projector", K::PowerPointProjector, false, false, none);
        row("other file", K::OtherPrimary, false, false, none);
        row("other file, RS-232", K::OtherPrimary, true, false,
            {"Launch other not available in RS232 flash-freeze mode"});
        row("other file on projector", K::OtherProjector, false, false, none);
        row("picture", K::Picture, false, false, none);
        row("picture, both", K::Picture, true, true, none);
        row("verse, RS-232", K::BibleVerse, true, false, none);
        row("video", K::Video, false, false, none);
        row("video, RS-232", K::Video, true, false,
            {"Video clips not available in RS232 flash-freeze mode"});
        // Sound plays even with both modes on, while the rows for video and Flash show these kinds
        // refused.
        row("sound, both", K::Audio, true, true, none);
        row("Flash", K::Flash, false, false, none);
        row("Flash, recording", K::Flash, false, true, {"No macro support"});
    }
    // Opens one item of the given kind behind a song, then checks the console, the tape, the
    // launcher, the player and the projector, so that a kind handled by the wrong one of them
    // shows up.
    void kindByMode() {
        QFETCH(int, kind);
        QFETCH(bool, rs232);
        QFETCH(bool, recording);
        QFETCH(QStringList, titles);
        // Declared before the rig, so it is in place while the console is built and is removed
        // after the console is gone.
        SilentPlayer player;
        ItemRig rig;
        RecordingLauncher launches;
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        const bool verse = kind == K::BibleVerse;
        rig.Queue(
            {Abide, verse ? QStringLiteral("*John 3:16") : rig.FileItem(kind, rig.FileFor(kind))});
        // Opening the queue has already made its first song current in place of the rig's own, so
        // there is a known song for the item to clear.
        QCOMPARE(c.Position().Song().CurrentSongTitle, Abide);
        // Ticked after the queue is open, so that the modes bear on the item under test and the
        // tape is expected to hold its one event.
        c.Modes().TakeTick(M::RS232Freeze, rs232);
        c.Modes().TakeTick(M::RecordMacro, recording);
        // One OK for each box expected, scripted before the double-click, because the boxes are
        // answered while the item is being opened.
        for (int i = 0; i < titles.size(); ++i)
            rig.prompter.AnswerMsgBox(vbOK);
        rig.OpenItem(2);
        QCOMPARE(rig.prompter.Titles(), titles);
        // Holds for refused rows too: a refusal by mode comes after the song has been cleared,
        // unlike the file checks in notOpened, which leave the song as it was.
        QVERIFY(!c.Position().Song().SongSelected);
        QVERIFY(c.Position().Song().CurrentSongTitle.isEmpty());
        QCOMPARE(ui.Box(SongParts::Row::Verses, 0).Label, SongParts::NoPartLabel());
        const QString caption =
            verse ? QStringLiteral("John 3:16") : QFileInfo(rig.FileFor(kind)).fileName();
        QCOMPARE(c.Position().SelectedSong(), caption);
        QVERIFY(ui.title.contains(caption));
        // The event is recorded even when the item is then refused: "import, recording" shows its
        // box and still leaves "Queue list 2" on the tape.
        QCOMPARE(c.Tape().Events(), recording ? QStringList{"Queue list 2"} : QStringList{});
        // Four kinds go to the launcher, unless RS-232 mode refused them. Recording plays no part
        // here: "slide show, recording" still expects Show.ppt to be opened.
        const bool launched = (kind == K::OtherPrimary || kind == K::OtherProjector ||
                               kind == K::PowerPointPrimary || kind == K::PowerPointProjector) &&
                              !rs232;
        QCOMPARE(launches.opened, launched ? QStringList{rig.FileFor(kind)} : QStringList{});
        QCOMPARE(player.played, kind == K::Audio ? QStringList{rig.FileFor(kind)} : QStringList{});
        QCOMPARE(clsProjector::Instance().ShowingImage(), kind == K::Picture);
    }

    // A queued picture: the mini view shows it at once; a frozen projector
    // keeps its picture until the unfreeze, and RS-232 mode flashes only
    // an unfrozen projector.
    void picture_data() {
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<bool>("rs232");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << false << false << "Cross.jpg";
        QTest::newRow("frozen") << true << false << "Cross.jpg";
        QTest::newRow("RS-232") << false << true << "Cross.jpg";
        QTest::newRow("RS-232, frozen") << true << true << "Cross.jpg";
        // Its rows stored from the top: a picture like any other.
        QTest::newRow("a top-down bitmap") << false << false << "TopDown.bmp";
    }
    // Shows a song first, opens the picture over it and compares the projector and the mini view
    // with how they looked before.
    void picture() {
        QFETCH(bool, frozen);
        QFETCH(bool, rs232);
        QFETCH(QString, file);
        ItemRig rig;
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        clsProjector& p = clsProjector::Instance();
        // Declared after the rig, so it is taken off the projector before the rig is destroyed.
        CountedSerial serial(p);
        const QString picture = rig.Media(file);
        rig.Queue({Amazing, rig.FileItem(K::Picture, picture)});
        // Puts the queue's song on the projector, so that the picture has something to replace and
        // a frozen projector something to keep.
        c.cmdNextFull_Click();
        QCOMPARE(rig.prompter.Titles(), QStringList{});
        // Frozen only now, after the song is up, so that the song is what the projector holds.
        if (frozen)
            p.Freeze();
        c.Modes().TakeTick(M::RS232Freeze, rs232);
        const QImage projected = rig.Projected();
        const QImage mini = rig.Mini();
        // Had the first snapshot been null, the comparison after opening would pass merely because
        // a mini view had appeared.
        QVERIFY(!mini.isNull());
        rig.OpenItem(2);
        QVERIFY(rig.prompter.Questions().empty());
        QVERIFY(rig.Mini() != mini);
        // One comparison serves both cases: a frozen projector must look the same as before, an
        // unfrozen one must have changed.
        QCOMPARE(rig.Projected() == projected, frozen);
        // The flags, and the file name below, tell of the picture even while the projector is
        // frozen and still shows the song.
        QVERIFY(p.ShowingImage());
        QVERIFY(!p.Cleared());
        QCOMPARE(c.Marks().ShowingImageFileName(), picture);
        // A flash is one freeze and one unfreeze, so both counts are 1 in the "RS-232" row. They
        // are 0 in "RS-232, frozen", where an unfreeze would have let the picture out.
        QCOMPARE(serial.freezes, rs232 && !frozen ? 1 : 0);
        QCOMPARE(serial.unfreezes, serial.freezes);
        // The picture opened while frozen was kept back, not lost: it reaches the projector with
        // the unfreeze.
        if (frozen) {
            p.Unfreeze();
            QVERIFY(rig.Projected() != projected);
        }
        // Nothing of the song is left to step through.
        QVERIFY(!ui.Enabled(B::NextSub));
        QVERIFY(!ui.Enabled(B::PrevSub));
        QCOMPARE(c.Position().Song().NextTextIndex, 0);
        QCOMPARE(c.Position().Song().Order.Count(), 0);
    }

    // A file that is gone or a picture that cannot be read: told, and the
    // song, the projector, its flags and the mini view stay.
    void notOpened_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        // What the box says after the name, where it says why.
        QTest::addColumn<QString>("why");
        QTest::newRow("picture gone") << int(K::Picture) << "Gone.jpg"
                                      << "File not found!"
                                      << "";
        QTest::newRow("sound clip gone") << int(K::Audio) << "Gone.wav"
                                         << "File not found!"
                                         << "";
        QTest::newRow("picture unreadable") << int(K::Picture) << "Broken.jpg"
                                            << "Picture not readable!"
                                            << "";
        // It is there, and whole: what is wrong is its size.
        QTest::newRow("picture too large") << int(K::Picture) << "Huge.bmp"
                                           << "Picture too large!"
                                           << "";
        // There, but no file: "not found" would send the operator looking.
        QTest::newRow("a folder") << int(K::OtherPrimary) << ""
                                  << "File not usable!"
                                  << " cannot be used.\r\nIt is a folder, not a file.";
        // The word before the colon names what is put at that path instead of a file; the rest is
        // the name queued, with an ending that fits the kind.
        QTest::newRow("a clip that is a FIFO") << int(K::Video) << "fifo:Evening.mp4"
                                               << "File not usable!"
                                               << "It is a FIFO (named pipe), not a file.";
        QTest::newRow("a sound clip that is a device") << int(K::Audio) << "device:Hymn.wav"
                                                       << "File not usable!"
                                                       << "It is a device, not a file.";
        QTest::newRow("a picture that is a folder") << int(K::Picture) << "folder:Album.jpg"
                                                    << "File not usable!"
                                                    << "It is a folder, not a file.";
        // One byte over the limit of 256 MiB: 256 x 1024 x 1024 is 268,435,456. Such a file is
        // turned away for its length as not usable, whereas Huge.bmp is refused for the size of
        // its picture.
        QTest::newRow("a picture larger than any")
            << int(K::Picture) << "large:Vast.jpg"
            << "File not usable!"
            << "It holds 268,435,457 bytes; a file of this kind holds at most 268,435,456.";
    }
    // Whatever is wrong with the file must be found before anything is changed, so the test takes
    // stock of the console and the projector first and expects the same afterwards.
    void notOpened() {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, why);
        ItemRig rig;
        LiveConsole& c = *rig.console;
        clsProjector& p = clsProjector::Instance();
        // "fifo:Name.mp4": what is made there in place of a file.
        const QString path = rig.Media(file.section(QLatin1Char(':'), -1));
        // For "fifo:Evening.mp4" the path ends in Evening.mp4 and the sort is "fifo". A row
        // without a colon makes nothing here: its file was written by the rig, is missing on
        // purpose, or, with an empty name, is the media folder.
        if (file.contains(QLatin1Char(':')))
            QVERIFY(MakeUnusableFile(file.section(QLatin1Char(':'), 0, 0), path,
                                     PictureFile::MaxFileBytes + 1));
        rig.Queue({Amazing, rig.FileItem(kind, path)});
        // Shows the first part of the song, which moves its next part to 1; the checks below
        // expect both to stay.
        c.cmdNextFull_Click();
        const QImage projected = rig.Projected();
        const QImage mini = rig.Mini();
        const QString caption = rig.view.title;
        rig.prompter.AnswerMsgBox(vbOK);
        rig.OpenItem(2);
        QCOMPARE(rig.prompter.Titles(), QStringList{title});
        QVERIFY(rig.prompter.Questions().back().text.startsWith(
            QStringLiteral("Queue list item: ") + path));
        // A picture that is there is refused in the decoder's words.
        if (file == QLatin1String("Broken.jpg"))
            QVERIFY2(rig.prompter.Questions().back().text.contains(
                         QStringLiteral("Unsupported image format.")),
                     qPrintable(rig.prompter.Questions().back().text));
        // Where the row gives no reason this passes for whatever text, since every string ends
        // with an empty one.
        QVERIFY2(rig.prompter.Questions().back().text.endsWith(why),
                 qPrintable(rig.prompter.Questions().back().text));
        QCOMPARE(rig.prompter.Questions().back().style, int(vbCritical));
        QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
        QCOMPARE(c.Position().Song().NextTextIndex, 1);
        QCOMPARE(rig.view.title, caption);
        QCOMPARE(rig.Projected(), projected);
        QCOMPARE(rig.Mini(), mini);
        QVERIFY(!p.ShowingImage());
        QVERIFY(!p.Cleared());
        QVERIFY(c.Marks().ShowingImageFileName().isEmpty());
        QVERIFY(!c.Data1().Bound());
        // An hourglass put up while opening must be taken down on the failing path too. Qt returns
        // null here when no override cursor is left.
        QVERIFY(!QApplication::overrideCursor());
    }

    // Whatever item opens, a Flash animation that is showing ends first.
    void openingAnItemEndsFlash() {
        ItemRig rig;
        LiveConsole& c = *rig.console;
        rig.Queue({Amazing, rig.FileItem(K::Picture, rig.Media(QStringLiteral("Cross.jpg")))});
        // A song and a picture are opened in turn. The flag is set again before each, because the
        // opening before it has just cleared it.
        for (int position : {1, 2}) {
            c.Marks().SetPlayFlash(true);
            rig.OpenItem(position);
            QVERIFY(!c.Marks().PlayFlash());
        }
    }

    // "<<" and ">>" by the item's place in the queue; at the last place the
    // "Next queue" cue goes.
    void queueButtons_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("prevFull");
        QTest::addColumn<bool>("nextFull");
        QTest::newRow("first of three") << 3 << 1 << false << true;
        QTest::newRow("middle") << 3 << 2 << true << true;
        QTest::newRow("last of three") << 3 << 3 << true << false;
        QTest::newRow("only item") << 1 << 1 << false << false;
    }
    void queueButtons() {
        QFETCH(int, count);
        QFETCH(int, position);
        ItemRig rig;
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        const QString picture = rig.FileItem(K::Picture, rig.Media(QStringLiteral("Cross.jpg")));
        // The same picture fills every place, so the buttons can differ between rows only by the
        // item's position.
        rig.Queue(QStringList(count, picture));
        // A cue left from a song's last part.
        c.Position().SetNextSongFlash(true);
        // The cue is put on in the view as well as in the position's own flag, so that the checks
        // below see both go off.
        ui.nextSongCueShown = true;
        // Enabled on purpose: otherwise finding it disabled afterwards would prove nothing.
        ui.SetEnabled(B::NextSub, true);
        rig.OpenItem(position);
        QTEST(ui.Enabled(B::PrevFull), "prevFull");
        QTEST(ui.Enabled(B::NextFull), "nextFull");
        QVERIFY(!ui.Enabled(B::NextSub));
        QVERIFY(!ui.Enabled(B::PrevSub));
        QVERIFY(!c.Position().NextSongFlash());
        QVERIFY(!ui.nextSongCueShown);
        QVERIFY(rig.prompter.Questions().empty());
    }

    // ">>" at the end of a song's play order crosses into a picture that is
    // the last item: shown, and ">>" goes off.
    void nextFullIntoALastPicture() {
        ItemRig rig;
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        const QString picture = rig.Media(QStringLiteral("Cross.jpg"));
        rig.Queue({Abide, rig.FileItem(K::Picture, picture)});
        // Clicks until the song gives way to the picture or the button goes off. The limit of 20
        // keeps a song that never ends from hanging the test; the checks below then fail.
        for (int i = 0; i < 20 && c.Position().Song().SongSelected && ui.Enabled(B::NextFull); ++i)
            c.cmdNextFull_Click();
        QVERIFY(clsProjector::Instance().ShowingImage());
        QCOMPARE(c.Queue().Selected(), 2);
        QVERIFY(!ui.Enabled(B::NextFull));
        QVERIFY(ui.Enabled(B::PrevFull));
        QVERIFY(rig.prompter.Questions().empty());
    }

    // In slideshow mode a projector frozen by the slideshow control window
    // keeps everything but songs from opening.
    void heldInSlideshowMode_data() {
        // The projector is frozen and slideshow mode is on in both rows. They differ only in
        // whether the slideshow window did the freezing.
        QTest::addColumn<bool>("windowFroze");
        QTest::addColumn<bool>("held");
        QTest::newRow("frozen by the window") << true << true;
        QTest::newRow("frozen otherwise") << false << false;
    }
    void heldInSlideshowMode() {
        QFETCH(bool, windowFroze);
        QFETCH(bool, held);
        ItemRig rig;
        LiveConsole& c = *rig.console;
        clsProjector& p = clsProjector::Instance();
        rig.Queue(
            {Amazing, rig.FileItem(K::Picture, rig.Media(QStringLiteral("Cross.jpg"))), Abide});
        // Stands in for the slideshow window having frozen the projector itself; the freeze below
        // does not say who asked for it.
        c.Slideshow().WasFrozen = windowFroze;
        c.Modes().TakeTick(M::Slideshow, true);
        p.Freeze();
        rig.OpenItem(2);
        // When held, the item leaves the song current. When not, the picture takes over as usual,
        // although the projector is frozen.
        QCOMPARE(c.Position().Song().CurrentSongTitle.isEmpty(), !held);
        QCOMPARE(p.ShowingImage(), !held);
        // A song opens in both rows, which shows that the hold is for the picture and not for the
        // whole queue.
        rig.OpenItem(3);
        QCOMPARE(c.Position().Song().CurrentSongTitle, Abide);
        // The item is held back silently, with no box to tell the operator.
        QVERIFY(rig.prompter.Questions().empty());
    }

    // A queued file that would run a program asks first, shown its path,
    // whichever monitor its item opens on, and then runs itself there (a
    // desktop entry through gio); a document opens at once; a failed start
    // is reported. A slide show started with "Show" runs nothing of the
    // file's and asks nothing.
    void queuedFileThatRunsAsksFirst_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("file");
        // The button pressed in the one box a row expects, or -1 where no box should come and so
        // none is scripted.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("works");
        QTest::addColumn<QStringList>("titles");
        // Whether the file was handed to the desktop's opener. A program that is run directly
        // shows up in "started" instead, and a row never expects both.
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("started");
        const QStringList asked{QueuedFileLaunch::ConfirmTitle()};
        const QString none;
        // Stands for the file's own path, which is not known until the rig has made its folder;
        // the test puts the path in its place.
        const QString self = QStringLiteral("the file");
        QTest::newRow("document") << int(K::OtherPrimary) << "Open"
                                  << "Notes.txt" << -1 << true << QStringList{} << true << none;
        QTest::newRow("script, no") << int(K::OtherPrimary) << "Open"
                                    << "Run.sh" << int(vbNo) << true << asked << false << none;
        QTest::newRow("script, yes") << int(K::OtherPrimary) << "Open"
                                     << "Run.sh" << int(vbYes) << true << asked << false << self;
        // The opener is asked and fails, so the file still counts as opened, and the OK is for the
        // error box, not for a question.
        QTest::newRow("document that will not open")
            << int(K::OtherPrimary) << "Open"
            << "Notes.txt" << int(vbOK) << false << QStringList{"Error!"} << true << none;
        QTest::newRow("projector, document")
            << int(K::OtherProjector) << "Open"
            << "Notes.txt" << -1 << true << QStringList{} << true << none;
        QTest::newRow("projector, script, no")
            << int(K::OtherProjector) << "Open"
            << "Run.sh" << int(vbNo) << true << asked << false << none;
        QTest::newRow("projector, script, yes")
            << int(K::OtherProjector) << "Open"
            << "Run.sh" << int(vbYes) << true << asked << false << self;
        QTest::newRow("desktop entry, yes")
            << int(K::OtherPrimary) << "Open"
            << "Run.desktop" << int(vbYes) << true << asked << false << "gio";
        QTest::newRow("projector, desktop entry, yes")
            << int(K::OtherProjector) << "Open"
            << "Run.desktop" << int(vbYes) << true << asked << false << "gio";
        QTest::newRow("presentation, script, no")
            << int(K::PowerPointPrimary) << "Open"
            << "Run.sh" << int(vbNo) << true << asked << false << none;
        QTest::newRow("presentation on projector, script, no")
            << int(K::PowerPointProjector) << "Open"
            << "Run.sh" << int(vbNo) << true << asked << false << none;
        QTest::newRow("presentation on projector, script, yes")
            << int(K::PowerPointProjector) << "Open"
            << "Run.sh" << int(vbYes) << true << asked << false << self;
        QTest::newRow("presentation on projector, desktop entry, yes")
            << int(K::PowerPointProjector) << "Open"
            << "Run.desktop" << int(vbYes) << true << asked << false << "gio";
        QTest::newRow("presentation on projector, deck")
            << int(K::PowerPointProjector) << "Open"
            << "Show.ppt" << -1 << true << QStringList{} << true << none;
        // With "Show" the office program is started to present the file, so even a script is not
        // run and no question is put.
        QTest::newRow("slide show on projector, script")
            << int(K::PowerPointProjector) << "Show"
            << "Run.sh" << -1 << true << QStringList{} << false << "soffice";
    }
    void queuedFileThatRunsAsksFirst() {
        QFETCH(int, kind);
        QFETCH(QString, verb);
        QFETCH(QString, file);
        QFETCH(int, answer);
        QFETCH(bool, works);
        QFETCH(QString, started);
        ItemRig rig;
        RecordingLauncher launches;
        launches.works = works;
        QString& launchMode = clsOptions::Instance().Misc.PPTLaunchMode;
        // The launch mode is in options shared by the process, so the old value is kept to be put
        // back.
        const QString keptMode = std::exchange(launchMode, verb);
        const QString path = rig.Media(file);
        rig.Queue({rig.FileItem(kind, path)});
        if (answer >= 0)
            rig.prompter.AnswerMsgBox(answer);
        rig.OpenItem(1);
        // Put back before the checks, because a failed check returns at once and would leave the
        // mode changed for later tests.
        launchMode = keptMode;
        QTEST(rig.prompter.Titles(), "titles");
        // Only rows that expect the question are looked at: in the "Show" row nothing is asked,
        // and there would be no first question to read.
        if (file.startsWith(u"Run.") && answer >= 0)
            QVERIFY(rig.prompter.Questions().front().text.contains(path));
        QTEST(launches.opened == QStringList{path}, "opened");
        // No name means that nothing was started, "the file" means the queued path itself, and
        // another name is the program started, such as "gio".
        QCOMPARE(launches.started, started.isEmpty()        ? QStringList{}
                                   : started == u"the file" ? QStringList{path}
                                                            : QStringList{started});
    }

    // A queued file whose opener gives up soon after (its program refusing
    // to run) is told with the opener's reason, on either monitor, and the
    // console goes on.
    void queuedFileWhoseOpenerFailsIsTold_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("other file") << int(K::OtherPrimary);
        QTest::newRow("other file on projector") << int(K::OtherProjector);
        QTest::newRow("presentation") << int(K::PowerPointPrimary);
        QTest::newRow("presentation on projector") << int(K::PowerPointProjector);
    }
    // The opener starts well and then ends with an error, unlike the row in
    // queuedFileThatRunsAsksFirst where opening fails outright.
    void queuedFileWhoseOpenerFailsIsTold() {
        QFETCH(int, kind);
        ItemRig rig;
        RecordingLauncher launches;
        launches.openerExit = 1;
        // Ends in a line break, as a program's error output does; the text expected below has it
        // trimmed before the advice follows.
        launches.openerErrors = QStringLiteral("VLC is not supposed to be run as root. Sorry.\n");
        QString& launchMode = clsOptions::Instance().Misc.PPTLaunchMode;
        const QString keptMode = std::exchange(launchMode, QStringLiteral("Open"));
        const QString path = rig.FileFor(kind);
        rig.Queue({rig.FileItem(kind, path), Abide});
        rig.prompter.AnswerMsgBox(vbOK);
        rig.OpenItem(1);
        launchMode = keptMode;
        // Waits, because the opener's end is reported after the double-click has returned. The
        // launch mode is already back by then, so a timeout does not leave it changed.
        QTRY_COMPARE_WITH_TIMEOUT(rig.prompter.Titles(), QStringList{"Error!"}, EventTimeoutMs);
        QCOMPARE(rig.prompter.Questions()[0].text,
                 QStringLiteral("An error occurred trying to launch ") +
                     QFileInfo(path).fileName() +
                     QStringLiteral(" .\r\nIts program ended with this error: VLC is not "
                                    "supposed to be run as root. Sorry.\r\nOpen the file from "
                                    "the file manager to see whether it opens on this computer; "
                                    "if not, set up a program for this kind of file that works, "
                                    "then launch it again."));
        // The next item must still open normally after the error has been told.
        rig.OpenItem(2);
        QCOMPARE(rig.console->Position().Song().CurrentSongTitle, Abide);
    }

    // A verse item reads its text from the queue model while the model
    // still holds it, else from its slot, never past the model.
    void verseText_data() {
        QTest::addColumn<QStringList>("model");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        // Position 2 is the second item, "*B", whose text in the model is "model B". It wins over
        // slot 1, which the code names.
        QTest::newRow("model holds it") << QStringList{"*A", "*B"} << 2 << "-7 1"
                                        << "model B";
        QTest::newRow("model emptied") << QStringList{} << 2 << "-7 1"
                                       << "slot 1";
        QTest::newRow("model shorter") << QStringList{"*A"} << 2 << "-7 1"
                                       << "slot 1";
        // There is an item at position 2, but it has no star and so is no verse; its text must not
        // be taken for one.
        QTest::newRow("another item there") << QStringList{"*A", "Song"} << 2 << "-7 1"
                                            << "slot 1";
        // A slot number outside the range, or a negative one in the next row, gives empty text
        // instead of a read beyond the slots.
        QTest::newRow("slot out of range") << QStringList{} << 1 << "-7 51"
                                           << "";
        QTest::newRow("damaged slot") << QStringList{} << 1 << "-7 -3"
                                      << "";
    }
    void verseText() {
        QFETCH(QStringList, model);
        QFETCH(int, position);
        QFETCH(QString, code);
        // The slots are shared by the process. They are emptied here and again at the end, so that
        // slot 1 is the one slot filled and nothing is left for later tests.
        BibleVerseTexts::Clear();
        BibleVerseTexts::SetText(1, QStringLiteral("slot 1"));
        clsQue que;
        for (const QString& text : model)
            que.AddItem(text, QStringLiteral("model ") + text.mid(1));
        QTEST(QueueItemOpening::VerseText(que, position, code), "text");
        BibleVerseTexts::Clear();
    }

    // After a refused song file the list stays over an emptied model: its
    // verse item still opens.
    void verseAfterARefusedSongFile() {
        ItemRig rig;
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        rig.Queue({Abide, QStringLiteral("*Psalm 23:1")});
        const QString odd = rig.home.File(QStringLiteral("data/Odd.mdb"));
        QFile f(odd);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 2048 bytes that are no database: the file is there and can be read, but it cannot be
        // opened as a song file.
        f.write(QByteArray(2048, 'x'));
        // Closed before the console reads it, so that the bytes are on disk and not still in the
        // buffer.
        f.close();
        clsQue bad;
        bad.SetFileName(rig.home.File(QStringLiteral("data/Bad.que")));
        bad.SetSongFilename(odd);
        bad.AddItem(Amazing, QStringLiteral(" 1"));
        QVERIFY(bad.Save());
        // For the box about the bad song file. It is the only answer scripted, and the titles
        // checked below show that opening the verse adds no second box.
        rig.prompter.AnswerMsgBox(vbOK);
        c.OpenQueueFile(bad.FileName());
        // This is the mismatch under test: the model holds nothing, while the list still shows the
        // two items of the first queue.
        QCOMPARE(clsQue::Instance().QueCount(), 0);
        QCOMPARE(ui.QueueCount(), 2);
        rig.OpenItem(2);
        QCOMPARE(rig.prompter.Titles(), QStringList{"Bad song file!"});
        QCOMPARE(c.Position().SelectedSong(), QStringLiteral("Psalm 23:1"));
        // The text was put in slot 0 when the first queue was read, and it is still there although
        // the model was emptied since.
        QCOMPARE(BibleVerseTexts::Text(0), QStringLiteral("Psalm 23:1\r\nthe verse"));
    }
};

QTEST_MAIN(tst_QueueItems)
#include "tst_queueitems.moc"
