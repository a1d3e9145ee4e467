#include "tests/console/ConsoleRig.h"
#include "tests/editor/EditorStandIns.h"

#include "console/ConsoleEngineLink.h"
#include "console/ConsoleKeyboard.h"
#include "core/FormRegistry.h"
#include "editor/frmAddEdit.h"
#include "platform/DbError.h"
#include "platform/LongLines.h"
#include "platform/ProgramFolder.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"
#include "songs/clsQue.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/Waits.h"
#include "tests/support/WhatsThisCheck.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

using L = SongFileLayout;

namespace {
const auto EditSong = &ConsoleRig::EditSong;
QStringList Labels(QLabel* const labels[3]) {
    return {labels[0]->text(), labels[1]->text(), labels[2]->text()};
}
const QString None = QStringLiteral("- - - - - - -");
const QString Song = QStringLiteral("Amazing Grace");
} // namespace

class tst_frmDisplayManager : public QObject {
    Q_OBJECT
private slots:
    void categoryFileThatIsNoFileIsNamed_data();
    void categoryFileThatIsNoFileIsNamed();
    void openingFillsTheSongList();
    void captionsAndAccessKeys();
    void typeAheadTakesNoAltLetters();
    void laterActivationsKeepTheSong();
    void trackingOnAtOpening();
    void doneAndCloseBox();
    void doneStoresGeometryByWindowState_data();
    void doneStoresGeometryByWindowState();
    void songOpensWithPartsAndPlayOrder();
    void boxClickProjects();
    void emptyBoxClickDoesNothing();
    void longLineShownCut_data();
    void longLineShownCut();
    void longTitleShownCut();
    void longCategoryShownCut();
    void handedOverQueueWaitsForTheOpening();
    void handedOverQueueOpensOnceIdle_data();
    void handedOverQueueOpensOnceIdle();
    void soundClipMenus();
    void macroEntriesStartAndStop();
    void mediaEntryNames_data();
    void mediaEntryNames();
    void ccliNumber_data();
    void ccliNumber();
    void engineSeesTheConsole();
    void moreThanThreeNoticeOncePerRun();
    void keyboardAlone();
    void menuKeysFromTheTypeAheadBox_data();
    void menuKeysFromTheTypeAheadBox();
    void editCurrentSongAlone();
    void editCurrentSongModalAtItsPlace_data();
    void editCurrentSongModalAtItsPlace();
    void messageLabelAndLogo();
};

void tst_frmDisplayManager::openingFillsTheSongList() {
    ConsoleRig rig;
    rig.Open();
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    QVERIFY(!lc.Activity().DoingActivate());
    QVERIFY(!c.FirstActivatePending());
    QVERIFY(ui.lstSongList->count() >= 16);
    QCOMPARE(ui.lstSongList->count(), lc.SongList().RecordIds().size());
    QCOMPARE(ui.cboCategories->itemText(0), QStringLiteral("All songs"));
    QCOMPARE(ui.cboCategories->currentIndex(), 0);
    QCOMPARE(c.windowTitle(), QStringLiteral("Canticorama -"));
    QCOMPARE(Labels(ui.lblStanza), (QStringList{None, None, None}));
    QVERIFY(ui.mnuSearch->isEnabled());
    QVERIFY(!ui.mnuEditCurrentSong->isEnabled());
    QVERIFY(!ui.cmdNextFull->isEnabled() && !ui.cmdNextSub->isEnabled());
    QVERIFY(ui.tmrFlashSlow->isActive());
    QVERIFY(ui.cmdDone->isEnabled());
    QVERIFY(rig.prompter.Questions().empty());
}

void tst_frmDisplayManager::captionsAndAccessKeys() {
    ConsoleRig rig;
    rig.console->show();
    rig.Open();
    VERIFY_CAPTIONS_FIT(rig.console.get());
    VERIFY_WHATS_THIS_TEXTS(rig.console.get());
    VERIFY_ACCESS_KEYS_UNIQUE(rig.console.get());
    VERIFY_MENUS_HAVE_ACCESS_KEYS(rig.console.get());
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(rig.console.get());
    // Options > Transitions and > Projector display options, and File: each
    // entry by its letter once the menu is open.
    for (const char* name : {"mnuTransitions", "mnuProjDisplayOptions", "mnuFile"}) {
        auto* menu = rig.console->findChild<QMenu*>(QLatin1String(name));
        QVERIFY(menu);
        const QStringList unkeyed = EntriesWithoutAccessKeys(menu);
        QVERIFY2(unkeyed.isEmpty(), qPrintable(unkeyed.join(QStringLiteral("; "))));
    }
}

