#include "core/FormRegistry.h"
#include "core/MacroPlayState.h"
#include "core/OperatorNotesLink.h"
#include "core/PlayOrderRelay.h"
#include "queue/FormatSong.h"
#include "queue/FormatWindowOpener.h"
#include "queue/frmFormat.h"
#include "settings/clsOptions.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TabReach.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using L = SongFileLayout;

namespace {
// Whether the console plays a macro, as the test says.
struct MacroPlaying : MacroPlayState {
    bool playing = false;
    bool IsMacroPlaying() const override { return playing; }
};

// A song file of one song (record ID 1) with verses 1 and 2 and chorus 1,
// the format window registered as the program registers it, and a window
// named as the queue list editor calls it.
class FormatRig {
public:
    FormatRig() {
        clsOptions::Instance().ApplyBuiltInDefaults();
        songFile = home.File(QStringLiteral("songs.mdb"));
        L::CreateEmpty(songFile, L::Version15);
        SongFile file;
        file.Open(songFile);
        SongRecord song;
        song.SetField(L::Title, QStringLiteral("Morning Hymn"));
        song.SetField(L::Verse(1), QStringLiteral("first verse"));
        song.SetField(L::Verse(2), QStringLiteral("second verse"));
        song.SetField(L::Chorus(1), QStringLiteral("the chorus"));
        file.AddSong(song);
        RegisterForm(QStringLiteral("frmFormat"),
                     [this] { return new frmFormat(playOrder, notes, macro); });
        caller.setObjectName(QStringLiteral("frmQue"));
        caller.show();
    }
    // The window goes before the play order relay it listens on, as the
    // program's relay outlives every window.
    ~FormatRig() {
        UnloadForm(QStringLiteral("frmFormat"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmFormat* Window() { return dynamic_cast<frmFormat*>(FindForm(QStringLiteral("frmFormat"))); }
    // The window opened on the song for printing or copying, as the queue
    // list editor opens it.
    frmFormat* Open(bool print) {
        if (print)
            opener.SetupForPrint(songFile, 1, &caller);
        else
            opener.SetupForCopy(songFile, 1, &caller);
        return Window();
    }

    TestHome home{false};
    ScriptedPrompter prompter;
    QString songFile;
    QWidget caller;
    // The play order window as the program hands it to the format window.
    PlayOrderRelay playOrder;
    // The operator notes window, not there.
    OperatorNotesLink::StandIn notes;
    // Whether the console plays a macro: none until a test starts one.
    MacroPlaying macro;
    // The format window as the program hands it to the windows that open it.
    FormatWindowOpener opener;
};

// The play order window as the format window sees it, loaded for the fake's
// life.
class FakePlayOrder : public PlayOrderLink {
public:
    explicit FakePlayOrder(PlayOrderRelay& relay) : m_relay(relay) { relay.Attach(*this); }
    ~FakePlayOrder() override { m_relay.Detach(this); }
    void PrintPlayOrder(const QString& t, int index) override {
        text = t;
        marked = index;
    }
    void RefreshPlayOrder() override {}
    bool IsShown() const override { return shown; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    QString text;
    int marked = -1;
    bool shown = false;

private:
    PlayOrderRelay& m_relay;
};

} // namespace

class frmFormatTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithCaptionsWholeAndDisablesTheCaller_data();
    void opensWithCaptionsWholeAndDisablesTheCaller();
    void printsOnlyThePartsTickedByKeyboard();
    void keyboardReachesEveryControl_data();
    void keyboardReachesEveryControl();
    void songInNeitherFileLeavesTheCallerEnabled();
    void typedNotesAreNotWritten();
    void playOrderShownAndHidden_data();
    void playOrderShownAndHidden();
    void playOrderRefusedWhileAMacroPlays();
    void playOrderOfTheCallerStaysItsOwn();
    void playOrderWithoutTheConsoleSaysSo();
    void spacingChangesTheSettingAndThePreview();
    void printerFontAndCentringKeptInTheSettings();
};

void frmFormatTest::opensWithCaptionsWholeAndDisablesTheCaller_data() {
    QTest::addColumn<bool>("print");
    QTest::newRow("print") << true;
    QTest::newRow("copy") << false;
}

void frmFormatTest::opensWithCaptionsWholeAndDisablesTheCaller() {
    QFETCH(bool, print);
    FormatRig rig;
    QPointer<frmFormat> window = rig.Open(print);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), print
                                        ? QStringLiteral("Print format for: Morning Hymn")
                                        : QStringLiteral("Copy format options for: Morning Hymn"));
    QCOMPARE(window->Form().cmdCopyPrint->text(),
             print ? QStringLiteral("&Print") : QStringLiteral("Co&py"));
    QCOMPARE(window->Form().Check1->isVisibleTo(window), print);
    QCOMPARE(window->Form().Label8->isEnabled(), print);
    QVERIFY(!rig.caller.isEnabled());
    // The default format: three components of four rows.
    QCOMPARE(window->Form().List1->count(), 3);
    QCOMPARE(window->Form().ListView1->count(), 12);
    QVERIFY(window->Form().txtPreview->toPlainText().startsWith(
        QStringLiteral("Verse 1\nfirst verse\n\nVerse 2\n")));
    VERIFY_CAPTIONS_FIT(window.data());
    VERIFY_ACCESS_KEYS_UNIQUE(window.data());
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(window.data());
    // Esc closes it and destroys it; the caller is enabled again.
    QTest::keyClick(window->Form().ListView1, Qt::Key_Escape);
    QVERIFY(rig.caller.isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window, 30000);
    QVERIFY(!IsFormRegistered(QStringLiteral("none")));
}

void frmFormatTest::printsOnlyThePartsTickedByKeyboard() {
    FormatRig rig;
    rig.opener.SetupForPrint(rig.songFile, 1, &rig.caller);
    frmFormat* window = rig.Window();
    QVERIFY(window);
    QListWidget* rows = window->Form().ListView1;
    rows->setFocus();
    // Row 7 is Verse 2's "Full text": Space clears its box.
    rows->setCurrentRow(6);
    QTest::keyClick(rows, Qt::Key_Space);
    QCOMPARE(rows->item(6)->checkState(), Qt::Unchecked);
    QVERIFY(!window->Form().txtPreview->toPlainText().contains(QStringLiteral("second verse")));
    RecordingPrinter printer;
    rig.prompter.AnswerPrint(1);
    // Enter presses Print, the window's default button.
    QTest::keyClick(rows, Qt::Key_Return);
    QCOMPARE(printer.EndedJobs(), 1);
    const QStringList lines = printer.Lines(0);
    QVERIFY(lines.contains(QStringLiteral("first verse")));
    QVERIFY(lines.contains(QStringLiteral("Verse 2")));
    QVERIFY(!lines.contains(QStringLiteral("second verse")));
    QVERIFY(lines.contains(QStringLiteral("the chorus")));
    // Saved as the song's format, it opens so next time.
    window->Form().cmdSave->click();
    window->Form().cmdCancel->click();
    FormatSong song;
    QVERIFY(song.Open(rig.songFile, 1));
    QCOMPARE(song.LoadFormat().value(1).fullText, false);
    QVERIFY(rig.prompter.ScriptDone());
}

void frmFormatTest::keyboardReachesEveryControl_data() {
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QChar>("letter");
    QTest::newRow("Song components") << false << "List1" << QChar(u'm');
    QTest::newRow("Add>") << false << "cmdAdd" << QChar(u'a');
    QTest::newRow("Insert") << false << "cmdInsert" << QChar(u'i');
    QTest::newRow("<Remove") << false << "cmdRemove" << QChar(u'r');
    QTest::newRow("Up") << false << "cmdUp" << QChar(u'u');
    QTest::newRow("Down") << false << "cmdDown" << QChar(u'n');
    QTest::newRow("Format preview") << false << "txtPreview" << QChar(u'o');
    QTest::newRow("2X") << false << "Option2" << QChar(u'2');
    QTest::newRow("Print centered") << true << "Check1" << QChar(u'c');
    QTest::newRow("Printer font") << true << "lblPrinterFont" << QChar(u'f');
    QTest::newRow("Load default") << false << "cmdLoad" << QChar(u'l');
    QTest::newRow("Save as default") << false << "cmdSave" << QChar(u's');
    QTest::newRow("Copy") << false << "cmdCopyPrint" << QChar(u'p');
    QTest::newRow("Done") << false << "cmdCancel" << QChar(u'd');
}

// Tab goes round every control, and each caption's letter reaches its
// control; the printer's controls only where they print.
void frmFormatTest::keyboardReachesEveryControl() {
    QFETCH(bool, print);
    QFETCH(QString, control);
    QFETCH(QChar, letter);
    FormatRig rig;
    FakeClipboard clipboard;
    QPointer<frmFormat> window = rig.Open(print);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window, 30000));
    // A component and a row in the middle chosen, so that every button acts.
    window->Form().List1->setCurrentRow(0);
    window->Form().ListView1->setCurrentRow(4);
    window->Form().List1->setFocus();
    VERIFY_TAB_REACHES_EVERY_CONTROL(window.data());
    auto* target = window->findChild<QWidget*>(control);
    QVERIFY(target);
    QVERIFY(target->isEnabled());
    QVERIFY(AccessKeyReaches(window, letter, target));
    QVERIFY(rig.prompter.ScriptDone());
}

