// The verse window driven as the operator drives it: its captions, the
// discard question, the Save names, the line-width meter, and a passage
// chosen by the boxes or by the search.
#include "core/ConsoleRelays.h"
#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/QueueVerseItems.h"
#include "platform/LongLines.h"
#include "platform/ProgramFolder.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/WhatsThisCheck.h"
#include "verses/VerseFile.h"
#include "verses/VerseMeasurer.h"
#include "verses/VerseWindowOpener.h"
#include "verses/clsBVerse.h"
#include "verses/frmBVerse.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextDocument>

namespace {

// The windows of these tests have no console to reach.
ConsoleRelays& NoConsole() {
    static ConsoleRelays relays;
    return relays;
}

// The verse items Done stores.
class RecordingQueue : public QueueVerseItems {
public:
    QStringList added;
    int AddVerseItem(const QString& text) override {
        added << text;
        return int(added.size());
    }
    bool EditVerseItem(const QString&) override { return false; }
};

// The console in view, noting the keys handed to its key handling.
class KeysConsole : public ConsoleRelays {
public:
    QList<int> keys;
    void Form_KeyDown(int& KeyCode, int) override { keys << KeyCode; }
    bool ConsoleVisible() const override { return true; }
};

struct Window {
    explicit Window(VerseConsole& console = NoConsole()) {
        // An engine a window projected with is bound to the settings it
        // found: it goes with them.
        clsProjector::ReleaseInstance();
        clsOptions::ReleaseInstance();
        clsBVerse::ReleaseInstance();
        clsOptions::WriteMissingSettingsFiles();
        clsOptions::Instance().LoadMisc();
        w = new frmBVerse(NoConsole(), console, queue, noSlides);
    }
    ~Window() {
        delete w.data();
        clsBVerse::ReleaseInstance();
        clsProjector::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }
    frmBVerse* operator->() { return w; }
    // Set up for a mode and shown.
    bool Open(int mode) {
        w->Init(mode);
        w->show();
        return QTest::qWaitForWindowExposed(w.data());
    }
    RecordingQueue queue;
    PresentationLink::StandIn noSlides;
    QPointer<frmBVerse> w;
};

// The window as the program registers it, for the opener the console
// reaches it through.
void RegisterVerseWindow() {
    static QueueVerseItems::StandIn noQueue;
    static PresentationLink::StandIn noSlides;
    RegisterForm(QStringLiteral("frmBVerse"),
                 [] { return new frmBVerse(NoConsole(), NoConsole(), noQueue, noSlides); });
}

// A row for each mode of the window.
void EveryMode() {
    QTest::addColumn<int>("mode");
    QTest::newRow("project") << 1;
    QTest::newRow("insert") << 2;
    QTest::newRow("spontaneous") << 4;
    QTest::newRow("edit") << 5;
}

void Type(frmBVerse* w, const QString& text) {
    QTest::keyClicks(w->Form().txtVerse, text);
}

} // namespace

