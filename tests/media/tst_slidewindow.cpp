#include "core/ConsoleRelays.h"
#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "media/SlideExport.h"
#include "media/SlideGrid.h"
#include "media/SlideThumbnail.h"
#include "media/SlideWindows.h"
#include "media/frmPPT.h"
#include "projector/ProjectorKeys.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "tests/media/SlideRig.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
bool NearColour(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}

// A grid on a 1024-pixel screen, in a window of that width.
SlideGrid GridOf(int count) {
    SlideGrid grid;
    grid.SetMetrics(1024, 1024, 700, 16);
    grid.Start(count);
    grid.ComputeGridPositions();
    grid.SetScrollRange();
    return grid;
}

// The program's settings, engine and keys of one test, with slide
// pictures of their own colours in "temp".
struct SlideWindowRig : SlideRig {
    std::unique_ptr<ProjectorKeys> keys;
    // The link the program hands the console and the queue list editor,
    // with no console to tell.
    ConsoleRelays console;
    SlideWindows slides{console};

    SlideWindowRig() {
        clsOptions::ReleaseInstance();
        clsOptions::WriteMissingSettingsFiles();
        clsOptions::Instance().LoadMisc();
        clsProjector& engine = clsProjector::Instance();
        engine.Scene().Fit(QSize(640, 480));
        keys = std::make_unique<ProjectorKeys>(engine, clsOptions::Instance());
        engine.SetWindowInput(keys.get());
        slides.Register();
    }
    ~SlideWindowRig() {
        if (QWidget* w = FindForm(QStringLiteral("frmPPT")))
            delete w;
        RegisterForm(QStringLiteral("frmPPT"), {});
        clsProjector::Instance().SetWindowInput(nullptr);
        keys.reset();
        clsProjector::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }
    void WriteSlides(int count) {
        for (int i = 0; i < count; ++i) {
            QImage image(320, 240, QImage::Format_RGB32);
            image.fill(PageColor(i));
            // Written as the import writes them: this run's own pictures.
            QVERIFY(SlideExport::SaveSlidePicture(image, SlideExport::SlideFile(i + 1)));
        }
    }
    // A slide window loaded with count slides, as the import leaves it.
    frmPPT* Loaded(int count) {
        WriteSlides(count);
        auto* w = LoadFormAs<frmPPT>(QStringLiteral("frmPPT"));
        w->resize(1024, 700);
        int n = count;
        if (!w->Steps().LoadSlides(n))
            return nullptr;
        w->show();
        return w;
    }
    QColor ProjectedCentre() {
        const QImage& picture = clsProjector::Instance().Scene().Picture();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }
};
} // namespace

class SlideWindowTest : public QObject {
    Q_OBJECT
private slots:
    void gridOfEachSize_data();
    void gridOfEachSize();
    void stepsThroughTheSlides_data();
    void stepsThroughTheSlides();
    void zoomKeepsTheCurrentSlideFramed();
    void clickPutsTheSlideOnTheProjector();
    void keys_data();
    void keys();
    void typedCharacterOnAThumbnailProjectsIt();
    void keypadOnAThumbnailProjectsOnlyWhereItSteps_data();
    void keypadOnAThumbnailProjectsOnlyWhereItSteps();
    void doneDeletesThisRunsPictures();
    void unloadWithoutDoneEmptiesTemp();
    void finishingTheShowIsTheWindowsDone();
    void projectorKeysAreTheWindowsWhileItIsLoaded();
    void importShowsTheSlides();
    void firstKeysOfAFreshWindow();
    void secondImportAsksFirst();
    void overFiftySlides_data();
    void overFiftySlides();
    void captionsFit();
};

void SlideWindowTest::gridOfEachSize_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<int>("scrollMax");
    QTest::addColumn<int>("afterMinus");
    QTest::addColumn<int>("afterPlus");
    QTest::addColumn<int>("scrollMaxAfterPlus");
    QTest::newRow("1: one large thumbnail") << 1 << 1 << 0 << 1 << 1 << 0;
    QTest::newRow("2: 2 x 2 showing both") << 2 << 2 << 0 << 2 << 1 << 1;
    QTest::newRow("9: 3 x 3, no room to scroll") << 9 << 3 << 0 << 3 << 2 << 3;
    QTest::newRow("10: scrolls a row") << 10 << 3 << 1 << 4 << 2 << 3;
    QTest::newRow("50") << 50 << 3 << 14 << 4 << 2 << 23;
}