void frmFormatTest::songInNeitherFileLeavesTheCallerEnabled() {
    FormatRig rig;
    rig.prompter.AnswerMsgBox(vbOK);
    rig.opener.SetupForCopy(rig.songFile, 42, &rig.caller);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Song not found!")});
    QVERIFY(rig.caller.isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.Window(), 30000);
}

// Opened from the format window the notes are only shown: a key in them
// writes nothing into the song file.
void frmFormatTest::typedNotesAreNotWritten() {
    FormatRig rig;
    rig.opener.SetupForCopy(rig.songFile, 1, &rig.caller);
    QVERIFY(rig.Window());
    OperatorNotesOpener& opener = *rig.Window();
    QVERIFY(opener.WriteOperatorNotes(QStringLiteral("typed")));
    SongFile file;
    file.Open(rig.songFile, DbConnection::ReadOnly);
    DbTable songs = file.Songs();
    QVERIFY(songs.MoveFirst());
    QCOMPARE(songs.Text(L::OperatorNotes), QString());
}

// The song's play order, or "Not defined", in the play order window with no
// line marked; the entry hides it again, the window's close box unticks the
// entry, and Done hides what the format window showed.
void frmFormatTest::playOrderShownAndHidden_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("defined") << "Verse 1\r\nChorus 1\r\n"
                             << "Verse 1\r\nChorus 1\r\n";
    QTest::newRow("none") << ""
                          << "Not defined\r\n";
}

