/*
 * Runs the queue list editor against a QueRig, whose view, prompter, launcher and console record
 * what the editor does, and checks how Preview treats queued programs, presentations, pictures,
 * sound clips, videos and Flash movies. The tests write their files under rig.Data, call
 * rig.Enter, hand the prompter its answers and only then call the editor, since an answer has to
 * be waiting when the question comes. Items get into the list through the insert commands, a queue
 * file, the shared clsQue or the list itself. The outcome is read from the recorded titles,
 * launches and console log, which gather entries until a test clears them.
 */
#include "tests/queue/QueueEditorRig.h"

#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/QueuedFileLaunch.h"
#include "media/FlashWindowOpener.h"
#include "media/VideoForms.h"
#include "media/VideoWindowOpener.h"
#include "media/frmFlashWindow.h"
#include "media/frmVideo.h"
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"
#include "tests/media/TestMovie.h"
#include "tests/media/VideoFakes.h"
#include "tests/support/DeclaredPicture.h"
#include "tests/support/UnusableFile.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

// The queue list editor's previews of the items that are not songs.
class QueueEditorPreviewsTest : public QObject {
    Q_OBJECT
private slots:
    void previewOfAQueuedProgramAsksFirst();
    void previewOfAFileThatIsThereButUnusableSaysWhy_data();
    void previewOfAFileThatIsThereButUnusableSaysWhy();
    void presentationInsertAndPreview_data();
    void presentationInsertAndPreview();
    void previewOnTheProjectorAsksFirst_data();
    void previewOnTheProjectorAsksFirst();
    void previewOfAPicture_data();
    void previewOfAPicture();
    void soundPreviewPlaysOnTheConsole();
    void previewOfAVideoAndAFlashMovie();
};

// The program is inserted first, with its path as the answer to the file dialog, and previewed
// twice: once while the file exists, where the answer No must stop the launch, and once after it
// is deleted, where a message takes the place of the question.
void QueueEditorPreviewsTest::previewOfAQueuedProgramAsksFirst() {
    QueRig rig;
    const QString program = rig.Data(QStringLiteral("start-slides"));
    {
        // The enclosing block ends the QFile's life, which flushes and closes it, so the script's
        // bytes are on disk before the editor looks at the path.
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    rig.Enter();
    // Set by hand so that the check after InsertOther proves the command hid it, and does not
    // merely find a value that was false from the start.
    rig.view.insertableShown = true;
    rig.prompter.AnswerText(program);
    rig.editor.InsertOther();
    QVERIFY(!rig.view.insertableShown);
    // An item's code is a minus sign, the number of its kind and then the full path, with nothing
    // between number and path.
    QCOMPARE(rig.Codes(), QStringList{QStringLiteral("-3") + program});
    QVERIFY(rig.view.Enabled(QueueView::Button::Preview));
    rig.prompter.AnswerMsgBox(vbNo);
    rig.editor.Preview();
    QVERIFY(rig.prompter.Questions().back().text.contains(program));
    // An empty list after the answer No is the point of the test: the question has to come before
    // the launch, not after it.
    QVERIFY(rig.launcher.started.isEmpty());
    // A file that is gone is named.
    QFile::remove(program);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Preview();
    // Titles gather over the whole test, so the confirmation of the first preview is still in the
    // list and only the last entry belongs to this one.
    QCOMPARE(rig.prompter.Titles().back(), QStringLiteral("File not found!"));
}

// The column "made" says what to put at the item's path, "title" is the whole title of the message
// and "why" is only the end of its text, as the path comes before it.
void QueueEditorPreviewsTest::previewOfAFileThatIsThereButUnusableSaysWhy_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("why");
    QTest::newRow("a clip that is a FIFO") << int(QueItemCode::Video) << "fifo"
                                           << "File not usable!"
                                           << "It is a FIFO (named pipe), not a file.";
    QTest::newRow("a picture that is a folder") << int(QueItemCode::Picture) << "folder"
                                                << "File not usable!"
                                                << "It is a folder, not a file.";
    QTest::newRow("a sound clip that is a device") << int(QueItemCode::Audio) << "device"
                                                   << "File not usable!"
                                                   << "It is a device, not a file.";
    // The file is made with PictureFile::MaxFileBytes + 1 bytes. The limit is 256 * 1024 * 1024 =
    // 268,435,456, so one byte more gives the 268,435,457 in the text. Both numbers are spelled
    // out here and have to follow if the constant changes.
    QTest::newRow("a picture larger than any")
        << int(QueItemCode::Picture) << "large"
        << "File not usable!"
        << "It holds 268,435,457 bytes; a file of this kind holds at most 268,435,456.";
    // For "nothing" no file is made at all. This row keeps the two titles apart: a path with
    // nothing there is still "not found", while the rows above are "not usable".
    QTest::newRow("a picture that is gone") << int(QueItemCode::Picture) << "nothing"
                                            << "File not found!"
                                            << " not found.";
}

