/*
 * Checks how a stored song record becomes the console's current song: its text boxes, setup and
 * transition, song info, play order and place in that order. Song builds a small record, which
 * goes into SongParts, ConsoleSong or SongPosition, and the tests compare the resulting labels,
 * captions and indexes with expected text. Qt Test calls a slot ending in _data before the test of
 * the same name and runs that test once per row, so the column names and types must match the
 * QFETCH lines. The objects under test are built inside the test functions, so no row depends on
 * what an earlier one left behind.
 */
#include "console/ConsoleSong.h"
#include "console/SongPosition.h"
#include "platform/ProgramFolder.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "tests/support/TestHome.h"

#include <QTest>
#include <functional>

using L = SongFileLayout;
using Row = SongParts::Row;

namespace {
// A song with the named parts ("v1", "c2", "b1") holding text.
SongRecord Song(const QStringList& parts) {
    // The title and record id are the same for every song built here, and tests rely on both. The
    // id is stored with a leading space, and loadAndClear expects it to be read as the number 58.
    SongRecord song;
    song.SetField(L::Title, QStringLiteral("Amazing Grace"));
    song.SetField(L::RecordId, QStringLiteral(" 58"));
    for (const QString& part : parts) {
        // Takes everything after the letter, so two-digit parts work: "v12" gives 12.
        const int n = part.mid(1).toInt();
        // Any letter other than v or c falls through to a bridge, so a mistyped part name fills a
        // bridge field instead of failing.
        const int field = part[0] == QLatin1Char('v')   ? L::Verse(n)
                          : part[0] == QLatin1Char('c') ? L::Chorus(n)
                                                        : L::Bridge(n);
        // The text starts with the part's own name, so a test can tell which part a box holds, and
        // it has a line break to show that multi-line text comes through whole.
        song.SetField(field, part + QStringLiteral(" text\r\nline 2"));
    }
    return song;
}
// Reads the labels of the three boxes that are visible when the row's scroll position is value.
// Positions count from 1 while the box index counts from 0, so position 10 with box 2 is the
// twelfth part.
QStringList Shown(const SongParts& parts, Row row, int value) {
    QStringList labels;
    for (int i = 0; i < 3; ++i)
        labels << parts.BoxAt(row, value, i).Label;
    return labels;
}
// Taken from SongParts, so the expected rows follow the label of an empty box if its wording
// changes.
const QString None = SongParts::NoPartLabel();

// A change of the current song through SongPosition, and what of the song
// it changes, read as text.
struct PositionStep {
    // The change under test. It runs in the test function, after the data function has returned,
    // so whatever it needs must be captured by value.
    std::function<void(SongPosition&)> Do;
    // Turns the affected state into text, so that one string column can hold the expectation for
    // numbers, flags and strings alike.
    std::function<QString(const ConsoleSong&)> Read;
};
} // namespace

// Lets PositionStep travel through a QVariant, which addColumn and QFETCH use. The macro
// specialises a Qt template, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PositionStep)