void SlideWindowTest::gridOfEachSize() {
    QFETCH(int, count);
    QFETCH(int, gridSize);
    QFETCH(int, scrollMax);
    QFETCH(int, afterMinus);
    QFETCH(int, afterPlus);
    QFETCH(int, scrollMaxAfterPlus);
    SlideGrid grid = GridOf(count);
    QCOMPARE(grid.GridSize, gridSize);
    QCOMPARE(grid.ScrollMax, scrollMax);
    QCOMPARE(int(grid.VisibleSlides().size()), std::min(count, gridSize * gridSize));
    // The margin of a 1024-pixel screen; the first place two margins in.
    QCOMPARE(grid.GridMargin, 16);
    QCOMPARE(grid.ThumbRect(0).topLeft(), QPoint(32, 32));
    // The last column ends two margins before the scroll bar.
    const QRect last = grid.ThumbRect(std::min(count, gridSize) - 1);
    QVERIFY(qAbs(last.right() + 1 + 2 * grid.GridMargin - grid.GridWidth - 2 * grid.GridMargin) <=
            gridSize);

    SlideGrid minus = grid;
    QCOMPARE(minus.ZoomMinus(), afterMinus != gridSize);
    QCOMPARE(minus.GridSize, afterMinus);
    SlideGrid plus = grid;
    QCOMPARE(plus.ZoomPlus(), afterPlus != gridSize);
    QCOMPARE(plus.GridSize, afterPlus);
    QCOMPARE(plus.ScrollMax, scrollMaxAfterPlus);
    QCOMPARE(plus.ScrollValue, 0);
}

void SlideWindowTest::stepsThroughTheSlides_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("scrollTo");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("acted");
    QTest::newRow("> with none current") << 5 << -1 << 0 << ">" << -1 << false;
    QTest::newRow("< with none current") << 5 << -1 << 0 << "<" << -1 << false;
    QTest::newRow("<< with none current") << 5 << -1 << 0 << "<<" << 0 << true;
    QTest::newRow(">> with none current") << 20 << -1 << 0 << ">>" << 19 << true;
    QTest::newRow("> on the last stays") << 5 << 4 << 0 << ">" << 4 << true;
    QTest::newRow("< on the first stays") << 5 << 0 << 0 << "<" << 0 << true;
    QTest::newRow("> after scrolling away below") << 20 << 1 << 3 << ">" << 2 << true;
    QTest::newRow("< after scrolling away above") << 20 << 18 << 0 << "<" << 17 << true;
}

void SlideWindowTest::stepsThroughTheSlides() {
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, scrollTo);
    QFETCH(QString, button);
    QFETCH(int, expected);
    QFETCH(bool, acted);
    SlideGrid grid = GridOf(count);
    grid.CurrentSlide = current;
    grid.ScrollTo(scrollTo);
    bool result = true;
    if (button == ">")
        result = grid.Next();
    else if (button == "<")
        result = grid.Previous();
    else if (button == "<<")
        grid.First();
    else
        grid.Last();
    QCOMPARE(result, acted);
    QCOMPARE(grid.CurrentSlide, expected);
    if (expected >= 0)
        QVERIFY(grid.IsVisible(expected));
    QVERIFY(grid.ScrollValue >= 0 && grid.ScrollValue <= grid.ScrollMax);
}

void SlideWindowTest::zoomKeepsTheCurrentSlideFramed() {
    SlideWindowRig rig;
    frmPPT* w = rig.Loaded(20);
    QVERIFY(w);
    SlideWindowSteps& steps = w->Steps();
    steps.picSlide_Click(1);
    steps.cmdLastSlide_Click();
    QCOMPARE(steps.Grid.CurrentSlide, 19);
    for (const bool plus : {true, true, false, false, false}) {
        if (plus)
            steps.cmdZoomPlus_Click();
        else
            steps.cmdZoomMinus_Click();
        QVERIFY(steps.Grid.IsVisible(19));
        QVERIFY(steps.FrameVisible);
        // The frame stands centred behind the thumbnail, half a margin out.
        const QRect thumb = w->Thumbnail(19)->geometry();
        const QRect frame = w->findChild<QWidget*>(QStringLiteral("Text1"))->geometry();
        QVERIFY(w->Thumbnail(19)->isVisible());
        QVERIFY(frame.contains(thumb));
        QVERIFY(qAbs(frame.center().x() - thumb.center().x()) <= 1);
    }
    QCOMPARE(steps.Grid.GridSize, 4);
}