// A queued file that is there but no file the preview can use says why, in
// place of "not found", which would send the user looking for it.
void QueueEditorPreviewsTest::previewOfAFileThatIsThereButUnusableSaysWhy() {
    QFETCH(int, kind);
    QFETCH(QString, made);
    QFETCH(QString, title);
    QFETCH(QString, why);
    QueRig rig;
    rig.Enter();
    const QString path = rig.Data("Item");
    if (made != "nothing")
        QVERIFY(MakeUnusableFile(made, path, PictureFile::MaxFileBytes + 1));
    // The item goes straight into the editor's list, past the insert commands, so that Preview is
    // the first to meet the unusable file.
    rig.editor.Queue.AppendItem(QStringLiteral("Item"), kind, QueItemCode::FileCode(kind, path));
    // Preview works on the selected item, so the new row has to be the selection.
    rig.editor.Queue.SelectOnly(0);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Preview();
    // The whole list is compared, not just its last entry, so a second message would fail the test
    // as well.
    QCOMPARE(rig.prompter.Titles(), QStringList{title});
    const QString text = rig.prompter.Questions().back().text;
    QVERIFY2(text.startsWith(QStringLiteral("Queue list item: ") + path) && text.endsWith(why),
             qPrintable(text));
    QVERIFY(rig.launcher.started.isEmpty());
}

namespace {
// The slide windows as the editor sees them.
class QueuePresentations : public PresentationLink {
public:
    // What the next AskPresentationChoice returns; a test sets it before the insert.
    Choice choice = Choice::Cancelled;
    // What ClosePowerPointWindows returns. True keeps the editor from launching the deck, as the
    // rows with Impress open expect.
    bool impressOpen = false;
    // The calls in the order they came. As the whole list is compared, an unexpected call fails a
    // test just as a lacking one does.
    QStringList log;
    void ImportPowerPointShow(const QString&, QWidget*) override { log << "import"; }
    Choice AskPresentationChoice(const QString& fileName, const QString& caption,
                                 QWidget*) override {
        // The caption is logged too, so "ask Sunday.pps Done" also pins down the wording the
        // editor passes.
        log << QStringLiteral("ask %1 %2").arg(fileName, caption);
        return choice;
    }
    bool ClosePowerPointWindows() override {
        log << "close shows";
        return impressOpen;
    }
    // No row of presentationInsertAndPreview expects this entry, so a preview that finished a
    // slide show would be caught there.
    void FinishSlideShow() override { log << "finish show"; }
};
} // namespace

// "PowerPoint" stores the choice as the item's kind; Preview carries it out,
// a launch only once the running slide shows are closed.
void QueueEditorPreviewsTest::presentationInsertAndPreview_data() {
    using C = PresentationLink::Choice;
    // "code" is the part of the item's code before the path, and an empty one means that nothing
    // is inserted. "opened" concerns the launcher on this computer, "consoleCalls" the launch
    // through the console.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("impressOpen");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("previewCalls");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("consoleCalls");
    QTest::newRow("cancelled: nothing added")
        << int(C::Cancelled) << false << "" << QStringList{} << false << QStringList{};
    // An import closes no shows and launches nothing. The console's "slide resolution" entry goes
    // with SlideExportResAutodetect, which the test turns on.
    QTest::newRow("import") << int(C::Import) << false << "-1" << QStringList{"import"} << false
                            << QStringList{"slide resolution"};
    QTest::newRow("primary display") << int(C::PrimaryDisplay) << false << "-2"
                                     << QStringList{"close shows"} << true << QStringList{};
    // The shows are asked to close, but the answer that Impress is still open ends the preview
    // there: the call is logged and the deck is not opened.
    QTest::newRow("primary display, Impress open")
        << int(C::PrimaryDisplay) << true << "-2" << QStringList{"close shows"} << false
        << QStringList{};
    QTest::newRow("projector display") << int(C::ProjectorDisplay) << true << "-6"
                                       << QStringList{"close shows"} << false << QStringList{};
    // The projector's launch goes through the console and not the launcher, which is why "opened"
    // stays false although the deck does start.
    QTest::newRow("projector display, Impress closed")
        << int(C::ProjectorDisplay) << false << "-6" << QStringList{"close shows"} << false
        << QStringList{"launch presentation Sunday.pps"};
}

