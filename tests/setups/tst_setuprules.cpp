#include "setups/SetupValidation.h"
#include "tests/setups/SetupsRig.h"

#include <QRandomGenerator>
#include <QTest>

using Mode = ProjectorSetups::SetupsMode;
using G = SetupGroup;
using Boxes = std::vector<int>;

// The look record's rules: loading it from the settings, the option groups
// and their words, the caption and the check of the default-only values.
class tst_SetupRules : public QObject {
    Q_OBJECT

private slots:
    void loadingTicksBoxesOfTheWords_data();
    void loadingTicksBoxesOfTheWords();
    void unknownWordsTickNothing();
    void monitorBeyondTheListKeepsTheSelection();
    void transparentTitleDisablesFrameStyles();
    void loadingMarksNothing();
    void clicksKeepOneBoxPerGroupAndItsWord();
    void textEffectClicks_data();
    void textEffectClicks();
    void captionStates();
    void gradientAndPictureExcludeEachOther();
    void validation_data();
    void validation();
};

void tst_SetupRules::loadingTicksBoxesOfTheWords_data() {
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("shade");
    QTest::addColumn<int>("verticalBox");
    QTest::addColumn<int>("shadowBox");
    QTest::addColumn<int>("outlineBox");
    QTest::addColumn<bool>("shadeLabel");
    QTest::addColumn<bool>("outlineLabel");
    // Any other vertical word stands for the bottom.
    QTest::newRow("empty vertical word") << ""
                                         << "None" << 4 << 3 << 0 << false << false;
    QTest::newRow("older True shade") << "True"
                                      << "True" << 2 << 1 << 0 << true << false;
    QTest::newRow("outline alone") << "Mid"
                                   << "OutlineMax" << 1 << 3 << 4 << false << true;
    QTest::newRow("both") << "BotMid"
                          << "BothRightMinMed2" << 3 << 4 << 3 << true << true;
    QTest::newRow("top, left shadow") << "False"
                                      << "LeftMax" << 0 << 0 << 0 << true << false;
}

void tst_SetupRules::loadingTicksBoxesOfTheWords() {
    QFETCH(QString, vertical);
    QFETCH(QString, shade);
    QFETCH(int, verticalBox);
    QFETCH(int, shadowBox);
    QFETCH(int, outlineBox);
    QFETCH(bool, shadeLabel);
    QFETCH(bool, outlineLabel);
    SetupsRig t;
    t.o().Look.VerticalCentered = VerticalWord(vertical);
    t.o().Look.Shade = TextEffectStyle(shade);
    t.setups.SetIndicators();
    const ProjectorLookRecord& r = t.r();
    QCOMPARE(r.TickedBoxes(G::Vertical), Boxes{verticalBox});
    QCOMPARE(r.TickedBoxes(G::Shadow), Boxes{shadowBox});
    QCOMPARE(r.TickedBoxes(G::Outline), Boxes{outlineBox});
    QCOMPARE(r.ShadeColorLabelEnabled(), shadeLabel);
    QCOMPARE(r.OutlineColorLabelEnabled(), outlineLabel);
    QVERIFY(!t.setups.SettingIndicators);
}

void tst_SetupRules::unknownWordsTickNothing() {
    SetupsRig t;
    t.o().Look.DoubleSpace = QStringLiteral("Double");
    t.o().Look.ProjectorHorizCentering = HorizontalWord(QStringLiteral("Centre"));
    t.o().Look.ProjectorGradientType = QStringLiteral("Radial");
    t.o().Look.ProjectorTitleAuthorFrame = TitleFrameWord(QStringLiteral("box"));
    t.setups.SetIndicators();
    for (G group : {G::Spacing, G::Horizontal, G::Gradient, G::FrameStyle})
        QVERIFY2(t.r().TickedBoxes(group).empty(), qPrintable(QString::number(int(group))));
    // The known words tick their boxes.
    t.o().Look.DoubleSpace = QStringLiteral("Three quarters");
    t.o().Look.ProjectorGradientType = QStringLiteral("VigMed");
    t.setups.SetIndicators();
    QCOMPARE(t.r().TickedBoxes(G::Spacing), Boxes{3});
    QCOMPARE(t.r().TickedBoxes(G::Gradient), Boxes{4});
}

void tst_SetupRules::monitorBeyondTheListKeepsTheSelection() {
    SetupsRig t; // two monitors
    t.o().Look.ProjectorDisplay = 3;
    t.setups.Load();
    t.setups.SetIndicators();
    QCOMPARE(t.r().MonitorEntries, (QStringList{"1", "2"}));
    QCOMPARE(t.r().MonitorIndex, -1);
    t.o().Look.ProjectorDisplay = 2;
    t.setups.SetIndicators();
    QCOMPARE(t.r().MonitorText(), QStringLiteral("2"));
    t.o().Look.ProjectorDisplay = 3;
    t.setups.SetIndicators();
    QCOMPARE(t.r().MonitorText(), QStringLiteral("2"));
}