// In the type-ahead box, Alt with a letter no control takes types nothing,
// and Alt+D reaches Done; the letters alone are typed.
void tst_frmDisplayManager::typeAheadTakesNoAltLetters() {
    ConsoleRig rig;
    rig.console->show();
    rig.Open();
    frmDisplayManager& c = *rig.console;
    c.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&c));
    auto* typeAhead = c.findChild<QLineEdit*>(QStringLiteral("txtZoom"));
    typeAhead->setFocus();
    QTRY_VERIFY(typeAhead->hasFocus());
    for (Qt::Key key : {Qt::Key_R, Qt::Key_Z, Qt::Key_7})
        QTest::keyClick(typeAhead, key, Qt::AltModifier);
    QCOMPARE(typeAhead->text(), QString());
    auto* done = c.findChild<QPushButton*>(QStringLiteral("cmdDone"));
    // The way to Done, not what Done does.
    QObject::disconnect(done, &QAbstractButton::clicked, nullptr, nullptr);
    QVERIFY(AccessKeyReaches(&c, QChar(u'd'), done));
    QCOMPARE(typeAhead->text(), QString());
    QTest::keyClicks(typeAhead, QStringLiteral("dr"));
    QCOMPARE(typeAhead->text(), QStringLiteral("dr"));
}

void tst_frmDisplayManager::laterActivationsKeepTheSong() {
    ConsoleRig rig;
    rig.Open();
    rig.OpenSong(Song);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    const QString verse = ui.txtStanza[0]->toPlainText();
    QVERIFY(!verse.isEmpty());
    c.Form_Activate();
    QCOMPARE(ui.txtStanza[0]->toPlainText(), verse);
    QVERIFY(c.windowTitle().endsWith(Song));
    QVERIFY(lc.Position().Song().SongSelected);
}

void tst_frmDisplayManager::trackingOnAtOpening() {
    ConsoleRig rig;
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    rig.Open();
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    QVERIFY(lc.Usage().On());
    QVERIFY(ui.mnuTrackingOn->isChecked());
    QVERIFY(!ui.mnuTrackingOff->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(c.windowTitle(), QStringLiteral("Canticorama -     Tracking on"),
                              2000);
    // The mark is added once, however often the timer runs.
    c.tmrCCLITimer_Timer();
    QCOMPARE(c.windowTitle(), QStringLiteral("Canticorama -     Tracking on"));
}

void tst_frmDisplayManager::doneAndCloseBox() {
    ConsoleRig rig;
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    QSignalSpy closed(&c, &frmDisplayManager::Closed);
    for (bool closeBox : {false, true}) {
        c.show();
        rig.Open();
        rig.OpenSong(Song);
        if (closeBox)
            c.close();
        else
            ui.cmdDone->click();
        QVERIFY(!c.isVisible());
        QVERIFY(!lc.Data1().Bound());
    }
    QCOMPARE(closed.count(), 2);
    // Opened again, it starts afresh.
    c.show();
    rig.Open();
    QVERIFY(!lc.Position().Song().SongSelected);
    QCOMPARE(c.windowTitle(), QStringLiteral("Canticorama -"));
}

void tst_frmDisplayManager::doneStoresGeometryByWindowState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("geometryStored");
    QTest::addColumn<int>("storedState");
    QTest::newRow("normal") << 0 << true << 0;
    QTest::newRow("maximised") << 2 << false << 2;
    QTest::newRow("minimised") << 1 << false << 7;
}

void tst_frmDisplayManager::doneStoresGeometryByWindowState() {
    QFETCH(int, state);
    QFETCH(bool, geometryStored);
    QFETCH(int, storedState);
    ConsoleRig rig;
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.DMWidth = 1;
    misc.DMWindowState = 7;
    frmDisplayManager& c = *rig.console;
    c.show();
    rig.Open();
    SetFormWindowState(&c, state);
    c.cmdDone_Click();
    QCOMPARE(misc.DMWidth != 1, geometryStored);
    QCOMPARE(int(misc.DMWindowState), storedState);
}

