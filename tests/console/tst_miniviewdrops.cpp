#include "tests/console/ConsoleRig.h"

#include "console/DropRules.h"
#include "console/MiniViewCommands.h"
#include "core/VerseWindowLink.h"
#include "core/VideoWindowLink.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/WallpaperSetter.h"
#include "projector/PreviewBox.h"
#include "tests/support/RecordingLauncher.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {
const QColor Blue(0, 0, 255);

// The limit holds for each channel and is strict: against a blue of 255, 216 passes (39 apart) and
// 215 does not. The slack is needed because JPEG is lossy and a decoded picture need not give back
// the exact fill colour.
bool Near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

// The pauses a launch takes, without taking them.
class CountingPacer : public Pacer {
public:
    // Registration lasts as long as the object. The destructor sets null, not the pacer that was
    // there before, so two of these must not overlap: the first to end would also remove the
    // other.
    CountingPacer() { Services::SetPacer(this); }
    ~CountingPacer() override { Services::SetPacer(nullptr); }
    // Returns at once and keeps the requested milliseconds, so a test can tell from the list which
    // pauses were asked for.
    void Sleep(int ms) override { sleeps << ms; }
    void DoEvents() override {}
    QList<int> sleeps;
};

// Keeps the last mode and text handed over. Show and ShowModal set the same flag, so a test using
// it cannot tell which of them was called.
class FakeVerseWindow : public VerseWindowLink {
public:
    void Init(int m) override { mode = m; }
    void SetText(const QString& t) override { text = t; }
    void SetDataChanged(bool) override {}
    void Show(QWidget*) override { shown = true; }
    void ShowModal(QWidget*) override { shown = true; }
    void cmdProject() override { ++projected; }
    void cmdClose() override {}
    void LoadDisplaySettings(const QString&) override {}
    int mode = 0;
    QString text;
    bool shown = false;
    int projected = 0;
};

// Logs its calls in one list, so a test can compare their order as well as their presence.
// IsLoaded, IsVisible, Playing and Unload leave no entry.
class FakeVideoWindow : public VideoWindowLink {
public:
    void Load() override { calls << QStringLiteral("load"); }
    // True even before Load; the expected logs still begin with "load".
    bool IsLoaded() const override { return true; }
    bool IsVisible() const override { return shown; }
    void Show(QWidget*) override {
        shown = true;
        calls << QStringLiteral("show");
    }
    // Logs the path and then fails every time, so the tests follow the course of a clip that
    // cannot be opened. The LateError argument is ignored, so no error arrives after the return.
    std::optional<OpenError> OpenMovie(const QString& path, LateError) override {
        calls << QStringLiteral("open ") + path;
        return OpenError{53, QStringLiteral("File not found")};
    }
    void SetFocus() override { calls << QStringLiteral("focus"); }
    bool Playing() const override { return playing; }
    // A toggle, as one button serves for both: called while playing it pauses, called while idle
    // it would start. The log entry is the same either way.
    void Command1() override {
        playing = !playing;
        calls << QStringLiteral("play/pause");
    }
    void Command4() override { calls << QStringLiteral("close"); }
    void Unload() override {}
    bool shown = false;
    bool playing = false;
    QStringList calls;
};

// Takes the place of the desktop's wallpaper setter from construction to destruction.
class FakeSetter : public WallpaperSetter {
public:
    FakeSetter() { Install(this); }
    ~FakeSetter() override { Install(nullptr); }
    // Reports success without touching the desktop; the file at the path is left for the test to
    // load and compare.
    bool SetWallpaper(const QString& path, bool permanent) override {
        calls << std::pair{path, permanent};
        return true;
    }
    QList<std::pair<QString, bool>> calls;
};

