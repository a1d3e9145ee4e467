/*
 * Drives the queue editor window through its real controls, keys and menu entries, and checks that
 * each reaches the right action. Every test builds a QueRig, which resets the shared options and
 * the shared queue, puts one missing picture in it and creates the window; Enter then shows the
 * window and waits for its first activation. Answers to questions are queued on the prompter
 * before the key or click that raises them. The editor changes a queue of its own, and the shared
 * clsQue takes the change over when the user leaves by Done, which several tests check by its
 * count.
 */
#include "core/BibleVerseTexts.h"
#include "core/ConsoleRelays.h"
#include "core/WindowLinkStandIns.h"
#include "platform/Services.h"
#include "queue/frmQue.h"
#include "queue/frmQuePrintQuery.h"
#include "settings/clsOptions.h"
#include "songs/clsQue.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TabReach.h"
#include "tests/support/TestHome.h"
#include "tests/support/WhatsThisCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

// The window's binding: its controls and keys reach the editor's rules, which
// tst_queueeditor drives without the window.
namespace {
// The editor window on a program folder of its own whose default song file
// is the sample one, its questions scripted; a queue of one picture whose
// file is missing, so that Preview answers with a message.
class QueRig {
public:
    // flash: the Flash window the editor opens, when not the stand-in.
    explicit QueRig(FlashWindowLink* flash = nullptr) {
        // Must come before the window is built, since the window gets its links from links.Set()
        // below.
        if (flash)
            links.Flash = flash;
        clsOptions::Instance().ApplyBuiltInDefaults();
        // After ApplyBuiltInDefaults, which would otherwise overwrite it.
        clsOptions::Instance().Misc.DefaultSongFile = SongFile();
        clsQue& queue = clsQue::Instance();
        // clsQue is one instance for the whole program, so items left by an earlier test would
        // change the counts checked here.
        queue.Clear();
        // The name shows in the window's title, and a queue with this name makes the e-mail menu
        // ask to save first.
        queue.SetFileName(QStringLiteral("UnNamed"));
        queue.SetSongFilename(SongFile());
        // The item's data is a code followed directly by the path: "-4" for this picture, "-11"
        // for the Flash item in flashPreviewEnds.
        queue.AddItem(QStringLiteral("gone.jpg"),
                      home.File(QStringLiteral("gone.jpg")).prepend("-4"));
        BibleVerseTexts::Clear();
        window = std::make_unique<frmQue>(noConsole, noConsole, links.Set());
    }
    // A destructor's body runs before its members go, so the window still exists while the shared
    // queue is emptied.
    ~QueRig() { clsQue::Instance().Clear(); }
    QString SongFile() const { return home.File(QStringLiteral("data/Songs.mdb")); }

    // Ends the whole test program when the name or the type does not match, so callers can use the
    // result without a null check. It finds menu actions as well as widgets.
    template <class T> T* Control(const char* name) {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QTreeWidget* List2() { return Control<QTreeWidget>("List2"); }
    // The window as the navigation window shows it.
    void Enter() {
        // The flag is set before show, and the wait ends when the first activation has cleared it.
        // Until then the lists and the focus are not ready to test. On a timeout the macro returns
        // from Enter alone: the calling test is marked failed but runs on.
        window->SetFirstActivate(true);
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(!window->FirstActivatePending(), 30000);
    }

    // Declared first, so the program folder exists before the other members are built and goes
    // after them.
    TestHome home;
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    WindowLinkStandIns links;
    ConsoleRelays noConsole;
    // Declared last, so the window is destroyed before the prompter, links and relays it was
    // given.
    std::unique_ptr<frmQue> window;
};
// A Flash window that takes every movie and records its unloads.
class ShowingFlash : public FlashWindowLink {
public:
    void Load() override { loaded = true; }
    bool IsLoaded() const override { return loaded; }
    void SetGeometry(const QRect&) override {}
    void Show(QWidget*) override {}
    void SetLoop(bool) override {}
    QString SetMovie(const QString&) override { return QString(); }
    void SetPlaying(bool) override {}
    // Counted, not just flagged, so that a preview unloaded twice would show.
    void Unload() override {
        loaded = false;
        ++unloads;
    }
    bool loaded = false;
    int unloads = 0;
};
} // namespace

class frmQueTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheDefaultSongFileWithCaptionsWhole();
    void enterPressesTheFocusedControl_data();
    void enterPressesTheFocusedControl();
    void altLettersPressTheirButtons_data();
    void altLettersPressTheirButtons();
    void closeBoxRunsDone();
    void escapeIsCancel_data();
    void escapeIsCancel();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void flashPreviewEnds_data();
    void flashPreviewEnds();
    void otherItemsLeaveEnterToTheQueueList_data();
    void otherItemsLeaveEnterToTheQueueList();
    void entriesWithoutTheirWindowsAskNothing();
    void printQueryPrintsWithItsCaptionsWhole_data();
    void printQueryPrintsWithItsCaptionsWhole();
    void emailMenuSavesFirstAndOpensTheQuery();
};