void tst_frmDisplayManager::songOpensWithPartsAndPlayOrder() {
    ConsoleRig rig;
    // Verse 1 empty, five verses, two choruses and a bridge, no play order.
    EditSong(rig.SongFile(), Song,
             {{L::Verse(1), ""},
              {L::Verse(2), "Two"},
              {L::Verse(3), "Three"},
              {L::Verse(4), "Four"},
              {L::Verse(5), "Five"},
              {L::Verse(6), "Six"},
              {L::Verse(7), ""},
              {L::Chorus(1), "C1"},
              {L::Chorus(2), "C2"},
              {L::Bridge(1), "B1"},
              {L::PlayOrder, ""},
              {L::SongNumber, "101:22025"},
              {L::ShowInfoOn, "Verse 2"}});
    rig.Open();
    rig.OpenSong(Song);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    QCOMPARE(Labels(ui.lblStanza), (QStringList{"Verse 2", "Verse 3", "Verse 4"}));
    QCOMPARE(Labels(ui.lblRefrain), (QStringList{"Chorus 1", "Bridge 1", "Chorus 2"}));
    QCOMPARE(ui.txtStanza[0]->toPlainText(), QStringLiteral("Two"));
    QCOMPARE(ui.scrStanza->maximum(), 3);
    QCOMPARE(ui.scrRefrain->maximum(), 1);
    ui.scrStanza->setValue(3);
    QCOMPARE(Labels(ui.lblStanza), (QStringList{"Verse 4", "Verse 5", "Verse 6"}));
    QCOMPARE(lc.Position().Song().Order.Count(), 10);
    QCOMPARE(lc.Position().Song().Order.Label(2), QStringLiteral("Chorus 1"));
    QCOMPARE(c.windowTitle(), QStringLiteral("Canticorama -  101 ") + Song);
    QVERIFY(ui.mnuVerse2->isChecked());
    QVERIFY(!ui.mnuShowInfoFirstOnly->isChecked());
    QVERIFY(ui.mnuEditCurrentSong->isEnabled() && ui.cmdClearWords->isEnabled());
    QCOMPARE(lc.Position().Song().DisplayedText, QString());
    QCOMPARE(lc.Position().Song().NextTextIndex, 0);
    QVERIFY(ui.cmdNextFull->isEnabled());
    QVERIFY(!ui.cmdNextSub->isEnabled() && !ui.cmdPrevSub->isEnabled());
    // Nothing was projected.
    QCOMPARE(clsProjector::Instance().CurrentPiece(), qint16(0));
}

void tst_frmDisplayManager::boxClickProjects() {
    ConsoleRig rig;
    rig.Open();
    EditSong(rig.SongFile(), Song,
             {{L::Verse(1), "Amazing grace\r\nhow sweet the sound"}, {L::ShowInfoOn, ""}});
    rig.OpenSong(Song);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    clsProjector& projector = clsProjector::Instance();
    c.txtStanza_Click(0);
    QCOMPARE(projector.CurrentText(), QStringLiteral("Amazing grace\r\nhow sweet the sound\r\n"));
    QCOMPARE(projector.Song().SongName, Song);
    QCOMPARE(lc.Position().Song().DisplayedText, QStringLiteral("Verse 1"));
    QCOMPARE(lc.Position().Song().NextTextIndex, 0);
    QVERIFY(projector.ShowingSongInfo());
    QVERIFY(!ui.cmdPrevSub->isEnabled());
    QCOMPARE(ui.cmdNextSub->isEnabled(), !projector.LastPiece());
    // The projected part blinks: red while more screens follow, else it
    // blinks out. The window's own blink timer is stopped so that only these
    // ticks change it; on a loaded machine it may already have ticked while
    // the click put the part up, so the phase is not known, only that each
    // tick turns the colour between the text's own and the blink's.
    QVERIFY(ui.tmrNextSub->isActive());
    ui.tmrNextSub->stop();
    const auto shown = [&] { return ui.txtStanza[0]->palette().color(QPalette::Text); };
    c.tmrNextSub_Timer();
    const QColor first = shown();
    c.tmrNextSub_Timer();
    const QColor second = shown();
    QVERIFY(first != second);
    QVERIFY(first == c.TextColor() || second == c.TextColor());
    c.tmrNextSub_Timer();
    QCOMPARE(shown(), first);
    // A click by mouse on the box does the same.
    const quint64 screens = projector.Showing().ScreensPutUp;
    QTest::mouseClick(ui.txtRefrain[0]->viewport(), Qt::LeftButton);
    QCOMPARE(projector.Showing().ScreensPutUp == screens,
             ui.txtRefrain[0]->toPlainText().isEmpty());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.txtStanza_Click(3));
}

void tst_frmDisplayManager::emptyBoxClickDoesNothing() {
    ConsoleRig rig;
    rig.Open();
    QList<std::pair<int, QString>> oneVerse;
    for (int n = 2; n <= 12; ++n)
        oneVerse.append({L::Verse(n), QString()});
    EditSong(rig.SongFile(), Song, oneVerse);
    rig.OpenSong(Song);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    ui.mnuRecordMacro->setChecked(true);
    QCOMPARE(ui.lblStanza[1]->text(), None);
    c.txtStanza_Click(1);
    QCOMPARE(clsProjector::Instance().CurrentPiece(), qint16(0));
    QVERIFY(lc.Tape().Events().isEmpty());
    c.txtStanza_Click(0);
    QCOMPARE(lc.Tape().Events(), QStringList{QStringLiteral("Verse 1")});
}

// A verse of one line too long for any box: the box shows the line's start
// (laid out whole on every repaint and click, a megabyte held the console
// for minutes), while a click projects the verse and the song file keeps it
// as it was.
void tst_frmDisplayManager::longLineShownCut_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("cut");
    // The verse, its second line with it, as long as the console reads a
    // field.
    QTest::newRow("a megabyte on one line") << int(SongRecord::ShownFieldLength) - 11 << true;
    QTest::newRow("as long as a box shows") << int(BoxLineLength) << false;
}