void tst_SetupRules::transparentTitleDisablesFrameStyles() {
    SetupsRig t;
    t.o().Look.ProjectorLabelsTransparant = true;
    t.o().Look.ProjectorTitleAuthorFrame = TitleFrameWord(QStringLiteral("Shadow"));
    t.o().Look.UseFrame = false;
    t.setups.SetIndicators();
    QVERIFY(!t.r().TitleAuthorBackEnabled());
    QCOMPARE(t.r().TickedBoxes(G::FrameStyle), Boxes{3});
    QVERIFY(!t.r().FrameColorLabelEnabled());
    QCOMPARE(t.p().TitleAuthorFrameStyle().Word(), QStringLiteral("Shadow"));
}

void tst_SetupRules::loadingMarksNothing() {
    SetupsRig t;
    t.setups.CaptionSetupName = QStringLiteral("/data/Hymns.prj");
    t.setups.SetCaption();
    const QString caption = t.view.caption;
    t.o().ProjectorChanged = false;
    t.o().Look.ProjectorAuthorFontUnderline = true;
    t.setups.SetIndicators();
    QCOMPARE(t.view.caption, caption);
    QVERIFY(!t.o().ProjectorChanged);
    QVERIFY(!t.setups.ProjectorChanged);
    QVERIFY(!t.setups.DefaultSettingChanged);
    // The font window's underline boxes follow the members that are True.
    using R = ProjectorLookRecord;
    QCOMPARE(t.r().UnderlineTicked, (std::array<bool, R::FontRowCount>{false, false, true, false}));
}

void tst_SetupRules::clicksKeepOneBoxPerGroupAndItsWord() {
    SetupsRig t;
    t.Open();
    QRandomGenerator random(20261214);
    for (int i = 0; i < 200; ++i) {
        const G group = AllSetupGroups[random.bounded(SetupGroupCount)];
        const int box = random.bounded(int(BoxesOf(group).size()));
        t.setups.GroupBoxClicked(group, box);
        const QString word = WordOfBox(group, box);
        QCOMPARE(t.r().TickedBoxes(group), Boxes{box});
        switch (group) {
        case G::Gradient:
            QCOMPARE(t.r().EditGradientType, word);
            break;
        case G::Spacing:
            QCOMPARE(t.r().EditDoubleSpace, word);
            break;
        case G::Horizontal:
            QCOMPARE(t.r().EditHorizCentering, word);
            break;
        case G::Vertical:
            QCOMPARE(t.r().EditVerticalCentered, word);
            break;
        case G::Shadow:
            QCOMPARE(t.r().EditShadowPart, word);
            break;
        case G::Outline:
            QCOMPARE(t.r().EditOutlinePart, word);
            break;
        case G::FrameStyle:
            QCOMPARE(t.p().TitleAuthorFrameStyle().Word(), word);
            break;
        }
        // Every group keeps one box at most.
        for (G other : AllSetupGroups)
            QVERIFY(t.r().TickedBoxes(other).size() <= 1);
    }
    QVERIFY(t.prompter.Questions().empty());
}

void tst_SetupRules::textEffectClicks_data() {
    QTest::addColumn<int>("shadowBox");
    QTest::addColumn<int>("outlineBox");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("shadeLabel");
    QTest::addColumn<bool>("outlineLabel");
    QTest::newRow("outline alone") << 3 << 4 << "OutlineMax" << false << true;
    QTest::newRow("shadow alone") << 0 << 0 << "LeftMax" << true << false;
    QTest::newRow("both") << 4 << 2 << "BothRightMinMed1" << true << true;
    QTest::newRow("neither") << 3 << 0 << "None" << false << false;
    QTest::newRow("right medium, outline min") << 5 << 1 << "BothRightMedMin" << true << true;
}

void tst_SetupRules::textEffectClicks() {
    QFETCH(int, shadowBox);
    QFETCH(int, outlineBox);
    QFETCH(QString, style);
    QFETCH(bool, shadeLabel);
    QFETCH(bool, outlineLabel);
    SetupsRig t;
    t.Open();
    // Either order of the clicks gives the same style.
    t.setups.GroupBoxClicked(G::Shadow, shadowBox);
    t.setups.GroupBoxClicked(G::Outline, outlineBox);
    QCOMPARE(t.r().EditShade, style);
    t.setups.GroupBoxClicked(G::Shadow, 3);
    t.setups.GroupBoxClicked(G::Outline, 0);
    t.setups.GroupBoxClicked(G::Outline, outlineBox);
    t.setups.GroupBoxClicked(G::Shadow, shadowBox);
    QCOMPARE(t.r().EditShade, style);
    QCOMPARE(t.r().ShadeColorLabelEnabled(), shadeLabel);
    QCOMPARE(t.r().OutlineColorLabelEnabled(), outlineLabel);
    // Storing keeps exactly the style.
    QVERIFY(t.setups.ApplySettingsToOptions());
    QCOMPARE(t.o().Look.Shade.Word(), style);
}