// The console with a song on the projector, and the launcher and pauses of
// the test.
class DropRig : public LiveConsoleRig {
public:
    // The launcher and pacer members are built after the base class but before this body, so the
    // pacer is already registered when the console opens. The song has to be open before the click
    // that puts it on the projector.
    explicit DropRig(const LinkChooser& choose = {}) : LiveConsoleRig(choose) {
        Open();
        OpenSong(QStringLiteral("Amazing Grace"));
        console->cmdNextFull_Click();
    }
    // Writes a 320 x 200 picture of one colour into the rig's home folder and returns its path.
    // The format comes from the argument, not from the name. A failure ends the program with
    // qFatal, since QVERIFY needs a function that returns nothing.
    QString Picture(const QString& name, const QColor& color, const char* format) {
        QImage image(QSize(320, 200), QImage::Format_RGB32);
        image.fill(color);
        const QString path = home.File(name);
        if (!image.save(path, format))
            qFatal("A picture could not be written");
        return path;
    }
    // Calls the handler directly, without Qt's drag events. The arguments are the other way round
    // from the handler's, so that tests dropping files can leave the text out.
    void Drop(const QStringList& files, const QString& text = {}) {
        console->MiniView().Picture1_OLEDragDrop(text, files);
    }
    // Refers to the scene's own picture. A test that compares before and after must take a copy
    // first, or it would compare the picture with itself.
    const QImage& Projected() const { return console->Engine().Scene().Picture(); }
    // Without a mini view this gives a null image, which Centre answers with false, so the test
    // fails at its check instead of crashing.
    QImage Mini() const {
        const PreviewBox* mini = console->Engine().MiniView();
        return mini ? mini->Image() : QImage();
    }
    // Looks at one pixel, (160, 100) in a 320 x 200 image. The middle stays inside a centred
    // picture even when there are margins around it.
    static bool Centre(const QImage& image, const QColor& color) {
        return !image.isNull() &&
               Near(image.pixelColor(image.width() / 2, image.height() / 2), color);
    }
    RecordingLauncher launcher;
    CountingPacer pacer;
};
} // namespace

// Qt Test runs a private slot as a test and calls it once for each row of the slot with the same
// name plus _data. The rigs are local to the slots, so every row that uses one gets its own.
class MiniViewDropsTest : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void droppedPictureGoesStraightUp();
    void frozenProjectorTakesItAtUnfreeze();
    void miniViewFitsThePicture_data();
    void miniViewFitsThePicture();
    void filesOpenWithTheirPrograms_data();
    void filesOpenWithTheirPrograms();
    void droppedScriptAsksFirst_data();
    void droppedScriptAsksFirst();
    void textGoesToTheVerseWindow();
    void videoOpensInTheVideoWindow_data();
    void videoOpensInTheVideoWindow();
    void wallpaperIsWhatTheProjectorShows_data();
    void wallpaperIsWhatTheProjectorShows();
    void wallpaperUnavailableSaysSo();
    void dropOnTheWindowsMiniView();
};

// The action travels as an int, so the enum needs no metatype declaration. The subject is the text
// or path exactly as dropped, with its letter case kept.
void MiniViewDropsTest::rules_data() {
    using A = DropRules::Action;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("subject");
    QTest::newRow("nothing") << "" << QStringList() << int(A::Nothing) << "";
    QTest::newRow("text") << "John 3:16" << QStringList() << int(A::VerseText) << "John 3:16";
    QTest::newRow("capital JPG") << "" << QStringList{"/p/A.JPG"} << int(A::Picture) << "/p/A.JPG";
    QTest::newRow("jpg any case") << "" << QStringList{"/p/a.jPg"} << int(A::Picture) << "/p/a.jPg";
    QTest::newRow("bmp") << "" << QStringList{"/p/a.bmp"} << int(A::Picture) << "/p/a.bmp";
    QTest::newRow("jpeg is no picture here")
        << "" << QStringList{"/p/a.jpeg"} << int(A::OtherFile) << "/p/a.jpeg";
    QTest::newRow("ppt is another file")
        << "" << QStringList{"/p/talk.ppt"} << int(A::OtherFile) << "/p/talk.ppt";
    QTest::newRow("pps is a show")
        << "" << QStringList{"/p/talk.PPS"} << int(A::Presentation) << "/p/talk.PPS";
    // The path doubles as the row name. The extension counts in any case, but the wmv row below
    // shows that not every video format is taken as one.
    for (const char* video : {"/v/a.mpg", "/v/a.MPEG", "/v/a.avi"})
        QTest::newRow(video) << "" << QStringList{video} << int(A::Video) << video;
    QTest::newRow("wmv") << "" << QStringList{"/v/a.wmv"} << int(A::OtherFile) << "/v/a.wmv";
    QTest::newRow("no extension") << "" << QStringList{"/p/README"} << int(A::OtherFile)
                                  << "/p/README";
    // The extension has to be looked for after the last slash: cutting at the last dot of the
    // whole path would give "jpg/README" here.
    QTest::newRow("dot in the folder only")
        << "" << QStringList{"/p.jpg/README"} << int(A::OtherFile) << "/p.jpg/README";
    QTest::newRow("several: the first counts")
        << "" << QStringList{"/p/a.jpeg", "/p/b.JPG"} << int(A::OtherFile) << "/p/a.jpeg";
    // A file manager's drag carries the paths as text too.
    QTest::newRow("files and their text")
        << "/p/b.JPG" << QStringList{"/p/b.JPG"} << int(A::Picture) << "/p/b.JPG";
}