void tst_frmDisplayManager::longLineShownCut() {
    QFETCH(int, length);
    QFETCH(bool, cut);
    // Words with control characters between them, as in the file that
    // held the console up.
    const QString word = QStringLiteral("grace\x01\t\x1b ");
    QString line;
    while (line.size() < length)
        line += word;
    line.truncate(length);
    ConsoleRig rig;
    rig.Open();
    EditSong(rig.SongFile(), Song,
             {{L::Verse(1), line + QStringLiteral("\r\nhow sweet")}, {L::ShowInfoOn, ""}});
    rig.OpenSong(Song);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    const QStringList shown = ui.txtStanza[0]->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], cut ? line.left(BoxLineLength) + QChar(0x2026) : line);
    QCOMPARE(shown[1], QStringLiteral("how sweet"));
    QTest::mouseClick(ui.txtStanza[0]->viewport(), Qt::LeftButton);
    QCOMPARE(clsProjector::Instance().CurrentText(), line + QStringLiteral("\r\nhow sweet\r\n"));
    QCOMPARE(ConsoleRig::SongField(rig.SongFile(), Song, L::Verse(1)),
             line + QStringLiteral("\r\nhow sweet"));
}

// A title of 200,000 characters (control characters, a right-to-left
// override and zero-width no-break spaces among its words) in a queue: the
// lists, the caption and the projector's song information show its start,
// keypad 2 puts the first part under it on the projector, and the song file
// keeps the whole title. Laid out whole on every page, it held the console
// for most of a minute and took gigabytes.
void tst_frmDisplayManager::longTitleShownCut() {
    QString title;
    while (title.size() < 200000)
        title += QStringLiteral("Holy\x01 night\u202E of\uFEFF grace\t ");
    title.truncate(200000);
    // The queue stays the program's after the console: the next rig would
    // open it.
    const auto forgetQueue = qScopeGuard([] {
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
    });
    ConsoleRig rig;
    rig.KnownParts(QStringLiteral("All"));
    EditSong(rig.SongFile(), Song, {{L::Title, title}, {L::Author, title}});
    rig.Open();
    rig.QueueSongs({title, QStringLiteral("Abide with Me")});
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    // Lists and the caption show one line each: the controls in the title
    // as visible marks, the override dropped.
    const QString listed = OneLine(title);
    QVERIFY(listed.endsWith(QChar(0x2026)));
    QVERIFY(!listed.contains(QChar(0x202E)) && !listed.contains(QLatin1Char('\x01')));
    QCOMPARE(ui.lstSongList->item(int(rig.Songs().Titles().indexOf(title)))->text(), listed);
    QCOMPARE(ui.lstQueList->topLevelItem(0)->text(0), listed);
    QVERIFY(c.windowTitle().contains(listed.left(100)));
    QVERIFY(!c.windowTitle().contains(QChar(0x202E)));
    QVERIFY(c.windowTitle().size() < 2 * BoxLineLength);

    c.Console().Keyboard().Preview(Qt::Key_2, Qt::KeypadModifier);
    clsProjector& projector = clsProjector::Instance();
    QCOMPARE(projector.CurrentText(), QStringLiteral("a1\r\n"));
    QVERIFY(projector.ShowingSongInfo());
    // The projector shows them as the console does.
    const QString projected = OneLine(title, ScreenLineLength);
    for (const ProjectorLabel* label : {&projector.Scene().Title(), &projector.Scene().Author()}) {
        QVERIFY(label->Caption().contains(projected.left(100)));
        QVERIFY(!label->Caption().contains(QChar(0x202E)));
        QVERIFY(label->Caption().endsWith(QChar(0x2026)));
        QVERIFY(label->Caption().size() <= ScreenLineLength + 1);
    }
    QCOMPARE(ConsoleRig::SongField(rig.SongFile(), title, L::Title), title);
    QCOMPARE(ConsoleRig::SongField(rig.SongFile(), title, L::Author), title);
}

// A category name longer than a box shows: the category box shows its
// start, and choosing it lists the songs filed under the whole name.
void tst_frmDisplayManager::longCategoryShownCut() {
    QString name;
    while (name.size() < BoxLineLength + 200)
        name += QStringLiteral("Hymns of praise ");
    ConsoleRig rig;
    clsCategories categories;
    categories.SetFileName(clsCategories::CategoryFileOf(rig.SongFile()));
    for (int i = 0; i < clsCategories::CategoryLines; ++i) {
        categories.SetCategoryIndex(i);
        categories.SetCategory(i == 0 ? name : clsCategories::NotDefined());
    }
    QVERIFY(categories.SaveCategories());
    EditSong(rig.SongFile(), Song, {{L::Category, name}});
    rig.Open();
    const ConsoleUi ui(*rig.console);
    QCOMPARE(ui.cboCategories->count(), 2);
    QCOMPARE(ui.cboCategories->itemText(1), name.left(BoxLineLength) + QChar(0x2026));
    ui.cboCategories->setCurrentIndex(1);
    QCOMPARE(rig.Songs().Titles(), QStringList{Song});
    QCOMPARE(ui.lstSongList->count(), 1);
}