void QueueEditorPreviewsTest::presentationInsertAndPreview() {
    QFETCH(int, choice);
    QFETCH(bool, impressOpen);
    QFETCH(QString, code);
    QFETCH(QStringList, previewCalls);
    QFETCH(bool, opened);
    QFETCH(QStringList, consoleCalls);
    QueuePresentations slides;
    // The rig is declared after slides and so destroyed before it; the link it holds to slides
    // stays valid for the whole of its life.
    QueRig rig([&slides](WindowLinkStandIns& links) { links.Presentations = &slides; });
    slides.choice = PresentationLink::Choice(choice);
    slides.impressOpen = impressOpen;
    // The options are one instance for the whole process, so the two settings this test relies on
    // are set on each run.
    clsOptions::Instance().Misc.PPTLaunchMode = QStringLiteral("Open");
    clsOptions::Instance().Misc.SlideExportResAutodetect = true;
    const QString deck = rig.Data(QStringLiteral("Sunday.pps"));
    {
        QFile f(deck);
        // Opening for writing is enough to create the file. It stays empty, as no real
        // presentation program reads it here.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    rig.Enter();
    rig.prompter.AnswerText(deck);
    rig.editor.InsertPresentation();
    QCOMPARE(slides.log, QStringList{"ask Sunday.pps Done"});
    // A cancelled choice ends the test here, before Preview, so the remaining columns of that row
    // are never compared.
    if (code.isEmpty()) {
        QVERIFY(rig.Codes().isEmpty());
        // The chosen deck's folder is not stored.
        QVERIFY(clsOptions::Instance().Misc.LaunchPPDirectory !=
                QFileInfo(deck).absolutePath() + QLatin1Char('/'));
        return;
    }
    QCOMPARE(rig.Codes(), QStringList{code + deck});
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("Sunday.pps")});
    // The folder is stored with a slash at its end, which absolutePath leaves off.
    QCOMPARE(clsOptions::Instance().Misc.LaunchPPDirectory,
             QFileInfo(deck).absolutePath() + QLatin1Char('/'));
    // The insert has left its "ask" entry in the log; without clearing, it would be counted among
    // the calls of Preview.
    slides.log.clear();
    rig.console.log.clear();
    rig.editor.Preview();
    QCOMPARE(slides.log, previewCalls);
    QCOMPARE(rig.launcher.opened, opened ? QStringList{deck} : QStringList{});
    QCOMPARE(rig.console.log, consoleCalls);
}

// An item that launches on the projector asks first, as one on this monitor
// does: the desktop's opener would start a program or script just the same.
void QueueEditorPreviewsTest::previewOnTheProjectorAsksFirst_data() {
    // "launched" is the whole console log after Preview, so an empty list means that the answer No
    // kept the item from the projector.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("launched");
    QTest::newRow("other file, no")
        << int(QueItemCode::OtherProjector) << int(vbNo) << QStringList{};
    QTest::newRow("other file, yes") << int(QueItemCode::OtherProjector) << int(vbYes)
                                     << QStringList{"launch program start-slides"};
    QTest::newRow("presentation, no")
        << int(QueItemCode::PowerPointProjector) << int(vbNo) << QStringList{};
    QTest::newRow("presentation, yes") << int(QueItemCode::PowerPointProjector) << int(vbYes)
                                       << QStringList{"launch presentation start-slides"};
}