void frmQueTest::opensOnTheDefaultSongFileWithCaptionsWhole() {
    QueRig rig;
    rig.Enter();
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Canticorama  Editing queue: UnNamed"));
    // The number of songs in the sample file.
    QCOMPARE(rig.Control<QListWidget>("List1")->count(), 16);
    QCOMPARE(rig.Control<QComboBox>("cboCategories")->itemText(0), QStringLiteral("All songs"));
    QCOMPARE(rig.List2()->topLevelItemCount(), 1);
    // Add>> starts disabled, so tests that click it choose a song in List1 first.
    QVERIFY(!rig.Control<QPushButton>("cmdAddItem")->isEnabled());
    QVERIFY(rig.Control<QLineEdit>("txtZoom")->hasFocus());
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(rig.window.get());
    // Shown directly, not through its button, so that the checks below take in the frame's
    // controls too.
    rig.Control<QGroupBox>("fraInsertable")->show();
    VERIFY_CAPTIONS_FIT(rig.window.get());
    VERIFY_ACCESS_KEYS_UNIQUE(rig.window.get());
    VERIFY_WHATS_THIS_TEXTS(rig.window.get());
    // Open, "Other items:" has the letters of the controls beside it.
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(rig.window.get());
    QCOMPARE(rig.Control<QPushButton>("Command1")->text(), QStringLiteral("C&lose"));
    QCOMPARE(rig.Control<QLabel>("lblCategories")->text(), QStringLiteral("Song list:"));
    // Access keys work in the active window alone.
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    // With the frame open Alt+L belongs to its "C&lose" button. With the frame closed the same
    // letter goes to the type-ahead box, as altLettersPressTheirButtons checks.
    QTest::keyClick(rig.window.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(rig.Control<QGroupBox>("fraInsertable")->isHidden(), 30000);
    QCOMPARE(rig.Control<QPushButton>("cmdAddItem")->text(), QStringLiteral("&Add>>"));
    QCOMPARE(rig.List2()->headerItem()->text(0), QStringLiteral("Queue list"));
}

// The outcome text picks both the preparation and the checks. A text the test does not know falls
// through to the last branch and is checked as "left".
void frmQueTest::enterPressesTheFocusedControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("song list: Add>>") << "List1"
                                      << "added";
    QTest::newRow("type-ahead box: Add>>") << "txtZoom"
                                           << "added";
    QTest::newRow("queue list: Preview") << "List2"
                                         << "previewed";
    QTest::newRow("Other items button") << "cmdInsertable"
                                        << "frame shown";
    QTest::newRow("Done button") << "cmdOK"
                                 << "left";
}