// A category file that is there but is no file of categories is named in a
// box, as the song file is, and the default categories stand in; a missing
// one is no fault.
void tst_frmDisplayManager::categoryFileThatIsNoFileIsNamed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");
    QTest::newRow("missing") << "missing" << QString();
    QTest::newRow("a FIFO") << "fifo"
                            << "is a FIFO (named pipe), not a category file";
    QTest::newRow("a folder") << "folder"
                              << "is a folder, not a category file";
    QTest::newRow("a link to /dev/zero") << "zero"
                                         << "is a device, not a category file";
    QTest::newRow("2 GB") << "large"
                          << "is larger than a category file can be (256 KB)";
}

void tst_frmDisplayManager::categoryFileThatIsNoFileIsNamed() {
    QFETCH(QString, kind);
    QFETCH(QString, told);
    ConsoleRig rig;
    const QString path = clsCategories::CategoryFileOf(rig.SongFile());
    QFile::remove(path);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(2) << 30));
    }
    if (!told.isEmpty())
        rig.prompter.AnswerMsgBox(vbOK);
    rig.Open();
    QVERIFY(rig.prompter.ScriptDone());
    if (told.isEmpty()) {
        QVERIFY(!rig.prompter.Titles().contains(QStringLiteral("Category file error!")));
    } else {
        QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Category file error!")});
        QVERIFY2(rig.prompter.Questions().front().text.contains(told),
                 qPrintable(rig.prompter.Questions().front().text));
    }
    QVERIFY(ConsoleUi(*rig.console).cboCategories->count() > 1);
}

void tst_frmDisplayManager::handedOverQueueWaitsForTheOpening() {
    ConsoleRig rig;
    frmDisplayManager& c = *rig.console;
    LiveConsole& lc = c.Console();
    const QString queue = rig.home.File(QStringLiteral("data/Service.que"));
    lc.Activity().SetQueListToLoad(queue);
    lc.Activity().SetDoingActivate(true);
    c.tmrFlashSlow_Timer();
    QVERIFY(rig.prompter.Questions().empty());
    QCOMPARE(lc.Activity().QueListToLoad(), queue);
    lc.Activity().SetDoingActivate(false);
    // The first tick after the opening hands the file to the queue opening.
    rig.prompter.AnswerMsgBox(vbOK);
    c.tmrFlashSlow_Timer();
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    // The file is not there: the queue opening says so.
    QVERIFY(rig.prompter.Questions().back().text.contains(QStringLiteral("Service.que")));
    QVERIFY(lc.Activity().QueListToLoad().isEmpty());
    QVERIFY(!c.FirstActivatePending());
    c.tmrFlashSlow_Timer();
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
}

void tst_frmDisplayManager::handedOverQueueOpensOnceIdle_data() {
    QTest::addColumn<bool>("opening");
    QTest::newRow("idle console") << false;
    QTest::newRow("console in its opening") << true;
}

// A queue file handed to the window is opened as soon as the events waiting
// are handled when the console is idle (its timer, stopped here, never
// ticks); a console in its opening leaves it to a later tick.
void tst_frmDisplayManager::handedOverQueueOpensOnceIdle() {
    QFETCH(bool, opening);
    ConsoleRig rig;
    frmDisplayManager& c = *rig.console;
    LiveConsole& lc = c.Console();
    const QString queue = rig.home.File(QStringLiteral("data/Service.que"));
    lc.Activity().SetDoingActivate(opening);
    rig.prompter.AnswerMsgBox(vbOK);
    c.OpenQueueWhenIdle(queue);
    ConsoleUi(c).tmrFlashSlow->stop();
    bool eventsHandled = false;
    QTimer::singleShot(0, &c, [&] { eventsHandled = true; });
    QTRY_VERIFY_WITH_TIMEOUT(eventsHandled, EventTimeoutMs);
    // The file is not there: the queue opening says so.
    QCOMPARE(rig.prompter.Questions().size(), size_t(opening ? 0 : 1));
    QCOMPARE(lc.Activity().QueListToLoad(), opening ? queue : QString());
    if (!opening)
        return;
    lc.Activity().SetDoingActivate(false);
    c.tmrFlashSlow_Timer();
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    QVERIFY(lc.Activity().QueListToLoad().isEmpty());
}