void QueueEditorPreviewsTest::previewOnTheProjectorAsksFirst() {
    QFETCH(int, kind);
    QFETCH(int, answer);
    QFETCH(QStringList, launched);
    QueuePresentations slides;
    QueRig rig([&slides](WindowLinkStandIns& links) { links.Presentations = &slides; });
    clsOptions::Instance().Misc.PPTLaunchMode = QStringLiteral("Open");
    const QString program = rig.Data(QStringLiteral("start-slides"));
    {
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    const QString queueFile = rig.Data(QStringLiteral("Programs.que"));
    {
        // The item is written to a queue file and read back through Open, which gives it a
        // projector kind with no insert command and none of its questions.
        clsQue que;
        que.SetFileName(queueFile);
        que.SetSongFilename(rig.SongFile());
        que.AddItem(QStringLiteral("start-slides"), QueItemCode::FileCode(kind, program));
        QVERIFY(que.Save());
    }
    rig.Enter();
    rig.prompter.AnswerText(queueFile);
    rig.editor.Open();
    // Spells out the code independently of FileCode: a kind of 6, say, gives "-6" and then the
    // path.
    QCOMPARE(rig.Codes(), QStringList{QStringLiteral("-%1").arg(kind) + program});
    rig.ClickQueueRow(0);
    // A click on a queue row makes the console log "stop", which must not be mixed up with what
    // Preview logs.
    rig.console.log.clear();
    rig.prompter.AnswerMsgBox(answer);
    rig.editor.Preview();
    // Both kinds ask under the same title, and they ask exactly once.
    QCOMPARE(rig.prompter.Titles(), QStringList{QueuedFileLaunch::ConfirmTitle()});
    QVERIFY(rig.prompter.Questions().back().text.contains(program));
    QCOMPARE(rig.console.log, launched);
}

// Empty "bytes" tell the test to write a good picture of its own; in the other rows they are the
// file's content as it stands.
void QueueEditorPreviewsTest::previewOfAPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("title");
    QTest::newRow("a picture") << QByteArray() << true << QString();
    QTest::newRow("not a picture") << QByteArray("no picture here") << false << "Picture error!";
    // Refused from its header, as the console refuses it, and called what
    // it is.
    QImage longer(PictureLimits::MaxSide + 1, 16, QImage::Format_RGB32);
    longer.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // A failed check returns from this method at once, so the rows below it would not be added.
    QVERIFY(buffer.open(QIODevice::WriteOnly) && longer.save(&buffer, "PNG"));
    // One pixel over PictureLimits::MaxSide is enough to be refused, even at a height of only 16.
    QTest::newRow("longer than any picture may be") << png << false << "Picture too large!";
    // 9000 x 9000 makes 81,000,000 pixels.
    QTest::newRow("more pixels than allowed")
        << BitmapDeclaring(9000, 9000) << false << "Picture too large!";
    // 65535 is the most that a GIF's 16-bit size fields can declare. The product, 4,294,836,225,
    // does not fit a signed 32-bit int, so arithmetic in int would overflow on this row.
    QTest::newRow("a GIF declaring 65535 x 65535")
        << GifDeclaring(65535, 65535, 65535, 65535) << false << "Picture too large!";
}

void QueueEditorPreviewsTest::previewOfAPicture() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QFETCH(QString, title);
    QueRig rig;
    const QString path = rig.Data(QStringLiteral("slide.png"));
    if (bytes.isEmpty()) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    rig.Enter();
    rig.prompter.AnswerText(path);
    rig.editor.InsertImage();
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("slide.png")});
    // The program's own open dialog asked for it.
    QCOMPARE(rig.prompter.FileDialogs().size(), size_t(1));
    QCOMPARE(rig.prompter.FileDialogs().front().Title,
             QStringLiteral("Select image file to insert"));
    QCOMPARE(rig.prompter.FileDialogs().front().DialogMode, FileDialogRequest::Mode::Open);
    // Only a refused picture brings up a message, so only then is an answer laid ready.
    if (!shown)
        rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Preview();
    QCOMPARE(rig.view.pictureShown, shown);
    QCOMPARE(rig.prompter.Titles(), shown ? QStringList() : QStringList{title});
    // Choosing a song hides the preview.
    rig.ChooseSong(0);
    // For the refused rows this held already; the check has its weight in the row whose picture
    // was on view.
    QVERIFY(!rig.view.pictureShown);
}