void frmQueTest::enterPressesTheFocusedControl() {
    QFETCH(QString, control);
    QFETCH(QString, outcome);
    QueRig rig;
    // Watched from before the window is shown, so every Closed signal of the test is counted.
    QSignalSpy closed(rig.window.get(), &frmQue::Closed);
    rig.Enter();
    auto* focused = rig.window->findChild<QWidget*>(control);
    QVERIFY(focused);
    focused->setFocus();
    // Enter in the song list adds the current song, so there has to be one.
    if (control == QLatin1String("List1"))
        rig.Control<QListWidget>("List1")->setCurrentRow(0);
    // No row is chosen by hand here: typing the letter is what gives Enter a song to add.
    if (control == QLatin1String("txtZoom"))
        QTest::keyClicks(focused, QStringLiteral("A"));
    if (control == QLatin1String("List2"))
        rig.List2()->setCurrentItem(rig.List2()->topLevelItem(0));
    // The previewed picture's file is missing, so a message box will open inside the key press and
    // needs its answer ready.
    if (outcome == QLatin1String("previewed"))
        rig.prompter.AnswerMsgBox(vbOK);
    QTest::keyClick(focused, Qt::Key_Return);
    if (outcome == QLatin1String("added")) {
        // The rig's queue starts with one item, so 2 means exactly one was added.
        QCOMPARE(rig.List2()->topLevelItemCount(), 2);
        QVERIFY(rig.window->Editor().Queue.Changed);
    } else if (outcome == QLatin1String("previewed")) {
        QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("File not found!")});
    } else if (outcome == QLatin1String("frame shown")) {
        QVERIFY(rig.Control<QGroupBox>("fraInsertable")->isVisible());
        // Escape closes the frame again.
        QTest::keyClick(rig.Control<QPushButton>("cmdInsertPPT"), Qt::Key_Escape);
        // Escape inside the open frame closes just the frame. Anywhere else in the window it means
        // Cancel, as escapeIsCancel checks.
        QVERIFY(!rig.Control<QGroupBox>("fraInsertable")->isVisible());
        QVERIFY(rig.window->isVisible());
    } else {
        QVERIFY(!rig.window->isVisible());
        QCOMPARE(closed.size(), 1);
    }
    QVERIFY(rig.prompter.ScriptDone());
}

// Done and Cancel share an outcome because the queue is unchanged, so neither has a question to
// ask before it leaves.
void frmQueTest::altLettersPressTheirButtons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Alt+A: Add>>") << int(Qt::Key_A) << "added";
    QTest::newRow("Alt+M: Other items") << int(Qt::Key_M) << "frame shown";
    QTest::newRow("Alt+D: Done") << int(Qt::Key_D) << "left";
    QTest::newRow("Alt+C: Cancel") << int(Qt::Key_C) << "left";
    QTest::newRow("Alt+L: type-ahead box") << int(Qt::Key_L) << "type-ahead";
}

void frmQueTest::altLettersPressTheirButtons() {
    QFETCH(int, key);
    QFETCH(QString, outcome);
    QueRig rig;
    QSignalSpy closed(rig.window.get(), &frmQue::Closed);
    rig.Enter();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get(), 30000));
    // Alt+A adds the current song. The focus is put on the list, so that the letters are tried
    // from a control other than the one they reach.
    rig.Control<QListWidget>("List1")->setCurrentRow(0);
    rig.Control<QListWidget>("List1")->setFocus();
    // Typed where the focus is, as a user types.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    // A button's access key presses it a moment later, as a click shows.
    if (outcome == QLatin1String("added"))
        QTRY_COMPARE_WITH_TIMEOUT(rig.List2()->topLevelItemCount(), 2, 30000);
    else if (outcome == QLatin1String("frame shown"))
        QTRY_VERIFY_WITH_TIMEOUT(rig.Control<QGroupBox>("fraInsertable")->isVisible(), 30000);
    else if (outcome == QLatin1String("type-ahead"))
        QTRY_VERIFY_WITH_TIMEOUT(rig.Control<QLineEdit>("txtZoom")->hasFocus(), 30000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 30000);
}

