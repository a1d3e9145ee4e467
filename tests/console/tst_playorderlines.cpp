/*
 * Checks the play order list of the console: how its text becomes lines, where those lines stand,
 * which one a click hits, and what a click on an entry does to the live console. The first tests
 * hand text and a line height of 20 to Take, which must come before lines, heights or clicks are
 * asked for. The last test runs a whole console with a song opened and looks at its position and
 * its macro tape.
 */
#include "tests/console/ConsoleRig.h"

#include "console/PlayOrderLines.h"

#include <QTest>

namespace {
const QString ThreeParts = QStringLiteral("Verse 1\r\nChorus 1\r\nVerse 2\r\n");
} // namespace

class tst_PlayOrderLines : public QObject {
    Q_OBJECT
private slots:
    // Three entries stand under one empty line, and the window is five
    // sample lines high; the placeholders are drawn but not clickable.
    void linesAndHeight_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("clickable");
        QTest::newRow("three entries")
            << ThreeParts << QStringList{"Verse 1", "Chorus 1", "Verse 2"} << true;
        QTest::newRow("no song") << "No song\r\n" << QStringList{"No song"} << false;
        QTest::newRow("not defined") << "Not defined\r\n" << QStringList{"Not defined"} << false;
        // A placeholder is known by its line end as well as its words. Without one the text is no
        // placeholder, and no finished entry either, so there are no lines.
        QTest::newRow("a song named No song") << "No song" << QStringList{} << true;
    }
    void linesAndHeight() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(bool, clickable);
        PlayOrderLines p;
        p.Take(text, 20);
        QCOMPARE(p.LineCount, int(lines.size()));
        QStringList drawn;
        for (int n = 1; n <= p.LineCount; ++n)
            drawn << p.Line(n);
        QCOMPARE(drawn, lines);
        QCOMPARE(p.LinesClickable, clickable);
        QCOMPARE(p.FirstLineTop, 20);
        // One empty line stands above the entries and one below: three entries give (3 + 2) * 20 =
        // 100, no entries still 40.
        QCOMPARE(p.InnerHeight(20), (int(lines.size()) + 2) * 20);
    }

    // Where a click falls: on a line, or above, between the edges, below.
    void clickGeometry_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("line");
        QTest::newRow("empty line above") << ThreeParts << 5 << 0;
        // The top edge belongs to no line, so the first line starts at 21.
        QTest::newRow("top edge of the first") << ThreeParts << 20 << 0;
        QTest::newRow("first line") << ThreeParts << 21 << 1;
        // Lines are 20 high from 20 down, so 45 lies between 40 and 60, in the second.
        QTest::newRow("second line") << ThreeParts << 45 << 2;
        QTest::newRow("last pixel of the last") << ThreeParts << 79 << 3;
        QTest::newRow("below the last") << ThreeParts << 80 << 0;
        // 25 would fall on the first line, but placeholders take no clicks.
        QTest::newRow("no song") << "No song\r\n" << 25 << 0;
    }
    void clickGeometry() {
        QFETCH(QString, text);
        QFETCH(int, y);
        QFETCH(int, line);
        PlayOrderLines p;
        p.Take(text, 20);
        // Lines count from 1, so 0 can stand for a click that hit none.
        QCOMPARE(p.LineAt(y).value_or(0), line);
    }

    void entryNumbersAndEvent_data() {
        QTest::addColumn<QVariant>("item");
        QTest::addColumn<int>("entry");
        QTest::newRow("number") << QVariant(2) << 2;
        QTest::newRow("text with a leading blank") << QVariant(QStringLiteral(" 3")) << 3;
        QTest::newRow("text") << QVariant(QStringLiteral("12")) << 12;
    }
    void entryNumbersAndEvent() {
        QFETCH(QVariant, item);
        QFETCH(int, entry);
        QCOMPARE(PlayOrderLines::EntryNumber(item).value_or(-1), entry);
        // A one-digit number gets an extra blank in front, the same form as the " 3" that
        // EntryNumber reads above.
        QCOMPARE(PlayOrderLines::MacroEvent(3), QStringLiteral("Play order  3"));
    }

    // Jumping to an entry projects it as ">>" from the entry before would,
    // marks it, and records no "Next full".
    void clickItemProjectsTheEntry() {
        LiveConsoleRig rig;
        rig.Open();
        rig.OpenSong(QStringLiteral("Amazing Grace"));
        LiveConsole& c = *rig.console;
        // Recording must be on before the click, or the missing "Next full" below would prove
        // nothing.
        c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
        c.PlayOrderClickItem(2);
        QCOMPARE(c.Position().Song().NextTextIndex, 2);
        QVERIFY(!c.Activity().DoingPlayOrder());
        QVERIFY(!c.Tape().Events().contains(QStringLiteral("Next full")));
        c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, false);
    }
};

QTEST_MAIN(tst_PlayOrderLines)
#include "tst_playorderlines.moc"