class TestFrmBVerse : public QObject {
    Q_OBJECT

private slots:
    void CaptionsFitInEveryMode_data() { EveryMode(); }
    void CaptionsFitInEveryMode() {
        QFETCH(int, mode);
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        QVERIFY(w.Open(mode));
        VERIFY_CAPTIONS_FIT(w.w);
        VERIFY_ACCESS_KEYS_UNIQUE(w.w);
        VERIFY_WHATS_THIS_TEXTS(w.w);
        QCOMPARE(w->windowTitle(),
                 mode == 4 ? QStringLiteral("Spontaneous text") : QStringLiteral("Bible verse"));
        QCOMPARE(w->Form().cmdProject->text(),
                 mode == 2 || mode == 5 ? QStringLiteral("&Done") : QStringLiteral("&Project"));
        QCOMPARE(w->Form().cmdCancel->isVisible(), mode == 4);
        QCOMPARE(w->Form().cmdSave->isVisible(), mode != 4);
        // The Help menu as every window of the program has it.
        QStringList help;
        for (QAction* entry : w->Form().mnuHelp->actions())
            help << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        QCOMPARE(help.size(), 7);
        QCOMPARE(help.mid(2),
                 (QStringList{"&What's this", "-", "Can&ticorama website...", "-", "&About..."}));
        QCOMPARE(w->Form().mnuWhatsThis->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // Escape is the cancel button's: Close in spontaneous text, which never
    // asks; Cancel where a queue list's verse item is inserted or edited,
    // which asks before it discards a changed text; projecting from the
    // console has none, and keeps its text and window. While the display
    // options panel shows, its Cancel takes Escape, and the window stays.
    void EscapePressesTheCancelButton_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("asked");
        const QStringList discard{QStringLiteral("Discard changes?")};
        QTest::newRow("project") << 1 << false << false << QStringList();
        QTest::newRow("insert") << 2 << false << true << discard;
        QTest::newRow("spontaneous") << 4 << false << true << QStringList();
        QTest::newRow("edit") << 5 << false << true << discard;
        QTest::newRow("project, panel") << 1 << true << false << QStringList();
        QTest::newRow("edit, panel") << 5 << true << false << QStringList();
    }
    void EscapePressesTheCancelButton() {
        QFETCH(int, mode);
        QFETCH(bool, panel);
        QFETCH(bool, closes);
        QFETCH(QStringList, asked);
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        QVERIFY(w.Open(mode));
        Type(w.w, QStringLiteral("Welcome"));
        if (panel) {
            QTest::mouseClick(w->Form().cmdOptions, Qt::LeftButton);
            QVERIFY(w->Form().fraDisplayOpts->isVisible());
        }
        for (int i = 0; i < asked.size(); ++i)
            prompter.AnswerMsgBox(vbYes);
        QTest::keyClick(panel ? static_cast<QWidget*>(w->Form().cmdDOCancel)
                              : static_cast<QWidget*>(w->Form().txtVerse),
                        Qt::Key_Escape);
        QCOMPARE(prompter.Titles(), asked);
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(!w.w, 30000);
            return;
        }
        QVERIFY(w->isVisible());
        QVERIFY(!w->Form().fraDisplayOpts->isVisible());
        QCOMPARE(w->VerseText(), QStringLiteral("Welcome"));
    }