void SlideWindowTest::clickPutsTheSlideOnTheProjector() {
    SlideWindowRig rig;
    frmPPT* w = rig.Loaded(3);
    QVERIFY(w);
    clsProjector& engine = clsProjector::Instance();
    engine.Clear(true);
    QTest::mouseClick(w->Thumbnail(2), Qt::LeftButton);
    QCOMPARE(w->Steps().Grid.CurrentSlide, 2);
    QVERIFY(engine.ShowingSlide());
    QVERIFY(!engine.Cleared());
    QVERIFY(NearColour(rig.ProjectedCentre(), PageColor(2)));
    // Kept for an unfreeze to paint again, at the exported size.
    QCOMPARE(engine.Scene().Slide().Image().size(), QSize(320, 240));
    QVERIFY(w->Steps().FrameVisible);
    // Clear takes it off, and no slide is current any more.
    w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(engine.Cleared());
    QVERIFY(!engine.ShowingSlide());
    QCOMPARE(w->Steps().Grid.CurrentSlide, -1);
    QVERIFY(!w->Steps().FrameVisible);
}

void SlideWindowTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("gridSize");
    QTest::newRow("keypad 2: >") << int(Qt::Key_2) << int(Qt::KeypadModifier) << 5 << 3;
    QTest::newRow("keypad 8: <") << int(Qt::Key_8) << int(Qt::KeypadModifier) << 3 << 3;
    QTest::newRow("keypad 0: Clear") << int(Qt::Key_0) << int(Qt::KeypadModifier) << -1 << 3;
    QTest::newRow("Page Up: <<") << int(Qt::Key_PageUp) << 0 << 0 << 3;
    QTest::newRow("Page Down: >>") << int(Qt::Key_PageDown) << 0 << 11 << 3;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 4 << 2;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 4 << 4;
    QTest::newRow("the digit 2 off the keypad does nothing") << int(Qt::Key_2) << 0 << 4 << 3;
}

void SlideWindowTest::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, current);
    QFETCH(int, gridSize);
    SlideWindowRig rig;
    frmPPT* w = rig.Loaded(12);
    QVERIFY(w);
    w->Steps().picSlide_Click(4);
    // Sent to the focused button: the window sees the key first.
    auto* clear = w->findChild<QPushButton*>(QStringLiteral("Command1"));
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->Steps().Grid.CurrentSlide, current);
    QCOMPARE(w->Steps().Grid.GridSize, gridSize);
}

void SlideWindowTest::typedCharacterOnAThumbnailProjectsIt() {
    SlideWindowRig rig;
    frmPPT* w = rig.Loaded(4);
    QVERIFY(w);
    w->activateWindow();
    w->Thumbnail(3)->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(w->Thumbnail(3)->hasFocus(), EventTimeoutMs);
    QTest::keyClick(w->Thumbnail(3), 'a');
    QCOMPARE(w->Steps().Grid.CurrentSlide, 3);
    QVERIFY(NearColour(rig.ProjectedCentre(), PageColor(3)));
}

// The keypad typed on the focused thumbnail: keypad 0 clears and stays
// clear, a black projector stays black, and keys that do not step through
// the slides put none up.
void SlideWindowTest::keypadOnAThumbnailProjectsOnlyWhereItSteps_data() {
    QTest::addColumn<bool>("startBlack");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("current");
    const int kp0 = Qt::Key_0, kp2 = Qt::Key_2;
    QTest::newRow("keypad 2 then keypad 0") << false << QList<int>{kp2, kp0} << -1;
    QTest::newRow("keypad 0 on a black projector") << true << QList<int>{kp0} << -1;
    QTest::newRow("keypad 0 twice") << false << QList<int>{kp0, kp0} << -1;
    QTest::newRow("keypad 5, 1, 3, zoom")
        << true << QList<int>{Qt::Key_5, Qt::Key_1, Qt::Key_3, Qt::Key_Plus, Qt::Key_Minus} << -1;
    QTest::newRow("keypad 2 steps on") << false << QList<int>{kp2} << 2;
}

void SlideWindowTest::keypadOnAThumbnailProjectsOnlyWhereItSteps() {
    QFETCH(bool, startBlack);
    QFETCH(QList<int>, keys);
    QFETCH(int, current);
    SlideWindowRig rig;
    frmPPT* w = rig.Loaded(4);
    QVERIFY(w);
    clsProjector& engine = clsProjector::Instance();
    if (startBlack)
        engine.Clear(true);
    else
        w->Steps().picSlide_Click(1);
    w->activateWindow();
    w->Thumbnail(1)->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(w->Thumbnail(1)->hasFocus(), EventTimeoutMs);
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeypadModifier);
    QCoreApplication::processEvents();
    QCOMPARE(w->Steps().Grid.CurrentSlide, current);
    if (current < 0) {
        QVERIFY(engine.Cleared());
        QVERIFY(!engine.ShowingSlide());
        QVERIFY(NearColour(rig.ProjectedCentre(), Qt::black));
    } else {
        QVERIFY(NearColour(rig.ProjectedCentre(), PageColor(current)));
    }
}