class tst_ConsoleSong : public QObject {
    Q_OBJECT
private slots:
    void partPacking_data() {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("verses");
        QTest::addColumn<QStringList>("refrains");
        QTest::addColumn<int>("verseMax");
        QTest::addColumn<int>("refrainMax");
        QTest::newRow("two verses")
            << QStringList{"v1", "v2"} << QStringList{"Verse 1", "Verse 2", None}
            << QStringList{None, None, None} << 1 << 1;
        // Empty parts are skipped but the others keep their numbers: with verse 1 missing, the
        // first box reads "Verse 2".
        QTest::newRow("verse 1 empty")
            << QStringList{"v2", "v3"} << QStringList{"Verse 2", "Verse 3", None}
            << QStringList{None, None, None} << 1 << 1;
        // Refrains are ordered by number, with the chorus before the bridge of the same number.
        // The parts c1, c2, b1 therefore show as Chorus 1, Bridge 1, Chorus 2.
        QTest::newRow("choruses and bridges interleave")
            << QStringList{"c1", "c2", "b1"} << QStringList{None, None, None}
            << QStringList{"Chorus 1", "Bridge 1", "Chorus 2"} << 1 << 1;
        QTest::newRow("exactly three")
            << QStringList{"v1", "v2", "v3"} << QStringList{"Verse 1", "Verse 2", "Verse 3"}
            << QStringList{None, None, None} << 1 << 1;
        QStringList all;
        for (int n = 1; n <= 12; ++n)
            all << QStringLiteral("v%1").arg(n);
        for (int n = 1; n <= 5; ++n)
            all << QStringLiteral("c%1").arg(n) << QStringLiteral("b%1").arg(n);
        // The scroll maximum is the last position that still fills three boxes: 12 verses give 12
        // - 2 = 10, and 5 choruses with 5 bridges give 10 - 2 = 8. The rows above show that it
        // stays at 1 for three parts or fewer, down to none.
        QTest::newRow("every part") << all << QStringList{"Verse 1", "Verse 2", "Verse 3"}
                                    << QStringList{"Chorus 1", "Bridge 1", "Chorus 2"} << 10 << 8;
    }
    void partPacking() {
        QFETCH(QStringList, parts);
        QFETCH(QStringList, verses);
        QFETCH(QStringList, refrains);
        QFETCH(int, verseMax);
        QFETCH(int, refrainMax);
        SongParts p;
        p.Load(Song(parts));
        QCOMPARE(Shown(p, Row::Verses, 1), verses);
        QCOMPARE(Shown(p, Row::Refrains, 1), refrains);
        QCOMPARE(p.ScrollMax(Row::Verses), verseMax);
        QCOMPARE(p.ScrollMax(Row::Refrains), refrainMax);
    }

    void scrollingShowsThreeFromThePosition() {
        QStringList all;
        for (int n = 1; n <= 12; ++n)
            all << QStringLiteral("v%1").arg(n);
        all << QStringLiteral("c1") << QStringLiteral("b1") << QStringLiteral("c2")
            << QStringLiteral("b2");
        SongParts p;
        p.Load(Song(all));
        // The parentheses around the list are needed because the preprocessor would otherwise
        // split the macro's arguments at the commas inside the braces.
        QCOMPARE(Shown(p, Row::Verses, 10), (QStringList{"Verse 10", "Verse 11", "Verse 12"}));
        QCOMPARE(p.BoxAt(Row::Verses, 10, 2).Text, QStringLiteral("v12 text\r\nline 2"));
        QCOMPARE(Shown(p, Row::Refrains, 2), (QStringList{"Bridge 1", "Chorus 2", "Bridge 2"}));
        // A position past the maximum shows empty boxes rather than failing.
        QCOMPARE(Shown(p, Row::Refrains, 4), (QStringList{"Bridge 2", None, None}));
        QCOMPARE(p.BoxAt(Row::Refrains, 4, 1).Text, QString());
    }