void frmFormatTest::playOrderShownAndHidden() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    FormatRig rig;
    {
        SongFile file;
        file.Open(rig.songFile);
        DbTable songs = file.Songs();
        QVERIFY(songs.MoveFirst());
        SongRecord changes;
        changes.SetField(L::PlayOrder, stored);
        SongFile::UpdateSong(songs, changes);
    }
    FakePlayOrder window(rig.playOrder);
    rig.opener.SetupForCopy(rig.songFile, 1, &rig.caller);
    QVERIFY(rig.Window());
    auto* entry = rig.Window()->findChild<QAction*>(QStringLiteral("mnuPlayOrder"));
    QVERIFY(entry && entry->isEnabled() && !entry->isChecked());
    entry->trigger();
    QVERIFY(entry->isChecked());
    QVERIFY(window.shown);
    QCOMPARE(window.text, shown);
    QCOMPARE(window.marked, 0);
    entry->trigger();
    QVERIFY(!entry->isChecked());
    QVERIFY(!window.shown);

    entry->trigger();
    rig.playOrder.ClosedByOperator();
    QVERIFY(!entry->isChecked());
    entry->trigger();
    QVERIFY(window.shown);
    rig.Window()->cmdCancel_Click();
    QVERIFY(!window.shown);
}

void frmFormatTest::playOrderRefusedWhileAMacroPlays() {
    FormatRig rig;
    FakePlayOrder window(rig.playOrder);
    rig.opener.SetupForCopy(rig.songFile, 1, &rig.caller);
    QVERIFY(rig.Window());
    rig.macro.playing = true;
    rig.prompter.AnswerMsgBox(vbOK);
    auto* entry = rig.Window()->findChild<QAction*>(QStringLiteral("mnuPlayOrder"));
    entry->trigger();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Macro is playing")});
    QVERIFY(!entry->isChecked());
    QVERIFY(!window.shown);
}