    // Alt+P (Alt+D where the button is Done) does its work within the
    // key's own step, not once the button has shown pressed a while: here
    // Done has stored the item as the key returns, before any timer ran.
    void ProjectKeyActsAtOnce() {
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        QVERIFY(w.Open(2));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.w.data()));
        Type(w.w, QStringLiteral("John 3:16"));
        QTest::keyClick(w->Form().txtVerse, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(w.queue.added, QStringList{QStringLiteral("John 3:16")});
    }

    // The keypad in the window opened to project a passage (a queue item's)
    // is the operator's remote control: keypad 0, 3 and 9 go to the console
    // from the passage box and from a button, and nothing is typed, so
    // Project puts up the passage as it was. Where a queue item or
    // spontaneous text is written, the keypad types as any keyboard does;
    // the chapter list takes its digits in every mode.
    void KeypadGoesToTheConsoleWhereAPassageProjects_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("passes");
        QTest::newRow("project") << 1 << true;
        QTest::newRow("insert") << 2 << false;
        QTest::newRow("spontaneous") << 4 << false;
        QTest::newRow("edit") << 5 << false;
    }
    void KeypadGoesToTheConsoleWhereAPassageProjects() {
        QFETCH(int, mode);
        QFETCH(bool, passes);
        TestHome home;
        ScriptedPrompter prompter;
        KeysConsole console;
        Window w(console);
        QVERIFY(w.Open(mode));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.w.data()));
        const QString passage = QStringLiteral("Genesis 1:1-8");
        w->SetVerseText(passage);
        w->Form().txtVerse->setFocus();
        w->Form().txtVerse->moveCursor(QTextCursor::End);
        for (const Qt::Key key : {Qt::Key_3, Qt::Key_9, Qt::Key_0})
            QTest::keyClick(w->Form().txtVerse, key, Qt::KeypadModifier);
        QTest::keyClick(w->Form().cmdProject, Qt::Key_3, Qt::KeypadModifier);
        const int numpad0 = 96;
        if (passes) {
            QCOMPARE(console.keys, (QList<int>{numpad0 + 3, numpad0 + 9, numpad0, numpad0 + 3}));
            QCOMPARE(w->VerseText(), passage);
        } else {
            QVERIFY(console.keys.isEmpty());
            QCOMPARE(w->VerseText(), passage + QStringLiteral("390"));
        }
        if (w->Form().cboFromChapter->isVisible()) {
            const qsizetype before = console.keys.size();
            QTest::keyClick(w->Form().cboFromChapter, Qt::Key_2, Qt::KeypadModifier);
            QCOMPARE(console.keys.size(), before);
        }
    }

    // Every button is reached by its own access key, in every mode and with
    // the display options panel; a fixed-size dialog, the window offers no
    // minimise or maximise box.
    void ButtonsHaveTheirOwnAccessKeys_data() { EveryMode(); }
    void ButtonsHaveTheirOwnAccessKeys() {
        QFETCH(int, mode);
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        QVERIFY(w.Open(mode));
        QCOMPARE(w->windowType(), Qt::Dialog);
        QCOMPARE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
                 Qt::WindowFlags());
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        // Spontaneous text has no display options.
        for (bool panel : {false, true}) {
            if (panel && mode == 4)
                break;
            if (panel)
                QTest::mouseClick(w->Form().cmdOptions, Qt::LeftButton);
            QVERIFY(w->Form().fraDisplayOpts->isVisible() == panel);
            VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(w.w);
            for (QPushButton* button : w->findChildren<QPushButton*>())
                if (button->isVisible())
                    QVERIFY2(!QKeySequence::mnemonic(button->text()).isEmpty(),
                             qPrintable(button->objectName() + QLatin1Char(' ') + button->text()));
            if (panel)
                QVERIFY(!QKeySequence::mnemonic(w->Form().chkUseBackground->text()).isEmpty());
        }
    }

    // The passage and search rows' boxes and buttons, each by its own
    // letter, in a verse mode; Cancel in the modes that store the text.
    void PassageControlsHaveAccessKeys_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("control");
        QTest::newRow("Version") << 1 << QChar(u'v') << "cboVersion";
        QTest::newRow("From") << 1 << QChar(u'f') << "cboFrom";
        QTest::newRow("To") << 1 << QChar(u'o') << "cboTo";
        QTest::newRow("Search phrase") << 1 << QChar(u'a') << "txtSearch";
        QTest::newRow("Cancel") << 2 << QChar(u'n') << "cmdClose";
    }
    void PassageControlsHaveAccessKeys() {
        QFETCH(int, mode);
        QFETCH(QChar, letter);
        QFETCH(QString, control);
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        QVERIFY(w.Open(mode));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.w));
        w->Form().txtVerse->setFocus();
        auto* target = w->findChild<QWidget*>(control);
        QVERIFY(target && target->isVisible());
        QVERIFY(AccessKeyReaches(w.w, letter, target));
        // The panel hides them while it shows, and gives them back.
        if (mode != 1)
            return;
        QTest::mouseClick(w->Form().cmdOptions, Qt::LeftButton);
        QVERIFY(!target->isVisible());
        QTest::mouseClick(w->Form().cmdDOCancel, Qt::LeftButton);
        QTRY_VERIFY(!w->Form().fraDisplayOpts->isVisible());
        QVERIFY(target->isVisible());
    }

    // The display options panel over the window: its captions, the File
    // menu while it shows, clicks reaching the options, and Cancel after a
    // change bringing the snapshot back.
    void DisplayOptionsPanel() {
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        w->Init(1);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w));
        const Ui::frmBVerse& f = w->Form();
        QVERIFY(!f.fraDisplayOpts->isVisible());
        QVERIFY(!f.mnuFile->menuAction()->isVisible());

        QTest::mouseClick(f.cmdOptions, Qt::LeftButton);
        QVERIFY(f.fraDisplayOpts->isVisible());
        QVERIFY(f.mnuFile->menuAction()->isVisible());
        VERIFY_CAPTIONS_FIT(w.w);
        VERIFY_ACCESS_KEYS_UNIQUE(w.w);

        const VerseOptions before = clsBVerse::Instance().Options;
        QTest::mouseClick(f.Option3, Qt::LeftButton);
        QCOMPARE(clsBVerse::Instance().Options.GradientType, QStringLiteral("Ver"));
        if (!f.chkUseBackground->isChecked())
            QTest::mouseClick(f.chkUseBackground, Qt::LeftButton);
        QVERIFY(clsBVerse::Instance().Options.UseBackgroundImage);
        QVERIFY(f.Option1->isChecked());
        QVERIFY(f.cmdBackground->isEnabled());
        QCOMPARE(clsBVerse::Instance().Options.GradientType, QStringLiteral("None"));
        f.txtLines->setText(QStringLiteral("9"));
        QCOMPARE(clsBVerse::Instance().Options.LinesPerPage, qint16(9));

        prompter.AnswerMsgBox(vbYes);
        QTest::mouseClick(f.cmdDOCancel, Qt::LeftButton);
        QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Discard changes?")});
        QCOMPARE(clsBVerse::Instance().Options, before);
        QVERIFY(!f.fraDisplayOpts->isVisible());
        QVERIFY(!f.mnuFile->menuAction()->isVisible());
    }

    // Close asks only for a changed, non-empty text outside spontaneous text.
    void CloseAsksBeforeDiscarding_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<int>("answer"); // 0: no question
        QTest::addColumn<bool>("closes");
        QTest::newRow("unchanged") << 1 << "" << false << 0 << true;
        QTest::newRow("changed, Yes") << 1 << "abc" << false << int(vbYes) << true;
        QTest::newRow("changed, No") << 5 << "abc" << false << int(vbNo) << false;
        QTest::newRow("changed then emptied") << 2 << "abc" << true << 0 << true;
        QTest::newRow("spontaneous never asks") << 4 << "abc" << false << 0 << true;
    }
    void CloseAsksBeforeDiscarding() {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(bool, emptied);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        w->Init(mode);
        w->show();
        Type(w.w, typed);
        if (emptied)
            w->Steps().cmdClearText_Click();
        if (answer)
            prompter.AnswerMsgBox(answer);
        QCOMPARE(w->Steps().cmdCancel_Click(), closes);
        if (answer) {
            QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Discard changes?")});
            QCOMPARE(prompter.Questions()[0].text,
                     QStringLiteral("Are you sure? Exit and discard changes?"));
        } else {
            QVERIFY(prompter.Questions().empty());
        }
        if (closes)
            QTRY_VERIFY_WITH_TIMEOUT(w.w.isNull(), 30000);
        else
            QVERIFY(w->isVisible());
    }

    void SaveNames_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("a name without extension") << 1 << "x"
                                                  << "x"
                                                  << "Psalm 23"
                                                  << "Psalm 23.qxb";
        QTest::newRow("an extension in capitals") << 1 << "x"
                                                  << "x"
                                                  << "PSALM 23.QXB"
                                                  << "PSALM 23.QXB.qxb";
        QTest::newRow("the first line proposes") << 1 << "John 3:16-18, KJV\r\nFor God"
                                                 << "John 3_16-18 KJV"
                                                 << "J.qxb"
                                                 << "J.qxb";
        QTest::newRow("an item being edited") << 5 << "Psalms 133:1-2\r\nBehold"
                                              << "Psalms 133_1-2"
                                              << "P.qxb"
                                              << "P.qxb";
    }
    void SaveNames() {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, proposed);
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        if (mode == 5)
            w->SetVerseText(text);
        w->Init(mode);
        if (mode != 5)
            w->SetVerseText(text);
        QVERIFY(w->Steps().DataChanged || mode == 5);
        prompter.AnswerText(home.File(QStringLiteral("data/Bible/")) + chosen);
        w->Steps().cmdSave_Click();
        QCOMPARE(prompter.FileDialogs().back().FileName, proposed);
        QCOMPARE(prompter.FileDialogs().back().Title, QStringLiteral("Save Bible verse as..."));
        QVERIFY(QFile::exists(home.File(QStringLiteral("data/Bible/")) + saved));
        QVERIFY(!w->Steps().DataChanged);
    }

    // Saved and loaded again: the text comes back and counts as unchanged.
    void SavedVerseLoadsAgain() {
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        w->Init(1);
        w->SetVerseText(QStringLiteral("Genesis 1:1\r\nIn the beginning"));
        prompter.AnswerText(home.File(QStringLiteral("data/Bible/Mine")));
        w->Steps().cmdSave_Click();
        w->Steps().cmdClearText_Click();
        prompter.AnswerMsgBox(vbYes);
        prompter.AnswerText(home.File(QStringLiteral("data/Bible/Mine.qxb")));
        w->Steps().cmdLoad_Click();
        QCOMPARE(w->VerseText(), QStringLiteral("Genesis 1:1\r\nIn the beginning"));
        QVERIFY(!w->Steps().DataChanged);
    }

    void MeterWarnsOnlyPastTheLimit_data() {
        QTest::addColumn<int>("spare"); // projector pixels beyond line + 100
        QTest::addColumn<bool>("red");
        QTest::newRow("exactly at the limit") << 0 << false;
        QTest::newRow("one pixel over") << -1 << true;
    }
    void MeterWarnsOnlyPastTheLimit() {
        QFETCH(int, spare);
        QFETCH(bool, red);
        TestHome home;
        ScriptedPrompter prompter;
        const QString line = QStringLiteral("For God so loved the world");
        const VerseOptions& o = clsBVerse::Instance().Options;
        QFont font(o.FontName);
        font.setPointSize(o.FontSize);
        font.setBold(o.FontBold);
        font.setItalic(o.FontItalic);
        ProjectorVerseMeasurer measurer;
        measurer.SetFont(font);
        const int width = measurer.TextWidth(line);
        Window w;
        clsOptions::Instance().Misc.ProjectorWidth = width + 100 + spare;
        w->Init(1);
        w->show();
        Type(w.w, line);
        QCOMPARE(w->Form().ProgressBar1->value(), qMin(width, width + spare) * 15);
        const QColor text = w->Form().txtVerse->palette().color(QPalette::Text);
        QCOMPARE(text == QColor(Qt::red), red);
        if (red)
            QTRY_VERIFY_WITH_TIMEOUT(
                w->Form().txtVerse->palette().color(QPalette::Text) != QColor(Qt::red), 30000);
    }

    // The console reaches the window through the opener the program hands
    // it: loaded on first use, set up for the mode and shown.
    void LinkOpensTheWindow() {
        TestHome home;
        ScriptedPrompter prompter;
        clsOptions::WriteMissingSettingsFiles();
        RegisterVerseWindow();
        VerseWindowOpener opener;
        VerseWindowLink& link = opener;
        link.Init(1);
        link.Show(nullptr);
        auto* w = qobject_cast<frmBVerse*>(FindForm(QStringLiteral("frmBVerse")));
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 30000);
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible verse"));
        QCOMPARE(w->Form().cboFrom->currentText(), QStringLiteral("Genesis"));
        link.cmdClose();
        // Closed, it is deleted once the step is over: an opening in the same
        // step (the queue's next passage) gets a new window, not this one.
        QVERIFY(!FindForm(QStringLiteral("frmBVerse")));
        const QPointer<frmBVerse> closing = w;
        link.Init(1);
        auto* again = qobject_cast<frmBVerse*>(FindForm(QStringLiteral("frmBVerse")));
        QVERIFY(again && again != w);
        QTRY_VERIFY_WITH_TIMEOUT(closing.isNull(), 30000);
        link.cmdClose();
        QTRY_VERIFY_WITH_TIMEOUT(!FindForm(QStringLiteral("frmBVerse")), 30000);
        clsBVerse::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }

    // A passage of more lines or longer lines than the box shows, from a
    // queue item or loaded from a verse file: the box shows it cut and
    // cannot be edited, the window says once what it cut (when it shows),
    // and the whole text is what it keeps, projects and saves.
    void LongTextsShownCut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("told");
        QTest::newRow("3,000,000 lines") << QStringLiteral("la\r\n").repeated(3000000).chopped(2)
                                         << "The text has more than 10,000 lines";
        QTest::newRow("a line of 1,000,000 characters")
            << QStringLiteral("John 3:16\r\n") + QString(1000000, QLatin1Char('x'))
            << "The text has lines of more than 1,000 characters";
    }
    void LongTextsShownCut() {
        QFETCH(QString, text);
        QFETCH(QString, told);
        TestHome home;
        ScriptedPrompter prompter;
        RegisterVerseWindow();
        clsOptions::WriteMissingSettingsFiles();
        const auto checkShown = [&](frmBVerse* w) {
            QVERIFY(prompter.ScriptDone());
            QCOMPARE(prompter.Titles().back(), QStringLiteral("Text cut!"));
            QVERIFY2(prompter.Questions().back().text.contains(told),
                     qPrintable(prompter.Questions().back().text.left(300)));
            const QPlainTextEdit* box = w->Form().txtVerse;
            QVERIFY(box->isReadOnly());
            QVERIFY(box->document()->blockCount() <= int(ShownLineCount) + 1);
            QVERIFY(box->document()->characterCount() < 11 * 1024 * 1024);
            QCOMPARE(w->VerseText().size(), text.size());
            QCOMPARE(w->Steps().VerseText().size(), text.size());
        };
        // From a queue item, as the console opens it: set while hidden, told
        // as it shows.
        VerseWindowOpener opener;
        VerseWindowLink& link = opener;
        link.Init(1);
        link.SetText(text);
        auto* w = qobject_cast<frmBVerse*>(FindForm(QStringLiteral("frmBVerse")));
        QVERIFY(w);
        QVERIFY(prompter.Questions().empty());
        prompter.AnswerMsgBox(vbOK);
        link.Show(nullptr);
        checkShown(w);
        // Saved and loaded again: the file holds the whole text.
        const QString saved = home.File(QStringLiteral("data/Bible/Long.qxb"));
        prompter.AnswerText(saved);
        w->Steps().cmdSave_Click();
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(VerseFile::Parse(file.readAll()).value_or(QString()), text);
        file.close();
        w->Steps().DataChanged = false;
        w->Steps().cmdClearText_Click();
        QVERIFY(!w->Form().txtVerse->isReadOnly());
        w->Steps().DataChanged = false;
        prompter.AnswerText(saved);
        prompter.AnswerMsgBox(vbOK);
        w->Steps().cmdLoad_Click();
        checkShown(w);
        link.cmdClose();
        QTRY_VERIFY_WITH_TIMEOUT(!FindForm(QStringLiteral("frmBVerse")), 30000);
        clsBVerse::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }

    // Format on a queue item of 300,000 lines wraps what the box shows and
    // keeps the lines after it as they are: the box stays within its
    // bounds and says so, and the passage loses nothing.
    void FormatWrapsWhatTheBoxShows() {
        TestHome home;
        ScriptedPrompter prompter;
        RegisterVerseWindow();
        clsOptions::WriteMissingSettingsFiles();
        const QString wide = QStringLiteral("word ").repeated(200).trimmed();
        const QString text = QStringLiteral("John 3:16\r\n") + wide + QStringLiteral("\r\n") +
                             QStringLiteral("la\r\n").repeated(300000) + wide;
        VerseWindowOpener opener;
        VerseWindowLink& link = opener;
        link.Init(1);
        link.SetText(text);
        auto* w = qobject_cast<frmBVerse*>(FindForm(QStringLiteral("frmBVerse")));
        QVERIFY(w);
        prompter.AnswerMsgBox(vbOK);
        link.Show(nullptr);
        prompter.AnswerMsgBox(vbOK);
        w->Form().cmdFormat->click();
        QVERIFY(prompter.ScriptDone());
        QCOMPARE(prompter.Titles(), QStringList({"Text cut!", "Text cut!"}));
        const QString formatted = w->VerseText();
        QVERIFY2(formatted.startsWith(QStringLiteral("John 3:16\r\n")),
                 qPrintable(formatted.left(80)));
        // The wide line at the top is wrapped, the one past the box is not.
        QVERIFY(!formatted.startsWith(QStringLiteral("John 3:16\r\n") + wide));
        QVERIFY(formatted.endsWith(QStringLiteral("\r\nla").repeated(289000) +
                                   QStringLiteral("\r\n") + wide));
        QVERIFY(formatted.size() < text.size());
        const QPlainTextEdit* box = w->Form().txtVerse;
        QVERIFY(box->document()->blockCount() <= int(ShownLineCount) + 1);
        w->Steps().DataChanged = false;
        link.cmdClose();
        QTRY_VERIFY_WITH_TIMEOUT(!FindForm(QStringLiteral("frmBVerse")), 30000);
        clsBVerse::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }

    // A drop goes in at the caret, wherever the mouse let go.
    void DropGoesToTheCaret() {
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        w->Init(1);
        w->show();
        w->SetVerseText(QStringLiteral("existing"));
        QTextCursor start = w->Form().txtVerse->textCursor();
        start.setPosition(0);
        w->Form().txtVerse->setTextCursor(start);
        w->Steps().DataChanged = false;
        w->txtVerse_OLEDragDrop(QStringLiteral("Dropped\r\n"));
        QCOMPARE(w->VerseText(), QStringLiteral("Dropped\r\nexisting"));
        QVERIFY(w->Steps().DataChanged);
    }

    // Digits typed in an open chapter or verse list within the keyboard
    // interval make one number, which Return takes; the verse numbers stand
    // in their lists with a leading blank. A key after the interval begins
    // anew.
    void TypedNumberSelectsInTheOpenList_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("oneNumber");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("16") << "cboFromVerse"
                            << "16" << true << " 16";
        QTest::newRow("11") << "cboFromVerse"
                            << "11" << true << " 11";
        QTest::newRow("3") << "cboFromVerse"
                           << "3" << true << " 3";
        QTest::newRow("past the last verse: its first digit") << "cboFromVerse"
                                                              << "99" << true << " 9";
        QTest::newRow("after the interval") << "cboFromVerse"
                                            << "16" << false << " 6";
        QTest::newRow("chapter 12") << "cboFromChapter"
                                    << "12" << true << "12";
        QTest::newRow("to verse 24") << "cboToVerse"
                                     << "24" << true << " 24";
    }
    void TypedNumberSelectsInTheOpenList() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, oneNumber);
        QFETCH(QString, chosen);
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        QVERIFY(w.Open(1));
        auto* list = w->findChild<QComboBox*>(box);
        QVERIFY(list);
        const int interval = QApplication::keyboardInputInterval();
        const auto restore =
            qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
        // No interval at all: every key is a number of its own.
        if (!oneNumber)
            QApplication::setKeyboardInputInterval(0);
        list->setFocus();
        list->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(list->view()->isVisible(), 30000);
        QTest::keyClicks(list->view(), typed);
        QCOMPARE(list->view()->currentIndex().data().toString(), chosen);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!list->view()->isVisible(), 30000);
        QCOMPARE(list->currentText(), chosen);
    }

    // A book name typed into a book box finds the book as the letters come,
    // the rest of its name selected so that the next letter goes on with it.
    void TypedBookNameSelects_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapters");
        QTest::newRow("ps") << "cboFrom"
                            << "ps"
                            << "Psalms"
                            << "150";
        QTest::newRow("the whole name") << "cboFrom"
                                        << "Proverbs"
                                        << "Proverbs"
                                        << "31";
        QTest::newRow("a slip keeps the book") << "cboFrom"
                                               << "Psx"
                                               << "Psalms"
                                               << "150";
        QTest::newRow("a second book typed after the first") << "cboFrom"
                                                             << "Proverbsexo"
                                                             << "Exodus"
                                                             << "40";
        QTest::newRow("a second book after a slip") << "cboFrom"
                                                    << "PsalmsxRev"
                                                    << "Revelation"
                                                    << "22";
        QTest::newRow("the To book") << "cboTo"
                                     << "rev"
                                     << "Revelation"
                                     << "22";
    }
    void TypedBookNameSelects() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, book);
        QFETCH(QString, chapters);
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        QVERIFY(w.Open(1));
        auto* list = w->findChild<QComboBox*>(box);
        QVERIFY(list);
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), typed);
        QCOMPARE(list->currentText(), book);
        const QString chapterBox = box == "cboFrom" ? "cboFromChapter" : "cboToChapter";
        auto* chapter = w->findChild<QComboBox*>(chapterBox);
        QCOMPARE(chapter->itemText(chapter->count() - 1), chapters);
        // The untyped rest of the name stays selected for the next letter.
        const QString toward =
            typed.right(typed.size() - typed.lastIndexOf(book.left(1), -1, Qt::CaseInsensitive));
        if (book.startsWith(toward, Qt::CaseInsensitive))
            QCOMPARE(list->lineEdit()->selectedText(), book.mid(toward.size()));
        QVERIFY(prompter.Questions().empty());
    }

    void SelectAndSearchFillTheBox() {
        TestHome home;
        ScriptedPrompter prompter;
        Window w;
        w->Init(1);
        w->show();
        QCOMPARE(w->Form().cboVersion->currentText(), QStringLiteral("KJV"));
        QCOMPARE(w->Form().cboFrom->currentText(), QStringLiteral("Genesis"));
        w->Form().cboToVerse->setCurrentIndex(2);
        emit w->Form().cboToVerse->activated(2);
        QTest::mouseClick(w->Form().cmdGo, Qt::LeftButton);
        QVERIFY(w->VerseText().startsWith(QLatin1String("Genesis 1:1-3\r\n")));
        QVERIFY(w->Steps().DataChanged);
        QCOMPARE(clsBVerse::Instance().FileName,
                 ProgramFolder::File(QStringLiteral("data/Bible/Genesis 1_1to3")));

        QTest::keyClicks(w->Form().txtSearch, QStringLiteral("perceive we the love of god"));
        QTest::keyClick(w->Form().txtSearch, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(w->Form().lstResults->isVisible(), 30000);
        QCOMPARE(w->Form().lstResults->count(), 1);
        w->Form().lstResults->setCurrentRow(0);
        QVERIFY(w->VerseText().startsWith(QLatin1String("1 John 3:16\r\n")));
        // The list stays open, with its lines, for the next pick.
        QVERIFY(w->Form().lstResults->isVisible());
        QCOMPARE(w->Form().lstResults->count(), 1);
        QCOMPARE(w->Form().cboTo->currentText(), QStringLiteral("1 John"));
        QCOMPARE(w->Form().cboToVerse->currentText(), QStringLiteral(" 16"));
        QVERIFY(prompter.Questions().empty());
    }
};

QTEST_MAIN(TestFrmBVerse)
#include "tst_frmbverse.moc"
