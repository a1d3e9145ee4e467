/*
 * Checks that setting words turn into modes without losing the text they came from. The word types
 * and TextEffectStyle are each built from a string and asked for both the mode and the original
 * word. Transition splits a longer line into an entrance, a colour and an exit, each with its own
 * text. Words that are not known must still come back unchanged, so that a setting can be read and
 * written again without damage.
 */
#include "settings/LookModes.h"
#include "settings/TextEffectStyle.h"
#include "settings/Transition.h"

#include <QTest>

// The setting words that choose a mode: parsed into their enumerations and
// given back as the very words that were read.
class ModeWordsTest : public QObject {
    Q_OBJECT
private slots:
    void verticalWords_data();
    void verticalWords();
    void wordsFromModes();
    void textEffects_data();
    void textEffects();
    void transitions_data();
    void transitions();
    void joinedTransition();
};

// Matching is exact: "true" and "Mid " both give Other, although "True" and "Mid" are known. The
// modes travel as int, the type of the column, and the test casts the parsed value in the same
// way.
void ModeWordsTest::verticalWords_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("mode");
    QTest::newRow("centre") << "True" << int(VerticalPlacement::Centre);
    QTest::newRow("top") << "False" << int(VerticalPlacement::Top);
    QTest::newRow("middle") << "Mid" << int(VerticalPlacement::Middle);
    QTest::newRow("lower middle") << "BotMid" << int(VerticalPlacement::LowerMiddle);
    QTest::newRow("bottom") << "Bot" << int(VerticalPlacement::Bottom);
    QTest::newRow("other capitals") << "true" << int(VerticalPlacement::Other);
    QTest::newRow("trailing blank") << "Mid " << int(VerticalPlacement::Other);
    QTest::newRow("empty") << "" << int(VerticalPlacement::Other);
}

void ModeWordsTest::verticalWords() {
    QFETCH(QString, word);
    QFETCH(int, mode);
    const VerticalWord parsed(word);
    QCOMPARE(int(parsed.Value()), mode);
    QCOMPARE(parsed.Word(), word);
    QCOMPARE(QString(parsed), word);
    // A value rebuilt from its own word must equal the first one, and this holds for the Other
    // rows as well.
    QVERIFY(parsed == VerticalWord(parsed.Word()));
}

void ModeWordsTest::wordsFromModes() {
    QCOMPARE(TitleFrameWord(TitleFrameStyle::NoTop).Word(), QStringLiteral("No top"));
    QCOMPARE(HorizontalWord(HorizontalPlacement::Centre).Word(), QStringLiteral("True"));
    QCOMPARE(EffectDirectionWord(EffectDirection::NoDirection).Word(), QStringLiteral("---"));
    QCOMPARE(TransitionEffectWord(TransitionEffect::BlindsSplit).Word(),
             QStringLiteral("Blinds-split"));
    // The setting word is spelled "Compliment" while the enumerator says Complement. The word is
    // what settings contain, so its spelling has to stay.
    QCOMPARE(TransitionEffectWord(QStringLiteral("Compliment-exit-transition")).Value(),
             TransitionEffect::ComplementExit);
    // Two unknown words are different values.
    QVERIFY(
        !(TitleFrameWord(QStringLiteral("Double")) == TitleFrameWord(QStringLiteral("Triple"))));
}

// A word may hold a shadow side with its level, an outline with its level, or both after "Both":
// "BothRightMaxMax" is a right shadow at Max and an outline at Max. Where the side is None the
// level column is only a filler, which the test does not compare.
void ModeWordsTest::textEffects_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("hasLevel");
    QTest::addColumn<bool>("outlined");
    QTest::addColumn<int>("outline");
    using S = TextEffectStyle::Shadow;
    using L = TextEffectStyle::Level;
    using O = TextEffectStyle::Outline;
    QTest::newRow("none") << "None" << int(S::None) << int(L::Other) << false << false
                          << int(O::None);
    QTest::newRow("left shadow") << "LeftMin" << int(S::Left) << int(L::Min) << true << false
                                 << int(O::None);
    QTest::newRow("outline") << "OutlineMed1" << int(S::None) << int(L::Other) << false << true
                             << int(O::Med1);
    QTest::newRow("both") << "BothRightMaxMax" << int(S::Right) << int(L::Max) << true << true
                          << int(O::Max);
    // Older words carry no level and get a middle one: "True" is a left shadow at Med, and
    // "BothRight" adds an outline at Med2.
    QTest::newRow("old one-level shadow")
        << "True" << int(S::Left) << int(L::Med) << true << false << int(O::None);
    QTest::newRow("old both") << "BothRight" << int(S::Right) << int(L::Med) << true << true
                              << int(O::Med2);
    // "Left" alone: a shadow side with no level after it.
    QTest::newRow("bare side") << "Left" << int(S::Left) << int(L::Other) << false << false
                               << int(O::None);
    // hasLevel says that some text follows the side, not that it is known. "RightHuge" therefore
    // has a level, whose value is Other, while plain "Left" has none.
    QTest::newRow("unknown level")
        << "RightHuge" << int(S::Right) << int(L::Other) << true << false << int(O::None);
    QTest::newRow("outline asked, level unknown")
        << "OutlineThick" << int(S::None) << int(L::Other) << false << true << int(O::Other);
    QTest::newRow("unknown word") << "Sparkle" << int(S::None) << int(L::Other) << false << false
                                  << int(O::None);
}