// A queued sound clip plays through the console; a click in the queue list
// stops what plays.
void QueueEditorPreviewsTest::soundPreviewPlaysOnTheConsole() {
    QueRig rig;
    const QString clip = rig.Data(QStringLiteral("bell.wav"));
    {
        QFile f(clip);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The shared queue is filled before rig.Enter because the editor takes its list from it on
    // entering.
    clsQue& queue = clsQue::Instance();
    queue.SetFileName(QStringLiteral("UnNamed"));
    queue.SetSongFilename(rig.SongFile());
    queue.AddItem(QStringLiteral("bell.wav"), QStringLiteral("-10") + clip);
    rig.Enter();
    rig.console.log.clear();
    rig.ClickQueueRow(0);
    // The click stops the console even though nothing has been played yet.
    QCOMPARE(rig.console.log, QStringList{"stop"});
    rig.editor.Preview();
    // The log was not cleared after the click, so this also proves the order: "stop" from the
    // click, then the clip.
    QCOMPARE(rig.console.log, (QStringList{"stop", "play bell.wav"}));
}

// A video item opens the video panel with its clip, closing the one shown
// first. A Flash item opens the Flash window in the primary screen's top left
// quarter with its movie, and a second preview closes it; a Director movie is
// refused naming its file and leaves no movie marked as showing. The console
// closing the Flash window clears the editor's mark too.
void QueueEditorPreviewsTest::previewOfAVideoAndAFlashMovie() {
    // The program's panel and window, as the program hands them to the editor.
    VideoWindowOpener video;
    // Both openers are declared before the rig and therefore outlive the editor that is linked to
    // them.
    FlashWindowOpener flashWindow;
    QueRig rig([&](WindowLinkStandIns& links) {
        links.Video = &video;
        links.Flash = &flashWindow;
    });
    RegisterVideoForms(NoConsole(), NoConsole());
    // The fake player stands in for real playback, which is why an empty file will do as the clip.
    // The maker is shared by the process and is reset at the end of the test.
    VideoPlayer::SetMaker([](QWidget*) { return std::make_unique<FakeVideoPlayer>(FakeClip{}); });
    const QString clip = rig.Data(QStringLiteral("clip.avi"));
    const QString movie = rig.Data(QStringLiteral("intro.swf"));
    const QString director = rig.Data(QStringLiteral("intro.dcr"));
    for (const QString& path : {clip, director}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(TestMovie::Write(movie));
    rig.Enter();
    rig.prompter.AnswerText(clip);
    rig.editor.InsertThroughDialog(QueItemCode::Video);
    rig.editor.Preview();
    // A QPointer turns null when its object is deleted, which is how the test later sees that the
    // first panel is gone.
    QPointer<frmVideo> panel = qobject_cast<frmVideo*>(FindForm(QStringLiteral("frmVideo")));
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->Form().Label1->text(), QStringLiteral("Loaded - clip.avi"));
    rig.editor.Preview();
    // The wait keeps the event loop running until the old panel is deleted. A form of that name
    // found afterwards must then be the new one.
    QTRY_VERIFY_WITH_TIMEOUT(panel.isNull(), 30000);
    QVERIFY(FindForm(QStringLiteral("frmVideo")));

    rig.prompter.AnswerText(movie);
    rig.editor.InsertThroughDialog(QueItemCode::Flash);
    // Counted before the two Flash previews and compared after them, to show that neither opening
    // nor closing a good movie asks or reports anything.
    const size_t asked = rig.prompter.Questions().size();
    rig.editor.Preview();
    QVERIFY(rig.editor.PlayFlash);
    QPointer<frmFlashWindow> flash =
        qobject_cast<frmFlashWindow*>(FindForm(QStringLiteral("frmFlashWindow")));
    QVERIFY(flash);
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    // QSize / 4 divides width and height alike, so a screen of 800 x 600 gives a window of 200 x
    // 150.
    QCOMPARE(flash->geometry(), QRect(primary.topLeft(), primary.size() / 4));
    QCOMPARE(flash->ShockwaveFlash1->Movie(), movie);
    rig.editor.Preview();
    QVERIFY(!rig.editor.PlayFlash);
    QTRY_VERIFY_WITH_TIMEOUT(flash.isNull(), 30000);
    QCOMPARE(rig.prompter.Questions().size(), asked);

    rig.prompter.AnswerText(director);
    rig.editor.InsertThroughDialog(QueItemCode::Flash);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Preview();
    QVERIFY(rig.prompter.Questions().back().text.contains(QStringLiteral("\"intro.dcr\"")));
    QVERIFY(!rig.editor.PlayFlash);
    QVERIFY(!flashWindow.IsLoaded());

    // The mark is set by hand and the window loaded and unloaded without the editor, as the
    // console would do it. The mark can then be cleared only by the opener's word to the editor.
    rig.editor.PlayFlash = true;
    flashWindow.Load();
    flashWindow.Unload();
    QVERIFY(!rig.editor.PlayFlash);

    // The second video preview left its panel open, so it is unloaded here while the opener and
    // the rig still exist.
    UnloadForm(QStringLiteral("frmVideo"));
    VideoPlayer::SetMaker(nullptr);
}

QTEST_MAIN(QueueEditorPreviewsTest)
#include "tst_queueeditorpreviews.moc"