    void setupField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("useDefault");
        QTest::addColumn<bool>("defaultOnly");
        QTest::addColumn<QString>("setupFile"); // relative to the program folder when bare
        QTest::addColumn<QString>("transition");
        QTest::addColumn<bool>("ownTransition");
        QTest::addColumn<QString>("caption");
        // The entrance comes first in the field and the exit second, while the caption names the
        // exit first. The text differs from the default song transition used in the test, so a
        // mix-up of the two shows.
        const QString t = QStringLiteral("Iris Out 15 0 Wipe Left 10");
        const QString tCaption = QStringLiteral("Transition = Exit:Wipe-Left Entrance:Iris-Out");
        QTest::newRow("empty") << ""
                               << "No" << false << ""
                               << "" << false << "Transition = Default";
        QTest::newRow("bare name") << "Easter.prj"
                                   << "No" << false << "data/Easter.prj"
                                   << "" << false << "Transition = Default";
        QTest::newRow("path") << "/srv/looks/Easter.prj"
                              << "No" << false << "/srv/looks/Easter.prj"
                              << "" << false << "Transition = Default";
        QTest::newRow(";T") << "Easter.prj;" + t << "No" << false << "data/Easter.prj" << t << true
                            << tCaption;
        // A star after the semicolon keeps the transition in the field without using it:
        // TransitionPart and the caption still give it, but the song plays with the default one.
        QTest::newRow(";*T keeps it only")
            << "Easter.prj;*" + t << "No" << false << "data/Easter.prj" << t << false << tCaption;
        QTest::newRow("transition, no setup part")
            << ";" + t << "No" << false << "" << t << true << tCaption;
        // Asking for the default setup drops the song's setup file but not its transition. The
        // lower-case "yes" also checks that letter case does not matter.
        QTest::newRow("use default setup (Yes)")
            << "Easter.prj;" + t << "yes" << false << "" << t << true << tCaption;
        // Here the record itself says "No", and the argument passed to OwnSetupFile is what
        // suppresses the song's file.
        QTest::newRow("use default setup only") << "Easter.prj"
                                                << "No" << true << ""
                                                << "" << false << "Transition = Default";
    }
    void setupField() {
        QFETCH(QString, field);
        QFETCH(QString, useDefault);
        QFETCH(bool, defaultOnly);
        QFETCH(QString, setupFile);
        QFETCH(QString, transition);
        QFETCH(bool, ownTransition);
        QFETCH(QString, caption);
        TestHome home;
        SongRecord record = Song({QStringLiteral("v1")});
        record.SetField(L::SongSetup, field);
        record.SetField(L::UseDefaultSetup, useDefault);
        const Transition defaultSong(QStringLiteral("Fade In 20 0 Fade Out 20"));
        ConsoleSong song;
        song.Load(record, defaultSong);
        // A bare name such as "Easter.prj" is expected in the data folder under the program
        // folder. A full path and an empty result are compared unchanged.
        const QString expected = setupFile.startsWith(QLatin1String("data/"))
                                     ? ProgramFolder::File(setupFile)
                                     : setupFile;
        QCOMPARE(song.Fields.OwnSetupFile(defaultOnly), expected);
        QCOMPARE(CurrentSong::TransitionPart(field), transition);
        QCOMPARE(song.SongOwnTransition, ownTransition ? transition : QString());
        QCOMPARE(song.CurrentSongTransition.Text(),
                 ownTransition ? transition : defaultSong.Text());
        QCOMPARE(song.UseDefaultTransition, !ownTransition);
        QCOMPARE(song.TransitionCaption, caption);
    }

    // The entry numbers run in blocks: 0 for empty or "First", then the verses from 1, the
    // choruses up to 17, the bridges from 18, then 23 for "All" and 24 for "None". Chorus 5 is 12
    // + 5 = 17.
    void showInfo_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("show");
        QTest::newRow("empty, first part") << "" << 0 << "Verse 1" << false << true;
        // Having been shown before matters for an empty value, which shows the info once per song.
        // A named part or "All" shows it again, as the rows with shownBefore set to true expect.
        QTest::newRow("empty, once only") << "" << 0 << "Chorus 1" << true << false;
        QTest::newRow("First") << "first" << 0 << "Verse 2" << false << true;
        QTest::newRow("Verse 2 on verse 2") << "Verse 2" << 2 << "verse 2" << true << true;
        QTest::newRow("Verse 2 on verse 1") << "Verse 2" << 2 << "Verse 1" << false << false;
        QTest::newRow("Chorus 5") << "CHORUS 5" << 17 << "Chorus 5" << false << true;
        QTest::newRow("Bridge 1") << "Bridge 1" << 18 << "Bridge 1" << false << true;
        QTest::newRow("All") << "All" << 23 << "Bridge 3" << true << true;
        QTest::newRow("None") << "None" << 24 << "Verse 1" << false << false;
        // "Verse 13" has no entry, hence -1, yet the info still shows when the part's label has
        // the same text. An unknown value must therefore not be treated as "None".
        QTest::newRow("unknown") << "Verse 13" << -1 << "Verse 13" << false << true;
    }
    void showInfo() {
        QFETCH(QString, value);
        QFETCH(int, entry);
        QFETCH(QString, label);
        QFETCH(bool, shownBefore);
        QFETCH(bool, show);
        QCOMPARE(CurrentSong::ShowInfoEntry(value), entry);
        QCOMPARE(CurrentSong::ShowInfoFor(value, label, shownBefore), show);
    }

    void songNumbers_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("number");
        QTest::newRow("number") << "123"
                                << "123";
        QTest::newRow("number and CCLI") << "123:45678"
                                         << "123";
        QTest::newRow("CCLI only") << ":45678"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void songNumbers() {
        QFETCH(QString, field);
        QFETCH(QString, number);
        QCOMPARE(CurrentSong::ListNumber(field), number);
        // The separating space stays even when there is no number, so a field of ":45678" gives "
        // Title" with a leading space.
        QCOMPARE(CurrentSong::SelectedSongText(field, QStringLiteral("Title")),
                 number + QStringLiteral(" Title"));
    }

    void loadAndClear() {
        SongRecord record =
            Song({QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("c1")});
        record.SetField(L::PlayOrder, QString());
        const Transition defaultSong(QStringLiteral("Fade In 20 0 Fade Out 20"));
        ConsoleSong song;
        // Set beforehand so that the check after Load proves the flag is reset, rather than merely
        // being false from the start.
        song.SongInfoShown = true;
        song.Load(record, defaultSong);
        QVERIFY(song.SongSelected && song.SongChanged);
        QVERIFY(!song.SongInfoShown);
        QCOMPARE(song.CurrentRecordID, 58);
        // With an empty play order field the order is made from the parts. The one chorus follows
        // both verses, so three parts give four entries.
        QCOMPARE(song.Order.Count(), 4);
        // Play order positions count from 1, so 0 means that nothing has been displayed yet.
        QCOMPARE(song.NextTextIndex, 0);
        QCOMPARE(song.DisplayedText, QString());
        QCOMPARE(song.SetupCaption, QStringLiteral("Projector &setup file = Default"));
        song.GoToPlayOrderEnd();
        // The end is one past the last entry, 4 + 1 = 5, and no text counts as displayed there.
        QCOMPARE(song.NextTextIndex, 5);
        QCOMPARE(song.DisplayedText, QString());

        song.Clear(defaultSong);
        QVERIFY(!song.SongSelected);
        QCOMPARE(song.CurrentRecordID, -1);
        QCOMPARE(song.Parts.Count(Row::Verses), 0);
        QCOMPARE(song.Order.Count(), 0);
        // With no song the caption stops after the equals sign, unlike the "Transition = Default"
        // of a loaded song without a transition of its own.
        QCOMPARE(song.TransitionCaption, QStringLiteral("Transition ="));
        // The fields the projector reads stay until the next song.
        QCOMPARE(song.Fields.SongName, QStringLiteral("Amazing Grace"));
    }

    // Every change of the current song goes through SongPosition, and its
    // listeners hear of each once: the song starts loaded, at the second
    // entry of its play order (Verse 1, Chorus 1, Verse 2, Chorus 1).
    void positionStepsNotify_data() {
        QTest::addColumn<PositionStep>("step");
        QTest::addColumn<QString>("expected");
        using P = SongPosition;
        using S = ConsoleSong;
        // One verse and another title make the loaded song differ from the starting one. The
        // step's lambda captures this record by copy because the local is gone by the time the
        // step runs.
        SongRecord other = Song({QStringLiteral("v1")});
        other.SetField(L::Title, QStringLiteral("Abide with Me"));
        QTest::newRow("load") << PositionStep{[other](P& p) { p.LoadSong(other, Transition()); },
                                              [](const S& s) {
                                                  return s.CurrentSongTitle + QLatin1Char(' ') +
                                                         QString::number(s.NextTextIndex);
                                              }}
                              << "Abide with Me 0";
        // The expected "00" is two values side by side: the selected flag as 0, then a play order
        // count of 0.
        QTest::newRow("clear") << PositionStep{[](P& p) { p.ClearSong(Transition()); },
                                               [](const S& s) {
                                                   return QString::number(s.SongSelected) +
                                                          QString::number(s.Order.Count());
                                               }}
                               << "00";
        QTest::newRow("next text index")
            << PositionStep{[](P& p) { p.SetNextTextIndex(3); },
                            [](const S& s) { return QString::number(s.NextTextIndex); }}
            << "3";
        QTest::newRow("displayed text")
            << PositionStep{[](P& p) { p.SetDisplayedText(QStringLiteral("Verse 2")); },
                            [](const S& s) { return s.DisplayedText; }}
            << "Verse 2";
        // Reads index and text together because a step along the play order must move both. From
        // "2 Chorus 1", forward gives "3 Verse 2" and back gives "1 Verse 1", while the end gives
        // "5 " with empty text after the space.
        const auto place = [](const S& s) {
            return QString::number(s.NextTextIndex) + QLatin1Char(' ') + s.DisplayedText;
        };
        QTest::newRow("step forward")
            << PositionStep{[](P& p) { p.StepPlayOrder(1); }, place} << "3 Verse 2";
        QTest::newRow("step back")
            << PositionStep{[](P& p) { p.StepPlayOrder(-1); }, place} << "1 Verse 1";
        QTest::newRow("play order end")
            << PositionStep{[](P& p) { p.GoToPlayOrderEnd(); }, place} << "5 ";
        // Loading leaves this flag set, so clearing it is the change that can be seen. The song
        // info flag below starts out false and is tested the other way round.
        QTest::newRow("song changed")
            << PositionStep{[](P& p) { p.MarkSongChanged(false); },
                            [](const S& s) { return QString::number(s.SongChanged); }}
            << "0";
        QTest::newRow("song info shown")
            << PositionStep{[](P& p) { p.MarkSongInfoShown(true); },
                            [](const S& s) { return QString::number(s.SongInfoShown); }}
            << "1";
        QTest::newRow("show info on")
            << PositionStep{[](P& p) { p.SetShowInfoOn(QStringLiteral("Verse 2")); },
                            [](const S& s) { return s.Fields.ShowInfoOn; }}
            << "Verse 2";
        QTest::newRow("notes") << PositionStep{[](P& p) { p.SetNotes(QStringLiteral("Key of G")); },
                                               [](const S& s) { return s.Fields.Notes; }}
                               << "Key of G";
        // The field has a transition but no setup file. Taking it must replace the current
        // transition and turn the default flag off, which is the 0 after the bar, in a single
        // notification.
        QTest::newRow("setup field")
            << PositionStep{[](P& p) {
                                p.TakeSetupField(QStringLiteral(";Iris Out 15 0 Wipe Left 10"),
                                                 Transition());
                            },
                            [](const S& s) {
                                return s.CurrentSongTransition.Text() + QLatin1Char('|') +
                                       QString::number(s.UseDefaultTransition);
                            }}
            << "Iris Out 15 0 Wipe Left 10|0";
        QTest::newRow("song transition")
            << PositionStep{
                   [](P& p) { p.SetSongTransition(Transition(QStringLiteral("Fade In 5 0"))); },
                   [](const S& s) { return s.CurrentSongTransition.Text(); }}
            << "Fade In 5 0";
        QTest::newRow("use default transition")
            << PositionStep{[](P& p) { p.SetUseDefaultTransition(false); },
                            [](const S& s) { return QString::number(s.UseDefaultTransition); }}
            << "0";
    }
    void positionStepsNotify() {
        QFETCH(PositionStep, step);
        QFETCH(QString, expected);
        SongPosition position;
        position.LoadSong(Song({QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("c1")}),
                          Transition(QStringLiteral("Fade In 20 0 Fade Out 20")));
        position.SetNextTextIndex(2);
        position.SetDisplayedText(QStringLiteral("Chorus 1"));
        // Guards the row itself: if the starting state already read as expected, a step that did
        // nothing would pass. A new row needs an expectation that differs from the state set up
        // above.
        QVERIFY(step.Read(position.Song()) != expected);
        int heard = 0;
        // Registered after the setup calls, which notify too, so the count covers the tested step
        // alone.
        position.Watch([&heard] { ++heard; });
        step.Do(position);
        QCOMPARE(step.Read(position.Song()), expected);
        // Exactly one call is required, even for steps that change several fields, such as loading
        // a song. Building a step from other notifying steps would raise the count.
        QCOMPARE(heard, 1);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed, but widgets cannot be created
// here. The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_ConsoleSong)
#include "tst_consolesong.moc"