void tst_frmDisplayManager::soundClipMenus() {
    ConsoleRig rig;
    QCOMPARE(ConsoleUi(*rig.console).mnuWavs.size(), 1);
    QCOMPARE(ConsoleUi(*rig.console).mnuWavs[0]->text(), QStringLiteral("None found"));
    QDir(rig.home.Path()).mkpath(QStringLiteral("Wavs"));
    for (const char* name : {"b.wav", "a.wav", "c&d.wav"}) {
        QFile f(rig.home.File(QStringLiteral("Wavs/") + QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    frmDisplayManager second(rig.links.Set());
    QStringList captions, mini;
    for (QAction* a : ConsoleUi(second).mnuWavs)
        captions << a->text();
    for (QAction* a : ConsoleUi(second).mnuMiniWavs)
        mini << a->text();
    QCOMPARE(captions, (QStringList{"a.wav", "b.wav", "c&&d.wav"}));
    QCOMPARE(mini, captions);
    QVERIFY(!QDir(rig.home.File(QStringLiteral("Wavs"))).exists());
    QVERIFY(QFile::exists(rig.home.File(QStringLiteral("Sound clips/b.wav"))));
}

// A click on "Record a macro" starts a recording (the click's own tick does
// not count as one running), a second ends it; "Play a macro..." asks for a
// file and, cancelled, leaves the entry unticked.
void tst_frmDisplayManager::macroEntriesStartAndStop() {
    ConsoleRig rig;
    rig.Open();
    const ConsoleUi ui(*rig.console);
    LiveConsole& lc = rig.console->Console();
    ui.mnuRecordMacro->trigger();
    QVERIFY(lc.Modes().RecordMacro());
    QVERIFY(ui.mnuRecordMacro->isChecked());
    QVERIFY(rig.prompter.FileDialogs().empty());
    rig.prompter.AnswerCancel();
    ui.mnuRecordMacro->trigger();
    QVERIFY(!lc.Modes().RecordMacro());
    QVERIFY(!ui.mnuRecordMacro->isChecked());
    QCOMPARE(rig.prompter.FileDialogs().back().Title, QStringLiteral("Save macro as..."));
    rig.prompter.AnswerCancel();
    ui.mnuPlayMacro->trigger();
    QCOMPARE(rig.prompter.FileDialogs().back().Title,
             QStringLiteral("Select macro file to play, then click 'Open'."));
    QVERIFY(!lc.Modes().PlayMacro());
    QVERIFY(!ui.mnuPlayMacro->isChecked());
    QVERIFY(rig.prompter.ScriptDone());
}

// The media entries of the Show menu and the mini view's pop-up, by the
// names the rest of the program knows them by.
void tst_frmDisplayManager::mediaEntryNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("video") << "mnuShowVideo"
                           << "";
    QTest::newRow("presentation") << "mnuPPPresentation"
                                  << "";
    QTest::newRow("other sound") << "mnuPlaySoundOther"
                                 << "Other...";
    QTest::newRow("mini Flash") << "mnuMiniShowFlash"
                                << "Play Shockwave/Flash...";
    QTest::newRow("mini close Flash") << "mnuMiniCloseFlash"
                                      << "Close Shockwave/Flash";
    QTest::newRow("mini other sound") << "mnuMiniPlaySoundOther"
                                      << "Other...";
    QTest::newRow("mini stop") << "mnuMiniStopPlayback"
                               << "Stop playback";
}

void tst_frmDisplayManager::mediaEntryNames() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    ConsoleRig rig;
    QAction* entry = ConsoleUi(*rig.console).Find<QAction>(name);
    QVERIFY(!entry->text().isEmpty());
    if (!caption.isEmpty())
        QCOMPARE(entry->text(), caption);
}

void tst_frmDisplayManager::ccliNumber_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("stored");
    QTest::newRow("number") << "12,345" << false << "12,345";
    QTest::newRow("empty") << "" << false << "777";
    QTest::newRow("cancel") << "" << true << "777";
}

void tst_frmDisplayManager::ccliNumber() {
    QFETCH(QString, answer);
    QFETCH(bool, cancel);
    QFETCH(QString, stored);
    ConsoleRig rig;
    clsOptions::Instance().Misc.CCLINumber = QStringLiteral("777");
    rig.Open();
    if (cancel)
        rig.prompter.AnswerCancel();
    else
        rig.prompter.AnswerText(answer);
    ConsoleUi(*rig.console).mnuCCLINumber->trigger();
    QCOMPARE(clsOptions::Instance().Misc.CCLINumber, stored);
    QCOMPARE(ConsoleUi(*rig.console).mnuCCLINumber->text(), "CC&LI license# = " + stored);
}

void tst_frmDisplayManager::engineSeesTheConsole() {
    ConsoleRig rig;
    rig.Open();
    rig.OpenSong(Song);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    ProjectorConsole& seen = clsProjector::Instance().Console();
    QCOMPARE(seen.MiniViewSize(), ui.Picture1->size());
    ui.mnuRS232Freeze->setChecked(true);
    QVERIFY(seen.RS232FreezeTicked());
    QVERIFY(seen.ProjectorWindowToggledOn());
    // The console's marks follow the engine it is registered with.
    lc.Position().MarkSongChanged(true);
    clsProjector::Instance().DisplayPiece(false, false);
    QVERIFY(!lc.Position().Song().SongChanged);
    lc.Link().SetMessageLabelVisible(true);
    QVERIFY(!ui.lblMessage->isHidden());
    // The buttons wait for the navigation: they answer as no console does.
    QVERIFY(!seen.ButtonEnabled(ConsoleButtons::Button::NextSub));
    ui.mnuPlayMacro->setChecked(true);
    QVERIFY(RigLinks().IsMacroPlaying());
    ui.mnuPlayMacro->setChecked(false);
    RigLinks().SetMacroPause(true);
    QVERIFY(lc.Tape().PauseRequested());
    rig.console.reset();
    QVERIFY(!RigLinks().IsMacroPlaying());
    QVERIFY(&clsProjector::Instance().Console() != &seen);
}