// The files are named but not created, which the test relies on: previewing the new item must end
// in "File not found!". The row without a file stands for a cancelled dialog.
void frmQueTest::otherItemsLeaveEnterToTheQueueList_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("Picture") << "cmdInsertImage"
                             << "late.jpg";
    QTest::newRow("Audio") << "cmdInsertAudio"
                           << "late.wav";
    QTest::newRow("Video") << "cmdVideo"
                           << "late.avi";
    QTest::newRow("Shk/Flash") << "cmdFlash"
                               << "late.swf";
    QTest::newRow("Other") << "cmdInsertOther"
                           << "late.txt";
    QTest::newRow("file dialog cancelled") << "cmdInsertImage" << QString();
}

// The frame's buttons pressed from the keyboard; Enter after an insert
// previews the new item (its file is missing, which Preview says), and never
// reaches Cancel, which would offer to throw the queue away.
void frmQueTest::otherItemsLeaveEnterToTheQueueList() {
    QFETCH(QString, button);
    QFETCH(QString, file);
    QueRig rig;
    rig.Enter();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get(), 30000));
    auto* other = rig.Control<QPushButton>("cmdInsertable");
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Space);
    QVERIFY(rig.Control<QGroupBox>("fraInsertable")->isVisible());
    // The temporary from toLatin1 lives until the end of this statement, long enough for the
    // lookup.
    auto* insert = rig.Control<QPushButton>(button.toLatin1().constData());
    insert->setFocus();
    // Queued before the key, because the file dialog is asked for inside the key press.
    if (file.isEmpty())
        rig.prompter.AnswerCancel();
    else
        rig.prompter.AnswerText(rig.home.File(file));
    QTest::keyClick(insert, Qt::Key_Space);
    // Shows that the dialog was really asked for: an answer nobody took would still be waiting.
    QVERIFY(rig.prompter.ScriptDone());
    if (file.isEmpty()) {
        QCOMPARE(rig.List2()->topLevelItemCount(), 1);
        // After a cancelled dialog the focus goes back to the button that opened the frame; after
        // an insert it goes to the queue list.
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->focusWidget(), other, 30000);
        return;
    }
    QCOMPARE(rig.List2()->topLevelItemCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->focusWidget(), rig.List2(), 30000);
    rig.prompter.AnswerMsgBox(vbOK);
    // Sent to whatever has the focus, not to List2 by name, so a focus left in the wrong place
    // would show in the outcome.
    QTest::keyClick(rig.window->focusWidget(), Qt::Key_Return);
    // The window's activation that came inside the insert's wait runs as a
    // step of its own after it, and the key typed since waits its turn
    // behind it.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.prompter.Titles().isEmpty(), 30000);
    QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("File not found!"));
    QVERIFY(rig.window->isVisible());
}

// The close box asks as Done does once the queue is changed. Cancel keeps the window, No closes it
// without saving to a file.
void frmQueTest::closeBoxRunsDone() {
    QueRig rig;
    QSignalSpy closed(rig.window.get(), &frmQue::Closed);
    rig.Enter();
    // click() does nothing on a disabled button, so a song is chosen before Add>> is clicked.
    rig.Control<QListWidget>("List1")->setCurrentRow(0);
    rig.Control<QPushButton>("cmdAddItem")->click();
    // Cancel in Done's question keeps the window open.
    rig.prompter.AnswerMsgBox(vbCancel);
    rig.window->close();
    QVERIFY(rig.window->isVisible());
    rig.prompter.AnswerMsgBox(vbNo);
    rig.window->close();
    QVERIFY(!rig.window->isVisible());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(rig.prompter.Titles(), QStringList(2, QStringLiteral("Save First?")));
    // No refuses the file, not the change: the shared queue now has the added song beside the
    // rig's picture. Leaving by Cancel keeps it at 1, as escapeIsCancel checks.
    QCOMPARE(clsQue::Instance().QueCount(), qint16(2));
}

