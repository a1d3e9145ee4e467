#include "core/ProjectorControlSwitchRelay.h"
#include "core/QueueVerseItemsRelay.h"

#include <QTest>

namespace {
struct CountingSwitch : ProjectorControlSwitch {
    void mnuProjectorControl_Click() override { ++clicks; }
    int clicks = 0;
};

struct StoringQueue : QueueVerseItems {
    int AddVerseItem(const QString& text) override {
        added << text;
        return 7;
    }
    bool EditVerseItem(const QString& text) override {
        edited << text;
        return true;
    }
    QStringList added, edited;
};
} // namespace

// The relays to the windows that exist only while they are open: a call
// reaches the window attached now, or the stand-in while there is none.
class tst_WindowRelays : public QObject {
    Q_OBJECT
private slots:
    void reachesTheWindowAttachedNow();
    void verseItemsStoredOnlyWhileAnEditorIsOpen();
};

// A window going after a newer one took its place leaves the newer one
// attached; the last one's going leaves the stand-in.
void tst_WindowRelays::reachesTheWindowAttachedNow() {
    ProjectorControlSwitchRelay relay;
    relay.mnuProjectorControl_Click();
    QVERIFY(!relay.Attached());
    CountingSwitch first;
    CountingSwitch second;
    relay.Attach(first);
    relay.mnuProjectorControl_Click();
    relay.Attach(second);
    relay.Detach(&first);
    QVERIFY(relay.Attached());
    relay.mnuProjectorControl_Click();
    relay.Detach(&second);
    QVERIFY(!relay.Attached());
    relay.mnuProjectorControl_Click();
    QCOMPARE(first.clicks, 1);
    QCOMPARE(second.clicks, 1);
}

// The verse window's Done with no queue list editor open stores nothing and
// says so by its answers; with one open the editor takes the text.
void tst_WindowRelays::verseItemsStoredOnlyWhileAnEditorIsOpen() {
    QueueVerseItemsRelay relay;
    QCOMPARE(relay.AddVerseItem(QStringLiteral("John 3:16")), -1);
    QVERIFY(!relay.EditVerseItem(QStringLiteral("John 3:16")));
    {
        StoringQueue editor;
        relay.Attach(editor);
        QCOMPARE(relay.AddVerseItem(QStringLiteral("John 3:16")), 7);
        QVERIFY(relay.EditVerseItem(QStringLiteral("John 3:17")));
        QCOMPARE(editor.added, QStringList{QStringLiteral("John 3:16")});
        QCOMPARE(editor.edited, QStringList{QStringLiteral("John 3:17")});
        relay.Detach(&editor);
    }
    QCOMPARE(relay.AddVerseItem(QStringLiteral("John 3:18")), -1);
}

QTEST_GUILESS_MAIN(tst_WindowRelays)
#include "tst_windowrelays.moc"