// A play order window the calling window showed stays its own: the entry is
// ticked and disabled, and Done leaves the window up.
void frmFormatTest::playOrderOfTheCallerStaysItsOwn() {
    FormatRig rig;
    FakePlayOrder window(rig.playOrder);
    window.shown = true;
    rig.opener.SetupForCopy(rig.songFile, 1, &rig.caller);
    QVERIFY(rig.Window());
    auto* entry = rig.Window()->findChild<QAction*>(QStringLiteral("mnuPlayOrder"));
    QVERIFY(entry->isChecked());
    QVERIFY(!entry->isEnabled());
    rig.Window()->cmdCancel_Click();
    QVERIFY(window.shown);
}

// Without the live console there is no play order window to show.
void frmFormatTest::playOrderWithoutTheConsoleSaysSo() {
    FormatRig rig;
    rig.opener.SetupForCopy(rig.songFile, 1, &rig.caller);
    QVERIFY(rig.Window());
    rig.prompter.AnswerMsgBox(vbOK);
    auto* entry = rig.Window()->findChild<QAction*>(QStringLiteral("mnuPlayOrder"));
    entry->trigger();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Play order")});
    QVERIFY(!entry->isChecked());
}

void frmFormatTest::spacingChangesTheSettingAndThePreview() {
    FormatRig rig;
    rig.opener.SetupForCopy(rig.songFile, 1, &rig.caller);
    frmFormat* window = rig.Window();
    QVERIFY(window->Form().Option1->isChecked());
    window->Form().Option2->click();
    QCOMPARE(clsOptions::Instance().Misc.FormattedSpacing, qint16(2));
    QVERIFY(window->Form().txtPreview->toPlainText().startsWith(
        QStringLiteral("Verse 1\n\nfirst verse\n\n\n\n")));
    // Text typed into the preview is what is copied.
    window->Form().txtPreview->setPlainText(QStringLiteral("typed"));
    FakeClipboard clipboard;
    window->Form().cmdCopyPrint->click();
    QCOMPARE(clipboard.text, QStringLiteral("Morning Hymn\r\n\r\ntyped\r\n\r\n"));
}

void frmFormatTest::printerFontAndCentringKeptInTheSettings() {
    FormatRig rig;
    rig.opener.SetupForPrint(rig.songFile, 1, &rig.caller);
    frmFormat* window = rig.Window();
    QVERIFY(!window->Form().Check1->isChecked());
    // A click on the label "Print centered" ticks the box.
    QTest::mouseClick(window->Form().Label7, Qt::LeftButton);
    QVERIFY(window->Form().Check1->isChecked());
    QVERIFY(clsOptions::Instance().Misc.PrinterCentering);
    // A click on "Printer font:" asks for the font; its size is kept in
    // whole points.
    QFont chosen(QStringLiteral("Courier New"));
    chosen.setPointSizeF(10.6);
    chosen.setItalic(true);
    rig.prompter.AnswerFont(chosen);
    QTest::mouseClick(window->Form().Label8, Qt::LeftButton);
    const MiscSettings& misc = clsOptions::Instance().Misc;
    QCOMPARE(misc.PrinterFontName, QStringLiteral("Courier New"));
    QCOMPARE(misc.PrinterFontSize, qint16(11));
    QVERIFY(misc.PrinterFontItalic);
    QVERIFY(window->Form().lblPrinterFont->font().italic());
    // Cancelled: nothing changes.
    rig.prompter.AnswerCancel();
    QTest::mouseClick(window->Form().lblPrinterFont, Qt::LeftButton);
    QCOMPARE(misc.PrinterFontSize, qint16(11));
    QCOMPARE(rig.prompter.Questions().back().title,
             QStringLiteral("Select printer font properties"));
    // From the keyboard: Space on the font sample, and Enter, ask as a click
    // does, and Enter does not print.
    chosen.setItalic(false);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        chosen.setBold(key == Qt::Key_Return);
        rig.prompter.AnswerFont(chosen);
        window->Form().lblPrinterFont->setFocus();
        QTest::keyClick(window->Form().lblPrinterFont, key);
        QCOMPARE(misc.PrinterFontBold, key == Qt::Key_Return);
        QVERIFY(!misc.PrinterFontItalic);
    }
    QVERIFY(rig.prompter.ScriptDone());
}

QTEST_MAIN(frmFormatTest)
#include "tst_frmformat.moc"