// The changed rows cover one text box and one list, since there the question comes before the
// window closes.
void frmQueTest::escapeIsCancel_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("changed");
    QTest::newRow("type-ahead box") << "txtZoom" << false;
    QTest::newRow("categories") << "cboCategories" << false;
    QTest::newRow("song list") << "List1" << false;
    QTest::newRow("queue list") << "List2" << false;
    QTest::newRow("Done button") << "cmdOK" << false;
    QTest::newRow("type-ahead box, queue changed") << "txtZoom" << true;
    QTest::newRow("queue list, queue changed") << "List2" << true;
}

// Escape wherever the focus is does what Cancel does: it leaves an unchanged
// queue at once, and asks before changes are dropped.
void frmQueTest::escapeIsCancel() {
    QFETCH(QString, control);
    QFETCH(bool, changed);
    QueRig rig;
    QSignalSpy closed(rig.window.get(), &frmQue::Closed);
    rig.Enter();
    if (changed) {
        rig.Control<QListWidget>("List1")->setCurrentRow(0);
        rig.Control<QPushButton>("cmdAddItem")->click();
    }
    auto* focused = rig.window->findChild<QWidget*>(control);
    QVERIFY(focused);
    focused->setFocus();
    // With a change there are two Escapes: the first is answered No and must leave the window
    // open, the second is answered Yes.
    if (changed) {
        rig.prompter.AnswerMsgBox(vbNo);
        QTest::keyClick(focused, Qt::Key_Escape);
        QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Discard changes?")});
        QVERIFY(rig.window->isVisible());
        rig.prompter.AnswerMsgBox(vbYes);
    }
    // Shared by both cases: the only Escape for an unchanged queue, the second one for a changed
    // queue.
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(!rig.window->isVisible());
    QCOMPARE(closed.size(), 1);
    QVERIFY(rig.prompter.ScriptDone());
    // Nothing of the change reached the queue.
    QCOMPARE(clsQue::Instance().QueCount(), qint16(1));
}

// The controls inside the frame can be reached by Tab just while it is open, so both states are
// walked.
void frmQueTest::tabReachesEveryControl_data() {
    QTest::addColumn<bool>("otherItems");
    QTest::newRow("Other items: closed") << false;
    QTest::newRow("Other items: open") << true;
}

void frmQueTest::tabReachesEveryControl() {
    QFETCH(bool, otherItems);
    QueRig rig;
    rig.Enter();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get(), 30000));
    // Disabled controls take no focus. A song chosen, a second queue item and a current one in the
    // queue list give the buttons something to act on before the walk starts.
    rig.Control<QListWidget>("List1")->setCurrentRow(0);
    rig.Control<QPushButton>("cmdAddItem")->click();
    rig.List2()->setCurrentItem(rig.List2()->topLevelItem(0));
    if (otherItems)
        rig.Control<QPushButton>("cmdInsertable")->click();
    VERIFY_TAB_REACHES_EVERY_CONTROL(rig.window.get());
}

void frmQueTest::flashPreviewEnds_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("a click on the item previewed") << false;
}