void tst_frmDisplayManager::moreThanThreeNoticeOncePerRun() {
    ConsoleRig rig;
    clsOptions::Instance().Misc.ShowMoreThanThreeMessage = true;
    EditSong(rig.SongFile(), Song,
             {{L::Verse(4), "Four"},
              {L::Verse(5), "Five"},
              {L::Chorus(1), "C1"},
              {L::Chorus(2), "C2"},
              {L::Bridge(1), "B1"},
              {L::Bridge(2), "B2"}});
    rig.Open();
    QStringList captions;
    const auto answer = [&captions] {
        QTimer::singleShot(0, [&captions] {
            auto* notice = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(notice);
            captions << notice->windowTitle();
            for (QCheckBox* box : notice->findChildren<QCheckBox*>())
                box->setChecked(false);
            notice->reject();
        });
    };
    answer();
    rig.OpenSong(Song);
    // One notice for the run, the verses' one, even with more than three
    // choruses and bridges too.
    rig.OpenSong(Song);
    QCOMPARE(captions, QStringList{"More than three verses..."});
    QVERIFY(!clsOptions::Instance().Misc.ShowMoreThanThreeMessage);
}

// The menus' keys reach their entries from the type-ahead box, which has
// the focus most of the time and would take them as its editing keys (select
// all, paste, undo, delete the line); a disabled entry leaves the key to the
// box. The entries' own steps are left out: only the key's way is tested.
void tst_frmDisplayManager::menuKeysFromTheTypeAheadBox_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Launch other, Ctrl+U") << "mnuLaunchOther" << int(Qt::Key_U) << true;
    QTest::newRow("Show video, Ctrl+V") << "mnuShowVideo" << int(Qt::Key_V) << true;
    QTest::newRow("Play order, Ctrl+A") << "mnuViewPlayOrder" << int(Qt::Key_A) << true;
    QTest::newRow("RS232 flash-freeze, Ctrl+Z") << "mnuRS232Freeze" << int(Qt::Key_Z) << true;
    QTest::newRow("Play order disabled: select all")
        << "mnuViewPlayOrder" << int(Qt::Key_A) << false;
}

void tst_frmDisplayManager::menuKeysFromTheTypeAheadBox() {
    QFETCH(QString, entry);
    QFETCH(int, key);
    QFETCH(bool, enabled);
    ConsoleRig rig;
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    c.show();
    QVERIFY(QTest::qWaitForWindowActive(&c, 30000));
    rig.Open();
    auto* action = c.findChild<QAction*>(entry);
    QVERIFY(action);
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    action->setEnabled(enabled);
    int triggered = 0;
    connect(action, &QAction::triggered, this, [&triggered] { ++triggered; });
    ui.txtZoom->setFocus();
    QTest::keyClicks(ui.txtZoom, QStringLiteral("zz"));
    QTest::keyClick(ui.txtZoom, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered, enabled ? 1 : 0);
    QCOMPARE(ui.txtZoom->text(), QStringLiteral("zz"));
    QCOMPARE(ui.txtZoom->selectedText(), enabled ? QString() : QStringLiteral("zz"));
}