void SlideWindowTest::doneDeletesThisRunsPictures() {
    SlideWindowRig rig;
    frmPPT* w = rig.Loaded(2);
    QVERIFY(w);
    QFile foreign(rig.Temp(QStringLiteral("notes.txt")));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.close();
    w->Steps().picSlide_Click(1);
    QPointer<frmPPT> window = w;
    // Escape presses Done: the pictures go, a file of the user's stays.
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(QDir(rig.Temp(QString())).entryList(QDir::Files),
             QStringList{QStringLiteral("notes.txt")});
    QVERIFY(!FindForm(QStringLiteral("frmPPT")));
    QTRY_VERIFY_WITH_TIMEOUT(!window, EventTimeoutMs);
    // The projector keeps the slide.
    QVERIFY(clsProjector::Instance().ShowingSlide());
    QVERIFY(NearColour(rig.ProjectedCentre(), PageColor(1)));
}

// Slideshow mode unloads the window without Done: "temp" is emptied too.
void SlideWindowTest::unloadWithoutDoneEmptiesTemp() {
    SlideWindowRig rig;
    QPointer<frmPPT> w = rig.Loaded(2);
    QVERIFY(w);
    QVERIFY(!QDir(rig.Temp(QString())).entryList(QDir::Files).isEmpty());
    UnloadForm(QStringLiteral("frmPPT"));
    QTRY_VERIFY_WITH_TIMEOUT(!w, EventTimeoutMs);
    QVERIFY(QDir(rig.Temp(QString())).entryList(QDir::Files).isEmpty());
}

// The other windows end the show through the link the program hands them:
// the loaded window's Done, which empties "temp" and leaves the slide on the
// projector; without a slide window none is loaded for it.
void SlideWindowTest::finishingTheShowIsTheWindowsDone() {
    SlideWindowRig rig;
    PresentationLink& link = rig.slides;
    link.FinishSlideShow();
    QVERIFY(!FindForm(QStringLiteral("frmPPT")));
    QPointer<frmPPT> w = rig.Loaded(2);
    QVERIFY(w);
    w->Steps().picSlide_Click(1);
    link.FinishSlideShow();
    QVERIFY(!FindForm(QStringLiteral("frmPPT")));
    QVERIFY(QDir(rig.Temp(QString())).entryList(QDir::Files).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!w, EventTimeoutMs);
    QVERIFY(clsProjector::Instance().ShowingSlide());
    QVERIFY(NearColour(rig.ProjectedCentre(), PageColor(1)));
}

void SlideWindowTest::projectorKeysAreTheWindowsWhileItIsLoaded() {
    SlideWindowRig rig;
    clsProjector& engine = clsProjector::Instance();
    QPointer<frmPPT> w = rig.Loaded(1);
    QVERIFY(w);
    engine.SetPreviewing(true);
    // A key on the projector window would end the preview: not while the
    // slide window is loaded.
    QVERIFY(!rig.keys->KeyDown(Qt::Key_6, Qt::KeypadModifier));
    QVERIFY(engine.Previewing());
    w->cmdDone_Click();
    QTRY_VERIFY_WITH_TIMEOUT(!w, EventTimeoutMs);
    rig.keys->KeyDown(Qt::Key_6, Qt::KeypadModifier);
    QVERIFY(!engine.Previewing());
}

void SlideWindowTest::importShowsTheSlides() {
    SlideWindowRig rig;
    rig.converter.Pages(3);
    QWidget console;
    console.setObjectName(QStringLiteral("frmDisplayManager"));
    rig.slides.ImportPowerPointShow(rig.deck, &console);
    auto* w = dynamic_cast<frmPPT*>(FindForm(QStringLiteral("frmPPT")));
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("PowerPoint slides from: Sunday.pps"));
    QCOMPARE(w->Steps().Grid.SlideCount, 3);
    QCOMPARE(w->Steps().Grid.CurrentSlide, -1);
    QVERIFY(!w->Steps().FrameVisible);
    for (int i = 0; i < 3; ++i)
        QVERIFY(w->Thumbnail(i)->isVisible());
    QVERIFY(!w->Thumbnail(3)->isVisible());
    QCOMPARE(console.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(rig.prompter.Questions().empty());
}