void MiniViewDropsTest::rules() {
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    QFETCH(int, action);
    QFETCH(QString, subject);
    const DropRules::Drop drop = DropRules::Of(text, files);
    QCOMPARE(int(drop.What), action);
    QCOMPARE(drop.Subject, subject);
}

// A dropped picture goes up without transition and into the mini view;
// nothing is asked and no program starts.
void MiniViewDropsTest::droppedPictureGoesStraightUp() {
    DropRig rig;
    // A transition is set on purpose. Without it the empty list of sleeps further down would not
    // show that the drop passes the transition over.
    clsOptions::Instance().Misc.TransitionShowPicture =
        Transition(QStringLiteral("Wipe Down 30 0 None --- 10"));
    const QString path = rig.Picture(QStringLiteral("A.JPG"), Blue, "JPG");
    // Makes sure the song's page is not blue already, or the check after the drop would prove
    // nothing.
    QVERIFY(!DropRig::Centre(rig.Projected(), Blue));
    rig.Drop({path});
    QVERIFY(DropRig::Centre(rig.Projected(), Blue));
    QVERIFY(DropRig::Centre(rig.Mini(), Blue));
    QCOMPARE(rig.console->Marks().ShowingImageFileName(), path);
    QVERIFY(rig.console->Engine().ShowingImage());
    QVERIFY(rig.pacer.sleeps.isEmpty());
    QVERIFY(rig.launcher.opened.isEmpty());
    QVERIFY(rig.prompter.Questions().empty());
    // One that cannot be read changes nothing, silently.
    QFile broken(rig.home.File(QStringLiteral("Broken.bmp")));
    // By its .bmp ending this file is classified as a picture, so the failure comes only when its
    // content is read.
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    rig.Drop({broken.fileName()});
    QCOMPARE(rig.console->Marks().ShowingImageFileName(), path);
    QVERIFY(DropRig::Centre(rig.Projected(), Blue));
    QVERIFY(rig.prompter.Questions().empty());
}

// The freeze button is a toggle. While frozen, the mini view takes the picture at once and the
// projector stays the same pixel for pixel; the second click then brings the picture up without
// another drop.
void MiniViewDropsTest::frozenProjectorTakesItAtUnfreeze() {
    DropRig rig;
    rig.console->cmdFreeze_Click();
    QVERIFY(rig.console->Engine().Frozen());
    const QImage before = rig.Projected().copy();
    const QString path = rig.Picture(QStringLiteral("B.bmp"), Blue, "BMP");
    rig.Drop({path});
    QCOMPARE(rig.Projected(), before);
    QVERIFY(DropRig::Centre(rig.Mini(), Blue));
    rig.console->cmdFreeze_Click();
    QVERIFY(!rig.console->Engine().Frozen());
    QVERIFY(DropRig::Centre(rig.Projected(), Blue));
}

void MiniViewDropsTest::miniViewFitsThePicture_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fillsTheMiniView");
    // The mini view is 160 x 120 here: a larger picture is fitted into it, a
    // smaller one keeps its size there while the projector enlarges it.
    QTest::newRow("large") << QSize(1600, 1200) << true;
    QTest::newRow("wider than the mini view") << QSize(400, 300) << true;
    QTest::newRow("smaller than the mini view") << QSize(40, 30) << false;
}

