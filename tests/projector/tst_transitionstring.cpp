/*
 * Checks the functions that take a projector transition setting apart, turn its parts into numbers
 * and join it together again. A setting is one string of words divided by single spaces: three for
 * the entrance, one for the colour, and whatever follows for the exit. Each _data slot supplies
 * named rows, and Qt Test runs the slot of the same name once per row, so a new case is usually a
 * new row. The last slot works the other way, joining words into a setting and pinning the
 * defaults of six occasions.
 */
#include "projector/TransitionString.h"

#include <QTest>

class TransitionStringTest : public QObject {
    Q_OBJECT
private slots:
    void stringReaders_data();
    void stringReaders();
    void partReaders_data();
    void partReaders();
    void numbers_data();
    void numbers();
    void writerAndDefaults();
};

// Literals streamed into a row are stored as QString, so the columns must be declared QString for
// QFETCH to find the type it asks for.
void TransitionStringTest::stringReaders_data() {
    QTest::addColumn<QString>("transition");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("exit");
    // An empty setting still yields colour 0. The short but filled settings further down differ:
    // their missing colour comes back as an empty string.
    QTest::newRow("empty") << ""
                           << ""
                           << "0"
                           << "";
    QTest::newRow("iris") << "Iris Out 15 0 None --- 10"
                          << "Iris Out 15"
                          << "0"
                          << "None --- 10";
    QTest::newRow("bible") << "ScrollHoriz Out 15 0 ScrollHoriz In 15"
                           << "ScrollHoriz Out 15"
                           << "0"
                           << "ScrollHoriz In 15";
    QTest::newRow("white") << "Wipe Left 20 16777215 Blank --- 10"
                           << "Wipe Left 20"
                           << "16777215"
                           << "Blank --- 10";
    // The exit is everything from the fifth word on, so an eighth word stays at its end.
    QTest::newRow("extra words join the exit") << "Iris Out 15 0 None --- 10 99"
                                               << "Iris Out 15"
                                               << "0"
                                               << "None --- 10 99";
    // Two spaces in a row enclose an empty word, which counts as the direction. Skipping it would
    // shift the rest by one: the entrance would take in the 0 and the colour would read Wipe.
    QTest::newRow("empty word kept") << "Compliment-exit-transition  15 0 Wipe Left 20"
                                     << "Compliment-exit-transition  15"
                                     << "0"
                                     << "Wipe Left 20";
    // Malformed strings read as far as their words go instead of failing.
    QTest::newRow("entrance part only") << "Iris Out 15"
                                        << "Iris Out 15"
                                        << ""
                                        << "";
    QTest::newRow("one word") << "None"
                              << "None"
                              << ""
                              << "";
    QTest::newRow("no exit part") << "Iris Out 15 255"
                                  << "Iris Out 15"
                                  << "255"
                                  << "";
    // Four blanks divide five empty words. The first three, joined by their two spaces, give the
    // entrance of two blanks; the fourth and fifth give an empty colour and exit.
    QTest::newRow("blanks only") << "    "
                                 << "  "
                                 << ""
                                 << "";
}

void TransitionStringTest::stringReaders() {
    QFETCH(QString, transition);
    QFETCH(QString, entry);
    QFETCH(QString, color);
    QFETCH(QString, exit);
    QCOMPARE(EntryTransition(transition), entry);
    QCOMPARE(TransitionColor(transition), color);
    QCOMPARE(ExitTransition(transition), exit);
}

void TransitionStringTest::partReaders_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("speed");
    // An empty part reads as a complete transition, None --- 25. A part with even one word gets no
    // such defaults, as the row for a lone None shows.
    QTest::newRow("empty") << ""
                           << "None"
                           << "---"
                           << "25";
    QTest::newRow("none") << "None --- 10"
                          << "None"
                          << "---"
                          << "10";
    QTest::newRow("scroll in") << "ScrollHoriz In 15"
                               << "ScrollHoriz"
                               << "In"
                               << "15";
    QTest::newRow("empty direction") << "Wipe  30"
                                     << "Wipe"
                                     << ""
                                     << "30";
    // Speed is taken from the end, not from the third place, so a whole setting passed here gives
    // None and not 15.
    QTest::newRow("more words: speed is the last") << "Iris Out 15 0 None"
                                                   << "Iris"
                                                   << "Out"
                                                   << "None";
    QTest::newRow("one word") << "None"
                              << "None"
                              << ""
                              << "";
    // Left is both the second word and the last, so it is returned as direction and as speed. The
    // speed word need not be a number.
    QTest::newRow("two words") << "Wipe Left"
                               << "Wipe"
                               << "Left"
                               << "Left";
}