// Right after the import, with no slide current: the first keypad 2 puts
// slide one up (typed on the first thumbnail, which has the focus), the
// keys after it step on and back from there, each marked, and Page Down
// puts the last slide up.
void SlideWindowTest::firstKeysOfAFreshWindow() {
    SlideWindowRig rig;
    rig.converter.Pages(3);
    QWidget console;
    console.setObjectName(QStringLiteral("frmDisplayManager"));
    clsProjector::Instance().Clear(true);
    rig.slides.ImportPowerPointShow(rig.deck, &console);
    auto* w = dynamic_cast<frmPPT*>(FindForm(QStringLiteral("frmPPT")));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w, EventTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(w->Thumbnail(0)->hasFocus(), EventTimeoutMs);
    QCOMPARE(w->Steps().Grid.CurrentSlide, -1);
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{{Qt::Key_2, Qt::KeypadModifier},
                                                                {Qt::Key_2, Qt::KeypadModifier},
                                                                {Qt::Key_8, Qt::KeypadModifier},
                                                                {Qt::Key_PageDown, {}}};
    QList<int> shown;
    for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        const int current = w->Steps().Grid.CurrentSlide;
        shown << current;
        QVERIFY(w->Steps().FrameVisible);
        QVERIFY(clsProjector::Instance().ShowingSlide());
        QVERIFY(NearColour(rig.ProjectedCentre(), PageColor(current)));
    }
    QCOMPARE(shown, (QList<int>{0, 1, 0, 2}));
}

void SlideWindowTest::secondImportAsksFirst() {
    SlideWindowRig rig;
    rig.converter.Pages(3);
    rig.slides.ImportPowerPointShow(rig.deck, nullptr);
    QPointer<frmPPT> first = dynamic_cast<frmPPT*>(FindForm(QStringLiteral("frmPPT")));
    QVERIFY(first);
    // No: the slides shown stay, nothing is converted.
    rig.prompter.AnswerMsgBox(vbNo);
    rig.slides.ImportPowerPointShow(rig.deck, nullptr);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Clear existing presentation?")});
    QCOMPARE(rig.converter.runPrograms.size(), 1);
    QCOMPARE(FindForm(QStringLiteral("frmPPT")), first.data());
    // Yes: the old window goes through Done before the new deck converts.
    rig.converter.Pages(2);
    rig.prompter.AnswerMsgBox(vbYes);
    rig.slides.ImportPowerPointShow(rig.deck, nullptr);
    auto* second = dynamic_cast<frmPPT*>(FindForm(QStringLiteral("frmPPT")));
    QVERIFY(second && second != first.data());
    QCOMPARE(second->Steps().Grid.SlideCount, 2);
    QVERIFY(!QFileInfo::exists(rig.Temp(QStringLiteral("slide 3.jpg"))));
    QTRY_VERIFY_WITH_TIMEOUT(!first, EventTimeoutMs);
    // The old window's end does not give the projector keys back.
    clsProjector::Instance().SetPreviewing(true);
    rig.keys->KeyDown(Qt::Key_6, Qt::KeypadModifier);
    QVERIFY(clsProjector::Instance().Previewing());
}

void SlideWindowTest::overFiftySlides_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("shown");
    QTest::newRow("OK loads the first 50") << int(vbOK) << true;
    QTest::newRow("Cancel ends the import") << int(vbCancel) << false;
}

void SlideWindowTest::overFiftySlides() {
    QFETCH(int, answer);
    QFETCH(bool, shown);
    SlideWindowRig rig;
    clsOptions::Instance().Misc.SlideResolution = 1;
    rig.converter.Pages(60, QSizeF(64, 48));
    rig.prompter.AnswerMsgBox(answer);
    rig.slides.ImportPowerPointShow(rig.deck, nullptr);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("50 slides max!")});
    QCOMPARE(rig.prompter.Questions()[0].text,
             QStringLiteral("There is a 50 slide limit, so only the first 50 will be loaded."));
    auto* w = dynamic_cast<frmPPT*>(FindForm(QStringLiteral("frmPPT")));
    QCOMPARE(w != nullptr, shown);
    if (shown) {
        QCOMPARE(w->Steps().Grid.SlideCount, 50);
        QVERIFY(NearColour(w->Steps().Picture(49).pixelColor(5, 5), PageColor(49)));
    }
    // The slides past 50 are neither drawn nor written.
    QVERIFY(QFileInfo::exists(rig.Temp(QStringLiteral("slide 50.jpg"))));
    QVERIFY(!QFileInfo::exists(rig.Temp(QStringLiteral("slide 51.jpg"))));
}

void SlideWindowTest::captionsFit() {
    SlideWindowRig rig;
    frmPPT* w = rig.Loaded(2);
    QVERIFY(w);
    VERIFY_CAPTIONS_FIT(w);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(w);
}

QTEST_MAIN(SlideWindowTest)
#include "tst_slidewindow.moc"