// A Flash item previewed from the button gives the editor the focus back;
// Escape there, or a click on the item (already the one selected), ends the
// preview as it ends a picture's.
void frmQueTest::flashPreviewEnds() {
    QFETCH(bool, escape);
    // Declared before the rig, so it outlives the window that holds a link to it.
    ShowingFlash flash;
    QueRig rig(&flash);
    const QString movie = rig.home.File(QStringLiteral("intro.swf"));
    // Creates an empty file. It has to exist, or Preview would answer with a message as it does
    // for the rig's picture; the content does not matter to ShowingFlash.
    QFile(movie).open(QIODevice::WriteOnly);
    // Added before Enter, because the queue list is filled when the window is first activated. It
    // comes after the rig's picture, hence index 1 below.
    clsQue::Instance().AddItem(QStringLiteral("intro.swf"), QStringLiteral("-11") + movie);
    rig.Enter();
    QTreeWidgetItem* item = rig.List2()->topLevelItem(1);
    // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
    // to the tree widget itself.
    QTest::mouseClick(rig.List2()->viewport(), Qt::LeftButton, {},
                      rig.List2()->visualItemRect(item).center());
    QVERIFY(item->isSelected());
    rig.Control<QPushButton>("cmdPreview")->click();
    QVERIFY(rig.window->Editor().PlayFlash);
    QVERIFY(flash.loaded);
    // The item is already selected, so the second click changes no selection. The preview has to
    // end on the click itself.
    if (escape)
        QTest::keyClick(rig.window->focusWidget(), Qt::Key_Escape);
    else
        QTest::mouseClick(rig.List2()->viewport(), Qt::LeftButton, {},
                          rig.List2()->visualItemRect(item).center());
    QVERIFY(!rig.window->Editor().PlayFlash);
    // Exactly one unload: the preview ended once and was not ended again on the way.
    QCOMPARE(flash.unloads, 1);
    QVERIFY(item->isSelected());
    QVERIFY(rig.prompter.Titles().isEmpty());
}

void frmQueTest::entriesWithoutTheirWindowsAskNothing() {
    QueRig rig;
    rig.Enter();
    // The windows these open are not registered here: an unscripted
    // question would fail the test.
    for (const char* name : {"mnuSearch", "mnuVisualPrefs"}) {
        auto* entry = rig.Control<QAction>(name);
        // Triggering a disabled action does nothing, so the entries are enabled by force to make
        // sure their code runs.
        entry->setEnabled(true);
        entry->trigger();
    }
    QVERIFY(rig.prompter.Titles().isEmpty());
}

// The same window serves both uses; the setup call decides its title, its action button and what
// that button does.
void frmQueTest::printQueryPrintsWithItsCaptionsWhole_data() {
    QTest::addColumn<bool>("print");
    QTest::newRow("print") << true;
    QTest::newRow("e-mail") << false;
}

