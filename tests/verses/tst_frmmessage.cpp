// The message window: shown once with its captions, the duration box's
// rules, Display putting the line up for the up-down's seconds with its
// macro event and history, the history list, the width warning, Cancel.
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/WhatsThisCheck.h"
#include "tests/verses/TestEngine.h"
#include "verses/MessageHistory.h"
#include "verses/frmMessage.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The window over the test engine, as the console opens it.
struct MessageRig {
    TestHome home;
    ScriptedPrompter prompter;
    RecordingConsole console;
    TestEngine engine;
    QPointer<frmMessage> w;

    MessageRig() { Open(); }
    ~MessageRig() { delete w.data(); }
    void Open() {
        delete w.data();
        w = new frmMessage(console);
        w->Steps().UseEngine(engine.engine.get());
    }
    const Ui::frmMessage& f() const { return w->Form(); }
    void TypeDuration(const QString& text) {
        f().txtDuration->selectAll();
        QTest::keyClicks(f().txtDuration, text);
    }
    void TypeMessage(const QString& text) { QTest::keyClicks(f().stxtMessage, text); }
    const MessageLine& Line() { return engine.engine->Message().Line(); }
    // The message line's timing at a moment of the still clock.
    bool UpAt(qint64 ms) {
        engine.clock.now = ms;
        engine.engine->Message().TimerTick();
        return Line().Active();
    }
};

} // namespace

