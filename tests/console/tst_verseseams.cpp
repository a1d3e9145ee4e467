// What the console does with the verse and message windows: its menu
// entries, a queued Bible verse, Done, the macro player's verse and message
// events, and the screen buttons after a text the verse window projected.
#include "console/ConsoleEngineLink.h"
#include "console/ConsoleMacroActions.h"
#include "console/QueueItemSteps.h"
#include "core/BibleVerseTexts.h"
#include "core/ConsoleRelays.h"
#include "core/MessageWindowLink.h"
#include "core/VerseWindowLink.h"
#include "tests/console/ConsoleRig.h"

#include <QTest>

namespace {

// Both windows as the console reaches them, each call written down.
class RecordingWindows : public VerseWindowLink, public MessageWindowLink {
public:
    // The console made with these windows.
    LinkChooser Chosen() {
        return [this](WindowLinkStandIns& links) {
            links.Verses = this;
            links.Messages = this;
        };
    }
    QStringList log;

    void Init(int mode) override { log << QStringLiteral("Init %1").arg(mode); }
    void SetText(const QString& text) override { log << QStringLiteral("SetText ") + text; }
    void SetDataChanged(bool changed) override {
        log << QStringLiteral("SetDataChanged %1").arg(changed);
    }
    void Show(QWidget*) override { log << QStringLiteral("Show"); }
    void ShowModal(QWidget*) override { log << QStringLiteral("ShowModal"); }
    void cmdProject() override { log << QStringLiteral("cmdProject"); }
    void cmdClose() override { log << QStringLiteral("cmdClose"); }
    void LoadDisplaySettings(const QString& path) override {
        log << QStringLiteral("LoadDisplaySettings ") + path;
    }
    void Display(const QString& duration, const QString& message) override {
        log << QStringLiteral("Display ") + duration + QLatin1Char('|') + message;
    }
    void Unload() override { log << QStringLiteral("Message Unload"); }
};

} // namespace

class TestVerseSeams : public QObject {
    Q_OBJECT

private slots:
    void MenuEntries() {
        RecordingWindows windows;
        LiveConsoleRig rig(windows.Chosen());
        rig.console->mnuSpontaneous_Click();
        QCOMPARE(windows.log, (QStringList{"Init 4", "Show"}));
        windows.log.clear();
        rig.console->mnuMessage_Click();
        QCOMPARE(windows.log, QStringList{"Show"});
    }

    void DoneClosesBothWindows() {
        RecordingWindows windows;
        LiveConsoleRig rig(windows.Chosen());
        rig.Open();
        windows.log.clear();
        rig.console->Done();
        QCOMPARE(windows.log, (QStringList{"Message Unload", "cmdClose"}));
    }

    // The verse and message events: the verse window projects hidden and
    // goes; the message window displays with the event's seconds.
    void MacroEvents() {
        RecordingWindows windows;
        LiveConsoleRig rig(windows.Chosen());
        ConsoleMacroActions& actions = rig.console->PlaybackActions();
        actions.ProjectBibleVerse(QStringLiteral("John 3:16\r\nFor God"));
        QCOMPARE(windows.log,
                 (QStringList{"Init 1", "SetText John 3:16\r\nFor God", "cmdProject", "cmdClose"}));
        windows.log.clear();
        actions.ProjectSpontaneous(QStringLiteral("Sing"));
        QCOMPARE(windows.log, (QStringList{"Init 4", "SetText Sing", "cmdProject", "cmdClose"}));
        windows.log.clear();
        actions.ShowMessage(QStringLiteral("5"), QStringLiteral("a, b"));
        QCOMPARE(windows.log, QStringList{"Display 5|a, b"});
        windows.log.clear();
        actions.LoadVerseDisplaySettings(QStringLiteral("/d/Bible/large.bvd"));
        QCOMPARE(windows.log, QStringList{"LoadDisplaySettings /d/Bible/large.bvd"});
    }

    // A queued verse: shown for the operator to project, or projected at
    // once while a macro plays or in slideshow mode.
    void QueuedVerse_data() {
        QTest::addColumn<bool>("macro");
        QTest::addColumn<QString>("last");
        QTest::newRow("the operator projects") << false << "Show";
        QTest::newRow("a macro plays") << true << "cmdProject";
    }
    void QueuedVerse() {
        QFETCH(bool, macro);
        QFETCH(QString, last);
        RecordingWindows windows;
        LiveConsoleRig rig(windows.Chosen());
        BibleVerseTexts::Clear();
        BibleVerseTexts::SetText(3, QStringLiteral("Psalm 23:1\r\nThe Lord"));
        rig.console->Modes().TakeTick(ConsoleView::Mode::PlayMacro, macro);
        QueueItemSteps& steps = rig.console->QueueItems();
        steps.OpenOtherQueueItem(99, QStringLiteral("-7 3"));
        QCOMPARE(windows.log, (QStringList{"Init 1", "SetText Psalm 23:1\r\nThe Lord",
                                           "SetDataChanged 0", last}));
    }

    // After a text of one screen ">" is off with its own caption; after a
    // longer one it is on and blinks; "<" is off and "Clear words" on.
    void ScreenButtons_data() {
        QTest::addColumn<bool>("lastPiece");
        QTest::newRow("one screen") << true;
        QTest::newRow("several screens") << false;
    }
    void ScreenButtons() {
        QFETCH(bool, lastPiece);
        LiveConsoleRig rig;
        using B = ConsoleView::Button;
        rig.view.SetEnabled(B::PrevSub, true);
        rig.view.SetEnabled(B::ClearWords, false);
        rig.view.SetCaption(B::NextSub, QString());
        ConsoleRelays relays;
        relays.Attach(rig.console->Link());
        VerseConsole& console = relays;
        console.NewTextShown(lastPiece);
        QVERIFY(!rig.view.Enabled(B::PrevSub));
        QVERIFY(rig.view.Enabled(B::ClearWords));
        QCOMPARE(rig.view.Enabled(B::NextSub), !lastPiece);
        QCOMPARE(rig.view.running.count(ConsoleView::Timer::NextSub) == 1, !lastPiece);
        if (lastPiece)
            QCOMPARE(rig.view.Caption(B::NextSub), QStringLiteral(">"));
        console.SetDisplayedText(QStringLiteral("Bible verse"));
        QCOMPARE(rig.console->Position().Song().DisplayedText, QStringLiteral("Bible verse"));
    }
};

QTEST_MAIN(TestVerseSeams)
#include "tst_verseseams.moc"