void tst_SetupRules::captionStates() {
    SetupsRig t;
    t.Open();
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Default"));
    // A default-only change leaves the caption as it was.
    t.setups.GroupBoxClicked(G::Vertical, 0);
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Default"));
    QVERIFY(t.setups.DefaultSettingChanged);
    QVERIFY(!t.o().ProjectorChanged);
    t.setups.txtMinLines_Change(QStringLiteral("3"));
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Default"));
    t.setups.GroupBoxClicked(G::Spacing, 2);
    QCOMPARE(t.view.caption, QStringLiteral("Projector Setups  -Custom"));
    QVERIFY(t.o().ProjectorChanged);
    // A setup name shows without its folder once the changes are saved.
    t.setups.ProjectorChanged = false;
    t.setups.CaptionSetupName = t.home.File(QStringLiteral("data/Hymns.prj"));
    t.setups.SetCaption();
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Hymns.prj"));
}

void tst_SetupRules::gradientAndPictureExcludeEachOther() {
    SetupsRig t;
    t.Open();
    t.setups.chkUseImage_Click(true);
    QVERIFY(t.r().PictureButtonEnabled());
    QCOMPARE(t.r().TickedBoxes(G::Gradient), Boxes{0});
    t.setups.GroupBoxClicked(G::Gradient, 3);
    QVERIFY(!t.r().UseImage);
    QVERIFY(!t.r().PictureButtonEnabled());
    QCOMPARE(t.r().EditBackground, QStringLiteral("None"));
    QCOMPARE(t.r().EditGradientType, QStringLiteral("VigMin"));
    t.setups.chkUseImage_Click(true);
    QCOMPARE(t.r().TickedBoxes(G::Gradient), Boxes{0});
    QCOMPARE(t.r().EditGradientType, QStringLiteral("None"));
    // The captions beside the first three boxes tick them.
    t.setups.GradientCaptionClicked(1);
    QCOMPARE(t.r().TickedBoxes(G::Gradient), Boxes{1});
    QVERIFY(!t.r().UseImage);
}

void tst_SetupRules::validation_data() {
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<int>("monitors");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("3 and 3") << "3"
                             << "3"
                             << "2" << 2 << "Max/min lines discrepancy!"
                             << "Maximum lines must be greater than minimum lines.";
    QTest::newRow("empty minimum reads 0") << ""
                                           << "1"
                                           << "2" << 2 << ""
                                           << "";
    QTest::newRow("nothing selected, two monitors")
        << "2"
        << "8"
        << "" << 2 << "Invalid monitor number!"
        << "Invalid monitor number. Must be between 1 and 2.";
    QTest::newRow("monitor 1 with none counted") << "2"
                                                 << "8"
                                                 << "1" << 0 << ""
                                                 << "";
    QTest::newRow("monitor 3 of 2") << "2"
                                    << "8"
                                    << "3" << 2 << "Invalid monitor number!"
                                    << "Invalid monitor number. Must be between 1 and 2.";
    QTest::newRow("minimum past 32 bits") << "99999999999"
                                          << "8"
                                          << "1" << 2 << "Need a number!"
                                          << "Invalid projector minimum lines entry.";
    QTest::newRow("maximum past 32 bits") << "2"
                                          << "-99999999999"
                                          << "1" << 2 << "Need a number!"
                                          << "Invalid projector Maximum lines entry.";
    QTest::newRow("monitor past 16 bits") << "2"
                                          << "8"
                                          << "40000" << 2 << "Need a number!"
                                          << "Invalid monitor number.";
    QTest::newRow("letters read 0") << "ab"
                                    << "4x"
                                    << " 2.5" << 2 << ""
                                    << "";
}

void tst_SetupRules::validation() {
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, monitor);
    QFETCH(int, monitors);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const auto refusal = SetupValidation::Check(min, max, monitor, monitors);
    if (title.isEmpty()) {
        QVERIFY(!refusal);
    } else {
        QVERIFY(refusal);
        QCOMPARE(refusal->Title, title);
        QCOMPARE(refusal->Text, text);
    }
}

QTEST_MAIN(tst_SetupRules)
#include "tst_setuprules.moc"