void ModeWordsTest::textEffects() {
    QFETCH(QString, word);
    QFETCH(int, side);
    QFETCH(int, level);
    QFETCH(bool, hasLevel);
    QFETCH(bool, outlined);
    QFETCH(int, outline);
    const TextEffectStyle style(word);
    QCOMPARE(style.Word(), word);
    QCOMPARE(int(style.ShadowSide()), side);
    // Without a shadow there is no level worth comparing, so the row's filler is passed over.
    if (style.ShadowSide() != TextEffectStyle::Shadow::None)
        QCOMPARE(int(style.ShadowLevel()), level);
    QCOMPARE(style.ShadowHasLevel(), hasLevel);
    QCOMPARE(style.Outlined(), outlined);
    QCOMPARE(int(style.OutlineLevel()), outline);
}

// The line reads as three words of entrance, one of colour, then the exit. "FlyOut Random 20 0
// None --- 10" splits into "FlyOut Random 20", "0" and "None --- 10".
void ModeWordsTest::transitions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entrance");
    QTest::addColumn<int>("entranceType");
    QTest::addColumn<QString>("entranceDirection");
    QTest::addColumn<int>("entranceSpeed");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<int>("exitType");
    QTest::newRow("song") << "FlyOut Random 20 0 None --- 10"
                          << "FlyOut Random 20" << int(TransitionEffect::FlyOut) << "Random" << 20
                          << "0"
                          << "None --- 10" << int(TransitionEffect::None);
    QTest::newRow("bible") << "ScrollHoriz Out 15 255 ScrollHoriz In 15"
                           << "ScrollHoriz Out 15" << int(TransitionEffect::ScrollHoriz) << "Out"
                           << 15 << "255"
                           << "ScrollHoriz In 15" << int(TransitionEffect::ScrollHoriz);
    // An empty line still gives usable values: no effect, direction "---", speed 25 and colour
    // "0".
    QTest::newRow("none at all") << ""
                                 << "" << int(TransitionEffect::None) << "---" << 25 << "0"
                                 << "" << int(TransitionEffect::None);
    // The written speed 40 stays in the text, but the usable speed is 30. The colour word is empty
    // here, unlike the "0" of a wholly empty line.
    QTest::newRow("entrance only")
        << "Iris In 40"
        << "Iris In 40" << int(TransitionEffect::Iris) << "In" << 30 << ""
        << "" << int(TransitionEffect::None);
    QTest::newRow("unknown words")
        << "Sparkle Sideways 12 0 Fade Away 10"
        << "Sparkle Sideways 12" << int(TransitionEffect::Other) << "Sideways" << 12 << "0"
        << "Fade Away 10" << int(TransitionEffect::Other);
    // Everything after the colour belongs to the exit, so an eighth word is kept in its text and
    // does not disturb its type.
    QTest::newRow("eight words") << "Wipe Left 10 0 Wipe Right 10 20"
                                 << "Wipe Left 10" << int(TransitionEffect::Wipe) << "Left" << 10
                                 << "0"
                                 << "Wipe Right 10 20" << int(TransitionEffect::Wipe);
}

void ModeWordsTest::transitions() {
    QFETCH(QString, text);
    QFETCH(QString, entrance);
    QFETCH(int, entranceType);
    QFETCH(QString, entranceDirection);
    QFETCH(int, entranceSpeed);
    QFETCH(QString, color);
    QFETCH(QString, exit);
    QFETCH(int, exitType);
    const Transition t(text);
    QCOMPARE(t.Text(), text);
    QCOMPARE(t.IsEmpty(), text.isEmpty());
    QCOMPARE(t.Entrance().Text(), entrance);
    QCOMPARE(int(t.Entrance().Type().Value()), entranceType);
    QCOMPARE(t.Entrance().Direction().Word(), entranceDirection);
    QCOMPARE(t.Entrance().UsableSpeed(), entranceSpeed);
    QCOMPARE(t.ColorWord(), color);
    QCOMPARE(t.Exit().Text(), exit);
    QCOMPARE(int(t.Exit().Type().Value()), exitType);
}

void ModeWordsTest::joinedTransition() {
    // The colour goes in as a number and is written in decimal, 0xFF as 255. Parsing the joined
    // text must give an equal transition.
    const Transition t = Transition::Join(TransitionEffect::Blinds, EffectDirection::Down, 15, 0xFF,
                                          TransitionEffect::None, EffectDirection::NoDirection, 10);
    QCOMPARE(t.Text(), QStringLiteral("Blinds Down 15 255 None --- 10"));
    QCOMPARE(t.ColorNumber(), 255);
    QVERIFY(t == Transition(t.Text()));
}

// Each test slot runs once for every row its _data partner adds; slots without a partner run once.
QTEST_MAIN(ModeWordsTest)
#include "tst_modewords.moc"