void MiniViewDropsTest::miniViewFitsThePicture() {
    QFETCH(QSize, size);
    QFETCH(bool, fillsTheMiniView);
    DropRig rig;
    // Keeps the area around a small picture from passing for Blue in the check at the quarter
    // point.
    clsOptions::Instance().Misc.ShowImageBackgroundColor = 0;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Blue);
    const QString path = rig.home.File(QStringLiteral("Fit.bmp"));
    QVERIFY(image.save(path, "BMP"));
    rig.Drop({path});
    QVERIFY(DropRig::Centre(rig.Projected(), Blue));
    // In a mini view 160 wide the second sample lies at x = 40. A centred 40 x 30 picture covers x
    // from 60 up to 100, so background shows there; a 400 x 300 one is scaled by 0.4 to the full
    // 160 x 120 and covers it.
    const QImage mini = rig.Mini();
    QVERIFY(DropRig::Centre(mini, Blue));
    // Half way from the centre to the left edge.
    QCOMPARE(Near(mini.pixelColor(mini.width() / 4, mini.height() / 2), Blue), fillsTheMiniView);
}

void MiniViewDropsTest::filesOpenWithTheirPrograms_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("presentation");
    QTest::newRow("jpeg") << "photo.jpeg" << false;
    QTest::newRow("ppt") << "talk.ppt" << false;
    QTest::newRow("wav") << "bell.wav" << false;
    QTest::newRow("pps") << "talk.pps" << true;
}