class TestFrmMessage : public QObject {
    Q_OBJECT

private slots:
    void ShownWithItsCaptions() {
        MessageRig rig;
        rig.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.w));
        VERIFY_CAPTIONS_FIT(rig.w);
        VERIFY_ACCESS_KEYS_UNIQUE(rig.w);
        VERIFY_WHATS_THIS_TEXTS(rig.w);
        QCOMPARE(rig.w->windowTitle(), QStringLiteral("Message"));
        QCOMPARE(rig.f().txtDuration->text(), QStringLiteral("10"));
        QCOMPARE(rig.f().udDuration->value(), 10);
        QCOMPARE(rig.f().cboMessage->currentText(),
                 QStringLiteral("Click to select a previous message..."));
        QVERIFY(rig.f().cmdDisplay->isDefault());
        // The yellow prompt keeps its colour over the look the settings give.
        QCOMPARE(rig.f().lblEnterMessage->palette().color(QPalette::WindowText),
                 QColor(Qt::yellow));
        // The message box has the focus.
        QTRY_VERIFY_WITH_TIMEOUT(rig.f().stxtMessage->hasFocus(), 30000);
    }

    void AccessKeysReachEveryControl_data() {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("control");
        QTest::newRow("Enter message") << QChar(u'e') << "stxtMessage";
        QTest::newRow("Display for") << QChar(u'f') << "txtDuration";
        QTest::newRow("Cancel") << QChar(u'c') << "cmdCancel";
        QTest::newRow("Display") << QChar(u'd') << "cmdDisplay";
    }
    void AccessKeysReachEveryControl() {
        QFETCH(QChar, letter);
        QFETCH(QString, control);
        MessageRig rig;
        rig.w->show();
        rig.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.w));
        VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(rig.w);
        // The way to each button, not what it does.
        for (QPushButton* button : rig.w->findChildren<QPushButton*>())
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        // Away from the control first, so that reaching it is the key's doing.
        (control == "stxtMessage" ? static_cast<QWidget*>(rig.f().cboMessage)
                                  : static_cast<QWidget*>(rig.f().stxtMessage))
            ->setFocus();
        QVERIFY(AccessKeyReaches(rig.w, letter, rig.w->findChild<QWidget*>(control)));
    }

    // What is typed into the duration box, and what the box and the up-down
    // then hold.
    void DurationRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("upDown");
        QTest::newRow("a number takes the up-down along") << "25"
                                                          << "25" << 25;
        QTest::newRow("past 60 becomes 60") << "75"
                                            << "60" << 60;
        QTest::newRow("a letter puts the up-down's value back") << "a"
                                                                << "10" << 10;
        QTest::newRow("0 stays in the box, the up-down keeps its value") << "0"
                                                                         << "0" << 10;
        QTest::newRow("60 is the longest") << "60"
                                           << "60" << 60;
        QTest::newRow("1 is the shortest") << "1"
                                           << "1" << 1;
    }
    void DurationRules() {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(int, upDown);
        MessageRig rig;
        rig.TypeDuration(typed);
        QCOMPARE(rig.f().txtDuration->text(), box);
        QCOMPARE(rig.f().udDuration->value(), upDown);
        QCOMPARE(rig.w->Steps().udDuration, upDown);
    }

    // The up-down's arrows write its number into the box.
    void UpDownWritesTheBox() {
        MessageRig rig;
        rig.f().udDuration->stepUp();
        QCOMPARE(rig.f().txtDuration->text(), QStringLiteral("11"));
    }

    // Display: the event records the box's text, the line runs for the
    // up-down's value (0 typed: the event says 0, the line runs 10 s).
    void DisplayRecordsAndRuns_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("seconds");
        QTest::newRow("5 seconds, a comma") << "5"
                                            << "Message 5 a* b" << 5;
        QTest::newRow("0 typed") << "0"
                                 << "Message 0 a* b" << 10;
    }
    void DisplayRecordsAndRuns() {
        QFETCH(QString, typed);
        QFETCH(QString, event);
        QFETCH(int, seconds);
        MessageRig rig;
        rig.TypeMessage(QStringLiteral("a, b"));
        rig.TypeDuration(typed);
        QPointer<frmMessage> window = rig.w;
        QTest::mouseClick(rig.f().cmdDisplay, Qt::LeftButton);
        QCOMPARE(rig.console.events, QStringList{event});
        ProjectorScene& scene = rig.engine.engine->Scene();
        QCOMPARE(scene.Message().Caption(), QStringLiteral("a, b"));
        QCOMPARE(scene.Message().Width(), double(scene.Width()));
        QVERIFY(rig.engine.engine->Showing().MessageLabelVisible);
        QVERIFY(rig.UpAt(seconds * 1000 - 1));
        QVERIFY(!rig.UpAt(seconds * 1000));
        QVERIFY(!rig.engine.engine->Showing().MessageLabelVisible);
        // The window unloads; the history holds the message whole.
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 30000);
        QCOMPARE(MessageHistory::Read(MessageHistory::FileName()), QStringList{"a, b"});
    }

    // A line break travels in the event as "@&"; Enter presses Display,
    // Ctrl+Enter starts a new line.
    void LineBreakInTheEvent() {
        MessageRig rig;
        rig.TypeMessage(QStringLiteral("one"));
        QTest::keyClick(rig.f().stxtMessage, Qt::Key_Return, Qt::ControlModifier);
        rig.TypeMessage(QStringLiteral("two"));
        QVERIFY(rig.console.events.isEmpty());
        QTest::keyClick(rig.f().stxtMessage, Qt::Key_Return);
        QCOMPARE(rig.console.events, QStringList{QStringLiteral("Message 10 one@&two")});
    }

    // A second message while the first is up gets the full duration.
    void SecondMessageRestartsTheDuration() {
        MessageRig rig;
        rig.TypeMessage(QStringLiteral("first"));
        rig.w->cmdDisplay_Click();
        rig.engine.clock.now = 8000;
        rig.Open();
        rig.TypeMessage(QStringLiteral("second"));
        rig.w->cmdDisplay_Click();
        QVERIFY(rig.UpAt(12000));
        QCOMPARE(rig.engine.engine->Scene().Message().Caption(), QStringLiteral("second"));
        QVERIFY(rig.UpAt(17999));
        QVERIFY(!rig.UpAt(18000));
    }

    // Reopening lists the history newest first; a pick copies an entry into
    // the message box and the list goes back to its prompt.
    void HistoryListAndPick() {
        MessageRig rig;
        for (const QString& message :
             {QStringLiteral("Older"), QStringLiteral("Cars, please"), QStringLiteral("Older")}) {
            rig.Open();
            rig.TypeMessage(message);
            rig.w->cmdDisplay_Click();
        }
        rig.Open();
        QComboBox* list = rig.f().cboMessage;
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("Older"));
        QCOMPARE(list->itemText(1), QStringLiteral("Cars, please"));
        rig.TypeMessage(QStringLiteral("typed"));
        rig.w->cboMessage_Click(1);
        QCOMPARE(rig.w->MessageText(), QStringLiteral("Cars, please"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QStringLiteral("Click to select a previous message..."));
    }

    // A message of the history longer than the box shows, picked: the box
    // shows it cut and cannot be edited, the window says so once, and the
    // message shown is the whole one.
    void LongMessageShownCut() {
        MessageRig rig;
        const QString message = QString(1000000, QLatin1Char('x'));
        QVERIFY(MessageHistory::Update(MessageHistory::FileName(), message));
        rig.Open();
        rig.prompter.AnswerMsgBox(vbOK);
        rig.w->cboMessage_Click(0);
        QVERIFY(rig.prompter.ScriptDone());
        QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Text cut!")});
        QVERIFY(rig.prompter.Questions().front().text.contains(
            QStringLiteral("The message has lines of more than 1,000 characters")));
        QVERIFY(rig.f().stxtMessage->isReadOnly());
        QVERIFY(rig.f().stxtMessage->toPlainText().size() <= 1002);
        QCOMPARE(rig.w->MessageText(), message);
    }

    // No history file: the list is empty and the first message shown is kept.
    void NoHistoryFile() {
        MessageRig rig;
        QVERIFY(!QFile::exists(MessageHistory::FileName()));
        QCOMPARE(rig.f().cboMessage->count(), 0);
        rig.TypeMessage(QStringLiteral("Welcome"));
        rig.w->cmdDisplay_Click();
        QCOMPARE(MessageHistory::Read(MessageHistory::FileName()), QStringList{"Welcome"});
    }

    // Wider than the projector line: red, then back after 500 ms; still shown.
    void WidthWarning() {
        MessageRig rig;
        const auto color = [&rig] { return rig.f().stxtMessage->palette().color(QPalette::Text); };
        const QColor normal = color();
        rig.TypeMessage(QStringLiteral("Short"));
        QCOMPARE(color(), normal);
        rig.TypeMessage(QStringLiteral(" Wide words").repeated(30));
        QCOMPARE(color(), QColor(255, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(color(), normal, 30000);
        rig.w->cmdDisplay_Click();
        const ProjectorLabel& line = rig.engine.engine->Scene().Message();
        QVERIFY(line.Height() > line.Font().pointSizeF() * 2);
    }

    // Cancel and Esc: nothing shown, recorded or written.
    void CancelShowsNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }
    void CancelShowsNothing() {
        QFETCH(bool, escape);
        MessageRig rig;
        rig.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.w));
        rig.TypeMessage(QStringLiteral("Never"));
        QPointer<frmMessage> window = rig.w;
        if (escape)
            QTest::keyClick(rig.w, Qt::Key_Escape);
        else
            QTest::mouseClick(rig.f().cmdCancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 30000);
        QVERIFY(rig.console.events.isEmpty());
        QVERIFY(!rig.Line().Active());
        QVERIFY(!QFile::exists(MessageHistory::FileName()));
    }
};

QTEST_MAIN(TestFrmMessage)
#include "tst_frmmessage.moc"