void frmQueTest::printQueryPrintsWithItsCaptionsWhole() {
    QFETCH(bool, print);
    QueRig rig;
    rig.Enter();
    frmQuePrintQuery query;
    // The query works with the editor window's own object, and is declared after the rig so that
    // it goes first.
    query.SetPrintAndCopy(&rig.window->PrintAndCopy());
    if (print)
        query.SetupForPrint();
    else
        query.SetupForEmail();
    query.show();
    QVERIFY(QTest::qWaitForWindowExposed(&query, 30000));
    QCOMPARE(query.windowTitle(),
             print ? QStringLiteral("Print queue list") : QStringLiteral("Email queue list"));
    QCOMPARE(query.Form().cmdPrint->text(),
             print ? QStringLiteral("&Print") : QStringLiteral("&Send"));
    QCOMPARE(query.Form().cmdDone->text(), QStringLiteral("&Cancel"));
    QTRY_VERIFY_WITH_TIMEOUT(query.Form().txtDateTime->hasFocus(), 30000);
    VERIFY_CAPTIONS_FIT(&query);
    VERIFY_ACCESS_KEYS_UNIQUE(&query);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(&query);
    // Each box and button has its letter.
    QVERIFY(AccessKeyReaches(&query, QLatin1Char('l'), query.Form().txtRozadidLeader));
    QVERIFY(AccessKeyReaches(&query, QLatin1Char('d'), query.Form().txtDateTime));
    if (!print) {
        // Esc is Cancel, and so is Alt+C: nothing is sent.
        QTest::keyClick(query.Form().txtDateTime, Qt::Key_Escape);
        // The window is shown without exec, so the result is read from it afterwards.
        QCOMPARE(query.result(), int(QDialog::Rejected));
        query.show();
        QVERIFY(QTest::qWaitForWindowExposed(&query, 30000));
        // The Escape above left Rejected behind. Setting Accepted first makes the next check prove
        // that Alt+C rejected it again.
        query.setResult(QDialog::Accepted);
        QVERIFY(AccessKeyReaches(&query, QLatin1Char('c'), query.Form().cmdDone));
        QCOMPARE(query.result(), int(QDialog::Rejected));
        // Sending would start something through the launcher, so an empty list means nothing was
        // sent.
        QVERIFY(rig.launcher.started.isEmpty());
        return;
    }
    QTest::keyClicks(query.Form().txtDateTime, QStringLiteral("Sunday 10:00"));
    // Created before Enter is pressed, since the query is not told which printer to use.
    RecordingPrinter printer;
    // The number is the copies chosen in the print dialog; each copy is a job, so two jobs are
    // expected.
    rig.prompter.AnswerPrint(2);
    // Enter presses the action button.
    QTest::keyClick(query.Form().txtDateTime, Qt::Key_Return);
    QCOMPARE(printer.EndedJobs(), 2);
    // Job 1 is the second copy, so this also shows that later copies are complete. value() gives
    // an empty string for a line that is not there, so a short printout fails the comparison
    // instead of stopping the program.
    QCOMPARE(printer.Lines(1).value(1), QStringLiteral("Performance queue for: Sunday 10:00"));
    QCOMPARE(printer.Lines(1).value(5), QStringLiteral("gone.jpg - picture"));
    // And so does its letter.
    query.show();
    QVERIFY(QTest::qWaitForWindowExposed(&query, 30000));
    rig.prompter.AnswerPrint(1);
    QVERIFY(AccessKeyReaches(&query, QLatin1Char('p'), query.Form().cmdPrint));
    // The printer counts over the whole test: two jobs from Enter and one from Alt+P.
    QCOMPARE(printer.EndedJobs(), 3);
    QVERIFY(rig.prompter.ScriptDone());
}

void frmQueTest::emailMenuSavesFirstAndOpensTheQuery() {
    QueRig rig;
    rig.Enter();
    // The queue is "UnNamed": the menu asks to save it first, Save as names
    // it, and the query window opens; Cancel there sends nothing.
    rig.prompter.AnswerMsgBox(vbYes);
    // Answers must be queued in the order they are asked for: first the question whether to save,
    // then the file name for Save as.
    rig.prompter.AnswerText(rig.home.File(QStringLiteral("data/Mail.que")));
    // The user at the modal window, once it shows: Cancel.
    bool opened = false;
    // The menu entry does not return while the modal query is open, so the test cannot press
    // Cancel after it. The timer ticks inside the query's own event loop and does it there.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, rig.window.get(), [&] {
        // Ticks before the query shows, or during another modal window, give null here and simply
        // wait for the next one.
        if (auto* query = qobject_cast<frmQuePrintQuery*>(QApplication::activeModalWidget())) {
            // Stopped before the click, so that no later tick presses Cancel again.
            user.stop();
            opened = query->windowTitle() == QLatin1String("Email queue list");
            query->Form().cmdDone->click();
        }
    });
    // Started before the entry is triggered; afterwards it would be too late, as trigger returns
    // when the query has closed.
    user.start(20);
    rig.Control<QAction>("mnuEmailAsAttachment")->trigger();
    // Ends the ticking when the query never appeared, in which case opened is still false and the
    // next check fails.
    user.stop();
    QVERIFY(opened);
    // The save comes before the query, so the file stays although the e-mail was cancelled.
    QVERIFY(QFileInfo::exists(rig.home.File(QStringLiteral("data/Mail.que"))));
    QVERIFY(rig.launcher.started.isEmpty());
    // Just the save question appears here: the file name asked for by Save as leaves no entry
    // among these titles.
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Changes not saved.")});
}

QTEST_MAIN(frmQueTest)
#include "tst_frmque.moc"