// Other files open with their programs; a show goes through the presentation
// launch, which first waits for the presentation program to let go.
void MiniViewDropsTest::filesOpenWithTheirPrograms() {
    QFETCH(QString, name);
    QFETCH(bool, presentation);
    DropRig rig;
    const QImage before = rig.Projected().copy();
    QFile file(rig.home.File(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("content");
    file.close();
    // The second file would go up as a picture if it were dropped alone. That it is neither opened
    // nor projected shows that the first file alone decides.
    rig.Drop({file.fileName(), rig.Picture(QStringLiteral("C.JPG"), Blue, "JPG")});
    QCOMPARE(rig.launcher.opened, QStringList{file.fileName()});
    // The 2000 ms pause marks the presentation launch. Checking with contains leaves room for
    // other pauses in the list.
    QCOMPARE(rig.pacer.sleeps.contains(2000), presentation);
    QCOMPARE(rig.Projected(), before);
    QVERIFY(rig.prompter.Questions().empty());
}

void MiniViewDropsTest::droppedScriptAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("agreed") << int(vbYes);
    QTest::newRow("declined") << int(vbNo);
}

// A dropped program or script runs only after the operator agreed, asked
// about the dropped file (not a queue item); it starts from an argument list.
void MiniViewDropsTest::droppedScriptAsksFirst() {
    QFETCH(int, answer);
    DropRig rig;
    QFile script(rig.home.File(QStringLiteral("tidy.sh")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    // The answer must be queued before the drop, because the question is asked while Drop is still
    // running.
    rig.prompter.AnswerMsgBox(answer);
    rig.Drop({script.fileName()});
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    QVERIFY(rig.prompter.Questions()[0].text.startsWith(
        QStringLiteral("tidy.sh is a program or script")));
    QVERIFY(rig.prompter.Questions()[0].text.contains(QStringLiteral("\r\nThe dropped file: ") +
                                                      script.fileName()));
    // Scripts are recorded in started, documents in opened. After a refusal both lists must be
    // empty.
    QCOMPARE(rig.launcher.started,
             answer == vbYes ? QStringList{script.fileName()} : QStringList());
    QVERIFY(rig.launcher.opened.isEmpty());
}

void MiniViewDropsTest::textGoesToTheVerseWindow() {
    FakeVerseWindow verses;
    // The link keeps a pointer to the fake, so the fake is declared before the rig and outlives
    // it.
    DropRig rig([&verses](WindowLinkStandIns& links) { links.Verses = &verses; });
    const QImage before = rig.Projected().copy();
    rig.Drop({}, QStringLiteral("For God so loved the world"));
    QVERIFY(verses.shown);
    QCOMPARE(verses.mode, 1);
    QCOMPARE(verses.text, QStringLiteral("For God so loved the world"));
    // The text is only placed in the window; projecting it is left to the operator.
    QCOMPARE(verses.projected, 0);
    QCOMPARE(rig.Projected(), before);
}

// A clip playing pauses before the dropped one opens; a clip that cannot be
// opened ends the drop without a message (the rig's prompter fails on any).
void MiniViewDropsTest::videoOpensInTheVideoWindow_data() {
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QStringList>("calls");
    // The idle row has no "play/pause": the command is a toggle and would start a clip that was
    // not playing.
    QTest::newRow("idle") << false << QStringList{"load", "show", "focus", "open /v/Clip.AVI"};
    QTest::newRow("playing") << true
                             << QStringList{"load", "show", "focus", "play/pause",
                                            "open /v/Clip.AVI"};
}

void MiniViewDropsTest::videoOpensInTheVideoWindow() {
    QFETCH(bool, playing);
    QFETCH(QStringList, calls);
    FakeVideoWindow video;
    DropRig rig([&video](WindowLinkStandIns& links) { links.Video = &video; });
    // Set after the rig is built and before the drop, which is when the state matters.
    video.playing = playing;
    const QImage before = rig.Projected().copy();
    rig.Drop({QStringLiteral("/v/Clip.AVI"), QStringLiteral("/v/b.jpg")});
    // Comparing the whole list also shows that nothing is called after the failed open, and that
    // the second file is ignored.
    QCOMPARE(video.calls, calls);
    QCOMPARE(rig.Projected(), before);
}

void MiniViewDropsTest::wallpaperIsWhatTheProjectorShows_data() {
    QTest::addColumn<bool>("permanent");
    QTest::addColumn<QString>("file");
    QTest::newRow("permanently") << true << "Canticorama wallpaper.bmp";
    QTest::newRow("temporarily") << false << "QX temporary wallpaper.bmp";
}

void MiniViewDropsTest::wallpaperIsWhatTheProjectorShows() {
    QFETCH(bool, permanent);
    QFETCH(QString, file);
    DropRig rig;
    // Has to be installed before the menu click, or the click would not reach it.
    FakeSetter setter;
    MiniViewCommands& mini = rig.console->MiniView();
    permanent ? mini.mnuPermanentWallpaper_Click() : mini.mnuTempWallpaper_Click();
    const QString path = ProgramFolder::File(file);
    QCOMPARE(setter.calls.size(), 1);
    QCOMPARE(setter.calls[0].first, path);
    QCOMPARE(setter.calls[0].second, permanent);
    QImage saved;
    QVERIFY(saved.load(path, "BMP"));
    // QImage equality takes the pixel format into account, and a loaded BMP may come back in
    // another one, so both sides are converted first. BMP is saved without loss here, so an exact
    // match can be asked for.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             rig.Projected().convertToFormat(QImage::Format_RGB32));
    QVERIFY(rig.prompter.Questions().empty());
}

void MiniViewDropsTest::wallpaperUnavailableSaysSo() {
    DropRig rig;
    // No FakeSetter is installed in this test, so the outcome depends on the desktop named here,
    // which is one that is not recognised.
    qputenv("XDG_CURRENT_DESKTOP", "no desktop known");
    rig.prompter.AnswerMsgBox(vbOK);
    rig.console->MiniView().mnuPermanentWallpaper_Click();
    qunsetenv("XDG_CURRENT_DESKTOP");
    QCOMPARE(rig.prompter.Titles(), QStringList{MiniViewCommands::UnavailableTitle()});
    // The refusal must not leave a picture file behind in the program folder.
    QVERIFY(!QFile::exists(ProgramFolder::File(MiniViewCommands::PermanentWallpaperFile())));
}

// A file manager's drop on the console window's mini view: the paths come
// as URLs and as text; the picture goes up once the drop is over.
void MiniViewDropsTest::dropOnTheWindowsMiniView() {
    ConsoleRig rig;
    rig.Open();
    QImage image(QSize(320, 200), QImage::Format_RGB32);
    image.fill(Blue);
    const QString path = rig.home.File(QStringLiteral("Dropped.JPG"));
    QVERIFY(image.save(path, "JPG"));
    // Both events hold a pointer to this object, so it has to live until the drop has been sent.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
    QWidget* mini = ConsoleUi(*rig.console).Picture1;
    // The enter event must come first: Qt remembers the widget that accepted it and delivers the
    // drop there.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mini, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mini, &drop);
    // The work is done after the drop event has returned, so the check runs the event loop and
    // polls, for up to 30 seconds, instead of comparing at once.
    QTRY_COMPARE_WITH_TIMEOUT(rig.console->Console().Marks().ShowingImageFileName(), path, 30000);
    QVERIFY(rig.console->Console().Engine().ShowingImage());
    QVERIFY(rig.prompter.Questions().empty());
}

// Creates the QApplication that the widgets need. The .moc include below it is required because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MiniViewDropsTest)
#include "tst_miniviewdrops.moc"