void tst_frmDisplayManager::keyboardAlone() {
    ConsoleRig rig;
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    c.show();
    QVERIFY(QTest::qWaitForWindowActive(&c, 30000));
    rig.Open();
    QCOMPARE(QApplication::focusWidget(), ui.txtZoom);
    // The type-ahead box picks a song by the start of its title; Enter opens it.
    QTest::keyClicks(ui.txtZoom, QStringLiteral("amaz"));
    QCOMPARE(ui.lstSongList->currentItem()->text(), Song);
    QTest::keyClick(ui.txtZoom, Qt::Key_Return);
    QCOMPARE(lc.Position().Song().CurrentSongTitle, Song);
    // Tab reaches the verse boxes after the song list and the categories;
    // Enter projects the box with the focus.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.txtStanza[0]);
    QVERIFY(lc.GotFocus().Has(ConsoleFocus::Control::Stanza, 0));
    QTest::keyClick(ui.txtStanza[0], Qt::Key_Return);
    QCOMPARE(lc.Position().Song().DisplayedText, QStringLiteral("Verse 1"));
    // The box keeps the focus, so Enter can project it again.
    QVERIFY(lc.GotFocus().Has(ConsoleFocus::Control::Stanza, 0));
    // Ctrl+X shows the logo also from the type-ahead box, which would take
    // it as Cut.
    clsOptions::Instance().Misc.LogoFilename = rig.home.File(QStringLiteral("Cross.jpg"));
    ui.txtZoom->setFocus();
    QTest::keyClick(ui.txtZoom, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(lc.Engine().ShowingCross());
    QVERIFY(rig.prompter.Questions().empty());
    // Enter on Done closes the console.
    ui.cmdDone->setFocus();
    QTest::keyClick(ui.cmdDone, Qt::Key_Return);
    QVERIFY(!c.isVisible());
}

void tst_frmDisplayManager::editCurrentSongAlone() {
    ConsoleRig rig;
    RegisterForm(QStringLiteral("frmAddEdit"), [] {
        return new frmAddEdit(RigLinks(), RigLinks(), NoFormatWindow(), NoNotesWindow());
    });
    rig.Open();
    rig.OpenSong(Song);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    lc.Position().SetNextTextIndex(3);
    ui.mnuEditCurrentSong->trigger();
    auto* editor = qobject_cast<frmAddEdit*>(FindForm(QStringLiteral("frmAddEdit")));
    QVERIFY(editor);
    QTRY_VERIFY_WITH_TIMEOUT(!editor->FirstActivatePending(), 30000);
    QVERIFY(editor->Editor().SingleMode);
    QCOMPARE(editor->Editor().CurrentRecordId(), lc.Position().Song().CurrentRecordID);
    // The editor hands the song back: reloaded, at the play-order place it had.
    lc.Position().SetNextTextIndex(0);
    editor->cmdDone_Click();
    QVERIFY(!editor->isVisible());
    QCOMPARE(lc.Position().Song().CurrentSongTitle, Song);
    QCOMPARE(lc.Position().Song().NextTextIndex, 3);
    UnloadForm(QStringLiteral("frmAddEdit"));
    QVERIFY(rig.prompter.Questions().empty());
}

void tst_frmDisplayManager::editCurrentSongModalAtItsPlace_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("normal") << 0;
    QTest::newRow("maximised") << 2;
}

// The editor closes a Flash movie first, then comes up in the state and at
// the place it was left, and holds the console until it hands the song back.
void tst_frmDisplayManager::editCurrentSongModalAtItsPlace() {
    QFETCH(int, state);
    ConsoleRig rig;
    RegisterForm(QStringLiteral("frmAddEdit"), [] {
        return new frmAddEdit(RigLinks(), RigLinks(), NoFormatWindow(), NoNotesWindow());
    });
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.AEWindowState = qint16(state);
    misc.AEWidth = 9000;
    misc.AEHEight = 7500;
    misc.AELeft = 1500;
    misc.AETop = 900;
    rig.Open();
    rig.OpenSong(Song);
    LiveConsole& lc = rig.console->Console();
    lc.Marks().SetPlayFlash(true);
    ConsoleUi(*rig.console).mnuEditCurrentSong->trigger();
    QVERIFY(!lc.Marks().PlayFlash());
    auto* editor = qobject_cast<frmAddEdit*>(FindForm(QStringLiteral("frmAddEdit")));
    QVERIFY(editor);
    QTRY_VERIFY_WITH_TIMEOUT(!editor->FirstActivatePending(), 30000);
    QCOMPARE(editor->windowModality(), Qt::ApplicationModal);
    QCOMPARE(FormWindowState(editor), state);
    if (state == 0) {
        const FormGeometry place = SavedFormGeometry(editor);
        QCOMPARE(place.width, 9000);
        QCOMPARE(place.height, 7500);
        QCOMPARE(place.left, 1500);
        QCOMPARE(place.top, 900);
    }
    editor->cmdDone_Click();
    QVERIFY(!editor->isVisible());
    QCOMPARE(editor->windowModality(), Qt::NonModal);
    UnloadForm(QStringLiteral("frmAddEdit"));
    QVERIFY(rig.prompter.Questions().empty());
}

// What the window binds for the engine: a click on the mini view's message
// label ends the message; the projector window's "Show logo" runs the
// console's, which puts the logo up.
void tst_frmDisplayManager::messageLabelAndLogo() {
    ConsoleRig rig;
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    rig.Open();
    c.Console().Link().SetMessageLabelVisible(true);
    QVERIFY(!ui.lblMessage->isHidden());
    QTest::mouseClick(ui.lblMessage, Qt::LeftButton);
    QVERIFY(ui.lblMessage->isHidden());
    clsOptions::Instance().Misc.LogoFilename = rig.home.File(QStringLiteral("Cross.jpg"));
    c.Console().Link().ShowLogo();
    QVERIFY(rig.prompter.Questions().empty());
    QVERIFY(c.Console().Engine().ShowingCross());
    QVERIFY(ui.Has<QAction>(QStringLiteral("mnuShowCross")));
}

QTEST_MAIN(tst_frmDisplayManager)
#include "tst_frmdisplaymanager.moc"