void TransitionStringTest::partReaders() {
    QFETCH(QString, part);
    QFETCH(QString, type);
    QFETCH(QString, direction);
    QFETCH(QString, speed);
    QCOMPARE(TransitionType(part), type);
    QCOMPARE(TransitionDirection(part), direction);
    QCOMPARE(TransitionSpeed(part), speed);
}

// The speed column is the number as read; the usable column is that number held to 10 through 30.
void TransitionStringTest::numbers_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("usable");
    QTest::newRow("empty") << "" << 25 << 25;
    QTest::newRow("in range") << "Wipe Left 17" << 17 << 17;
    QTest::newRow("zero") << "Wipe Left 0" << 0 << 10;
    // Text with no number at its start counts as 0, which the lower limit raises to 10.
    QTest::newRow("not a number") << "Wipe Left fast" << 0 << 10;
    QTest::newRow("number at the start") << "Wipe Left 22x" << 22 << 22;
    // 12.5 lies midway between 12 and 13 and goes to the even one; rounding halves up would give
    // 13.
    QTest::newRow("half to even") << "Wipe Left 12.5" << 12 << 12;
    QTest::newRow("too fast") << "Wipe Left 99" << 99 << 30;
    QTest::newRow("negative") << "Wipe Left -5" << -5 << 10;
    // A value far beyond int is held at 32767, the top of the signed 16-bit range, and its usable
    // speed is 30.
    QTest::newRow("huge") << "Wipe Left 1e300" << 32767 << 30;
}

void TransitionStringTest::numbers() {
    QFETCH(QString, part);
    QFETCH(int, speed);
    QFETCH(int, usable);
    QCOMPARE(TransitionSpeedNumber(part), speed);
    QCOMPARE(UsableTransitionSpeed(part), usable);
}

void TransitionStringTest::writerAndDefaults() {
    // The arguments follow the order of the words, so the result can be read back by the functions
    // tested above.
    const QString s = JoinTransition("Iris", "Out", 15, 0, "None", "---", 10);
    QCOMPARE(s, QStringLiteral("Iris Out 15 0 None --- 10"));
    QCOMPARE(TransitionColorNumber(JoinTransition("Wipe", "Up", 25, 16777215, "Blank", "---", 10)),
             16777215);
    // A colour word that is not a number reads as 0 instead of failing.
    QCOMPARE(TransitionColorNumber("Wipe Up 25 red None --- 10"), 0);
    // Whole strings are compared, so one changed word or space fails here. Of these six,
    // BibleVerse alone has a moving exit; the others end in None --- 10.
    QCOMPARE(DefaultTransition(TransitionOccasion::Song),
             QStringLiteral("FlyOut Random 20 0 None --- 10"));
    QCOMPARE(DefaultTransition(TransitionOccasion::Logo),
             QStringLiteral("Blinds Down 15 0 None --- 10"));
    QCOMPARE(DefaultTransition(TransitionOccasion::ClearWords),
             QStringLiteral("ScrollHoriz Out 15 0 None --- 10"));
    QCOMPARE(DefaultTransition(TransitionOccasion::ClearAll),
             QStringLiteral("Iris Out 15 0 None --- 10"));
    QCOMPARE(DefaultTransition(TransitionOccasion::BibleVerse),
             QStringLiteral("ScrollHoriz Out 15 0 ScrollHoriz In 15"));
    QCOMPARE(DefaultTransition(TransitionOccasion::ShowPicture),
             QStringLiteral("Blinds-split Random 15 0 None --- 10"));
}

// This main makes no application object, so the tests cannot use anything that needs one. The moc
// include below is required because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TransitionStringTest)
#include "tst_transitionstring.moc"
