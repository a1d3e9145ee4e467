/*
 * Drives the transition editor the way an operator would and checks the string it builds, the
 * controls it opens or locks, and what it leaves behind on the live output. A stored string has
 * seven words, for example "Blinds Down 15 0 None --- 10": entrance type, direction and speed, the
 * colour, then exit type, direction and speed. Most tests go through EditorRig, which loads, fills
 * and activates an editor in that order, then call its click handlers directly and compare Built()
 * or the public control state. The preview test needs a projector showing a song, so it builds its
 * own editor on a ProjectorRig. The last tests also check that previews and leaving the editor put
 * the previous live transition back.
 */
#include "live/LiveOutput.h"
#include "projector/ProjectorSettingsLink.h"
#include "settings/clsOptions.h"
#include "setups/TransitionEditor.h"
#include "tests/projector/ProjectorRig.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QTest>

namespace {

// These lists are compared as whole lists, so their order matters too. The first entry is the one
// a type falls back to: index 0 after a type is picked, or when a stored direction does not belong
// to the type.
const QStringList Sides{"Down", "Up", "Right", "Left", "Random"};
const QStringList Radial{"Out", "In", "Random"};
const QStringList NoDirection{"---"};

// An editor loaded as the console loads it, with its caption and stored
// string, before the window's first activation.
struct EditorRig {
    // The members below are built before this body runs, so the editor already holds the options
    // and the live output here. An empty stored string skips InitControls and leaves the editor
    // with what Load() gave it.
    explicit EditorRig(const QString& stored = QString(),
                       const QString& caption = QStringLiteral("Select default song transition")) {
        // This must be in place before the editor is loaded and activated. It is the value
        // leavingPutsTheCurrentTransitionBack expects to find again after Done and Cancel.
        live.UseTransition(Transition("Wipe Up 20 0 None --- 25"));
        editor.Load();
        // The caption is set before the controls are filled because the exit lock is tested per
        // caption, in clearingCaptionsKeepTheExitLocked.
        editor.Caption = caption;
        if (!stored.isEmpty())
            editor.InitControls(Transition(stored));
        editor.Form_Activate();
    }
    // The declaration order below is also the order of construction: the engine takes the options,
    // the live output takes the engine, and the editor takes both the options and the live output.
    // Destruction runs the other way, so nothing outlives what it refers to. Moving a member up
    // can make it use one that is not built yet.
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions o;
    std::unique_ptr<clsProjector> engine = ProjectorSettingsLink::Engine(o);
    LiveOutput live{*engine};
    TransitionEditor editor{o, &live};
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a "_data" partner
// runs once for each row of that partner, and its QFETCH names and types must match the columns.
class tst_TransitionEditor : public QObject {
    Q_OBJECT

private slots:
    void logoDefaultOpens();
    void entranceTypeRules_data();
    void entranceTypeRules();
    void clearingCaptionsKeepTheExitLocked();
    void everyBuiltStringReadsBack();
    void malformedStringsOpen_data();
    void malformedStringsOpen();
    void cancelAsksOnlyAfterChanges();
    void leavingPutsTheCurrentTransitionBack();
    void previewsAlternateTheSamples_data();
    void previewsAlternateTheSamples();
};

// Opens a plain stored string and checks each control it reaches. The closing comparison of
// Built() shows that opening a string and touching nothing gives the same string back.
void tst_TransitionEditor::logoDefaultOpens() {
    EditorRig rig("Blinds Down 15 0 None --- 10");
    const TransitionEditor& e = rig.editor;
    QCOMPARE(e.Entrance.TypeText(), QString("Blinds"));
    QCOMPARE(e.Entrance.DirectionText(), QString("Down"));
    QCOMPARE(e.Entrance.Directions, Sides);
    QCOMPARE(e.Entrance.Speed, 15);
    // The label counts from the low end of the speed bar: speed 15 shows as 5, and the exit's
    // speed 10 shows as 0.
    QCOMPARE(TransitionEditor::SpeedLabel(e.Entrance.Speed), 5);
    QVERIFY(e.Entrance.DirectionEnabled && e.Entrance.SpeedEnabled);
    QCOMPARE(e.Color, 0);
    QCOMPARE(e.Exit.TypeText(), QString("None"));
    QCOMPARE(e.Exit.Directions, NoDirection);
    QVERIFY(!e.Exit.DirectionEnabled);
    QVERIFY(!e.Exit.SpeedEnabled);
    // The exit speed is kept although its bar is disabled for None, so the stored 10 is not lost
    // when the string is built again.
    QCOMPARE(e.Exit.Speed, 10);
    QCOMPARE(TransitionEditor::SpeedLabel(e.Exit.Speed), 0);
    // Filling the controls from a stored string must not count as an edit, or Cancel would ask its
    // question on an untouched window.
    QVERIFY(!e.TransitionChanged);
    QCOMPARE(e.Built().Text(), QString("Blinds Down 15 0 None --- 10"));
}

// Each row gives a type to pick first, the type under test, and the state expected afterwards. The
// first type matters because some of the state is carried over from it rather than set by the new
// type.
void tst_TransitionEditor::entranceTypeRules_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("directions");
    QTest::addColumn<bool>("directionEnabled");
    QTest::addColumn<bool>("speedEnabled");
    QTest::addColumn<bool>("exitTypeEnabled");
    QTest::addColumn<QString>("exitType");
    QTest::newRow("None") << "Wipe"
                          << "None" << NoDirection << false << false << true << "Blank";
    QTest::newRow("Iris") << "None"
                          << "Iris" << Radial << true << true << true << "Blank";
    QTest::newRow("FlyIn") << "None"
                           << "FlyIn" << Sides << true << true << true << "Blank";
    // FlyOut closes the exit side: the Blank picked earlier is replaced by None and the exit list
    // is disabled.
    QTest::newRow("FlyOut") << "None"
                            << "FlyOut" << Sides << true << true << false << "None";
    // This type leaves the speed bar as the type before it had it. After Wipe the bar stays
    // enabled, and after None, in the next row, it stays disabled.
    QTest::newRow("Compliment after Wipe")
        << "Wipe"
        << "Compliment-exit-transition" << NoDirection << false << true << true << "Blank";
    QTest::newRow("Compliment after None")
        << "None"
        << "Compliment-exit-transition" << NoDirection << false << false << true << "Blank";
    // Random has a single direction, so the direction list is filled but disabled, while the speed
    // can still be set.
    QTest::newRow("Random") << "None"
                            << "Random" << QStringList{"Random"} << false << true << true
                            << "Blank";
    // Leaving FlyOut enables the exit list again but does not bring back the earlier choice: the
    // exit stays at None, not Blank.
    QTest::newRow("Wipe after FlyOut") << "FlyOut"
                                       << "Wipe" << Sides << true << true << true << "None";
}

// The operator picks "before", the exit "Blank" (when the entrance leaves the
// exit open), then the type.
void tst_TransitionEditor::entranceTypeRules() {
    QFETCH(QString, before);
    QFETCH(QString, type);
    QFETCH(QStringList, directions);
    QFETCH(bool, directionEnabled);
    QFETCH(bool, speedEnabled);
    QFETCH(bool, exitTypeEnabled);
    QFETCH(QString, exitType);
    EditorRig rig;
    TransitionEditor& e = rig.editor;
    // Blank is picked while the exit list is still open. If it came after FlyOut, the rows could
    // not show that FlyOut replaces an exit already chosen.
    e.SelectExitType(int(e.Exit.Types.indexOf("Blank")));
    e.cboType_Click(int(e.Entrance.Types.indexOf(before)));
    e.cboType_Click(int(e.Entrance.Types.indexOf(type)));
    QCOMPARE(e.Entrance.Directions, directions);
    // A new type starts at its first direction, whatever index the previous type had.
    QCOMPARE(e.Entrance.Direction, 0);
    QCOMPARE(e.Entrance.DirectionEnabled, directionEnabled);
    QCOMPARE(e.Entrance.SpeedEnabled, speedEnabled);
    QCOMPARE(e.Exit.TypeEnabled, exitTypeEnabled);
    QCOMPARE(e.Exit.TypeText(), exitType);
    QVERIFY(e.TransitionChanged);
    // What the window now builds opens again as it stands.
    EditorRig again(e.Built().Text());
    QCOMPARE(again.editor.Built(), e.Built());
}

// For the two clearing captions the exit is fixed at None. Picking FlyOut and then another type
// normally opens the exit list again, so this walks that path to show that the lock survives it.
void tst_TransitionEditor::clearingCaptionsKeepTheExitLocked() {
    for (const QString& caption : {QStringLiteral("Select 'Clear words' transition"),
                                   QStringLiteral("Select 'Clear all' transition")}) {
        EditorRig rig("Wipe Down 20 255 Iris Out 12", caption);
        TransitionEditor& e = rig.editor;
        // The stored string has an Iris exit, so the checks that follow prove that the lock
        // replaces a loaded exit and does more than disable the list. It hides the colour as well.
        e.LockExitForClearing();
        QCOMPARE(e.Exit.TypeText(), QString("None"));
        QVERIFY(!e.Exit.TypeEnabled);
        QVERIFY(!e.ColorShown);
        e.cboType_Click(int(e.Entrance.Types.indexOf("FlyOut")));
        e.cboType_Click(int(e.Entrance.Types.indexOf("Spiral")));
        QVERIFY2(!e.Exit.TypeEnabled, qPrintable(caption));
    }
    // Elsewhere the exit list comes back after FlyOut.
    EditorRig rig("Wipe Down 20 255 Iris Out 12", "Select 'Show logo' transition");
    // This rig has another caption and never calls LockExitForClearing, so the same two clicks
    // must end with the exit list enabled.
    rig.editor.cboType_Click(int(rig.editor.Entrance.Types.indexOf("FlyOut")));
    rig.editor.cboType_Click(int(rig.editor.Entrance.Types.indexOf("Spiral")));
    QVERIFY(rig.editor.Exit.TypeEnabled);
}

// Every type and direction of both sides, at the ends of the speed bars.
void tst_TransitionEditor::everyBuiltStringReadsBack() {
    TestHome home;
    clsOptions o;
    // No live output is passed here: building and reading strings works without one.
    TransitionEditor probe(o);
    probe.Load();
    int checked = 0;
    for (int type = 0; type < probe.Entrance.Types.size(); ++type) {
        // Picking a type refills the direction list, and so does picking an exit type below. The
        // inner loops therefore read their sizes only after both picks.
        probe.cboType_Click(type);
        for (int exitType = 0; exitType < probe.Exit.Types.size(); ++exitType) {
            probe.SelectExitType(exitType);
            for (int d = 0; d < probe.Entrance.Directions.size(); ++d) {
                for (int x = 0; x < probe.Exit.Directions.size(); ++x) {
                    probe.ChooseDirection(probe.Entrance, d);
                    probe.ChooseDirection(probe.Exit, x);
                    // The parity of d + x sends the two speeds to opposite ends of the range. With
                    // d = 0 and x = 0 the entrance gets 30 and the exit 10; with d = 1 and x = 0
                    // it is the reverse.
                    probe.ChangeSpeed(probe.Entrance, (d + x) % 2 ? 10 : 30);
                    probe.ChangeSpeed(probe.Exit, (d + x) % 2 ? 30 : 10);
                    // White is the largest 24-bit colour, 16777215 in decimal, so the longest
                    // colour text goes through the string as well.
                    probe.ColorPicked(qint32(0xFFFFFF));
                    const Transition built = probe.Built();
                    // A fresh reader for each string keeps state left by the previous one from
                    // hiding a word that was not read.
                    TransitionEditor reader(o);
                    reader.Load();
                    reader.InitControls(built);
                    QCOMPARE(reader.Built(), built);
                    ++checked;
                }
            }
        }
    }
    // Guards against a test that passes without testing: with an empty type or direction list the
    // loops would run few times or not at all.
    QVERIFY(checked > 1000);
}

// Pairs a damaged string with the string the editor makes of it. Each word is repaired on its own,
// so a bad one does not discard the good ones around it.
void tst_TransitionEditor::malformedStringsOpen_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opensAs");
    // Type names are matched with their case. "blinds" is unknown and becomes None, whose only
    // direction is "---", but the speed of 15 is still taken.
    QTest::newRow("lower case") << "blinds down 15 0 none --- 10"
                                << "None --- 15 0 None --- 10";
    // Missing words get defaults: colour 0, exit None with "---", and speed 25.
    QTest::newRow("three words") << "Iris In 12"
                                 << "Iris In 12 0 None --- 25";
    // Speeds are held to the range 10 to 30, so 99 becomes 30 and 3 becomes 10.
    QTest::newRow("speeds out of range") << "Wipe Left 99 255 Wipe Up 3"
                                         << "Wipe Left 30 255 Wipe Up 10";
    // Iris has no Down and Spiral has no Left, so both fall back to their first direction, Out.
    QTest::newRow("direction of another type") << "Iris Down 20 0 Spiral Left 20"
                                               << "Iris Out 20 0 Spiral Out 20";
    // Blank belongs to the exit and FlyIn to the entrance. On the wrong side each counts as
    // unknown and opens as None.
    QTest::newRow("type of the other side") << "Blank --- 20 0 FlyIn Up 20"
                                            << "None --- 20 0 None --- 20";
    // The second blank makes an empty word and pushes the rest one place on. The empty direction
    // becomes Down, the speed reads "Down" and becomes 10, the colour reads 15, the exit type
    // reads "0" and becomes None, and the exit speed reads "---" and becomes 10.
    QTest::newRow("two blanks") << "Wipe  Down 15 0 None --- 10"
                                << "Wipe Down 10 15 None --- 10";
    QTest::newRow("colour not a number") << "Wipe Down 15 red None --- 10"
                                         << "Wipe Down 15 0 None --- 10";
}

void tst_TransitionEditor::malformedStringsOpen() {
    QFETCH(QString, stored);
    QFETCH(QString, opensAs);
    EditorRig rig(stored);
    const Transition built = rig.editor.Built();
    // Whatever it shows, it is a string the editor opens unchanged.
    EditorRig again(built.Text());
    QCOMPARE(again.editor.Built(), built);
    QCOMPARE(built.Text(), opensAs);
}

// Cancel returns whether the window may close. An untouched editor closes without a question;
// after a change the answer decides.
void tst_TransitionEditor::cancelAsksOnlyAfterChanges() {
    {
        EditorRig rig("Iris Out 15 0 None --- 25");
        QVERIFY(rig.editor.cmdCancel_Click());
        QVERIFY(rig.editor.Cancelled);
        QVERIFY(rig.prompter.Questions().empty());
    }
    // The first rig has its own scope, so its prompter and home are gone before this one sets up
    // its own.
    EditorRig rig("Iris Out 15 0 None --- 25");
    rig.editor.ChangeSpeed(rig.editor.Entrance, 20);
    // The answer has to be scripted before the click, since the question is asked and answered
    // inside cmdCancel_Click.
    rig.prompter.AnswerMsgBox(vbNo);
    QVERIFY(!rig.editor.cmdCancel_Click());
    // Answering No must keep the edit, not just the window.
    QCOMPARE(rig.editor.Entrance.Speed, 20);
    rig.prompter.AnswerMsgBox(vbYes);
    QVERIFY(rig.editor.cmdCancel_Click());
    QVERIFY(rig.editor.Cancelled);
    QCOMPARE(rig.prompter.Titles(), (QStringList{"Confirm cancel", "Confirm cancel"}));
    QCOMPARE(rig.prompter.Questions()[0].text, QString("Are you sure? Exit and discard changes?"));
}

void tst_TransitionEditor::leavingPutsTheCurrentTransitionBack() {
    EditorRig rig("Iris Out 15 0 None --- 25");
    // Puts another transition on the live output, as a preview might, so that Done has something
    // to undo.
    rig.live.UseTransition(Transition("Spiral In 30 0 None --- 25"));
    rig.editor.cmdDone_Click();
    QVERIFY(!rig.editor.Cancelled);
    QCOMPARE(rig.live.TransitionCurrent().Text(), QString("Wipe Up 20 0 None --- 25"));
    // The same editor is used again for Cancel, which must restore the same remembered transition.
    // Nothing was edited, so no answer needs scripting.
    rig.live.UseTransition(Transition("Spiral In 30 0 None --- 25"));
    QVERIFY(rig.editor.cmdCancel_Click());
    QCOMPARE(rig.live.TransitionCurrent().Text(), QString("Wipe Up 20 0 None --- 25"));
}

// Each row lists the samples that three clicks in a row should show. Starting from a song part the
// first is sample B; starting from a cleared projector it is sample A.
void tst_TransitionEditor::previewsAlternateTheSamples_data() {
    QTest::addColumn<bool>("transitionsEnabled");
    QTest::addColumn<bool>("startCleared");
    QTest::addColumn<QStringList>("shown");
    const QString& a = TransitionEditor::SampleA;
    const QString& b = TransitionEditor::SampleB;
    QTest::newRow("song part, transitions on") << true << false << QStringList{b, a, b};
    QTest::newRow("song part, transitions off") << false << false << QStringList{b, a, b};
    // From a cleared projector the logo goes up first, then sample A.
    QTest::newRow("cleared projector") << true << true << QStringList{a, b, a};
}

// Runs real previews and records, through the pacer's pauses, which transition and which setting
// were in force while each one ran. This catches a wrong state during the preview, which checks
// made after the click would miss.
void tst_TransitionEditor::previewsAlternateTheSamples() {
    QFETCH(bool, transitionsEnabled);
    QFETCH(bool, startCleared);
    QFETCH(QStringList, shown);
    TestHome home;
    ProjectorRig rig;
    clsOptions& o = rig.o();
    const Transition current("Iris Out 20 0 None --- 25");
    const QString edited = QStringLiteral("Wipe Down 15 0 Wipe Up 15");
    LiveOutput& live = LiveOutput::Of(rig.p());
    live.UseTransition(current);
    // With transitions switched off the preview must still animate, so the editor has to turn the
    // setting on for the sample and put it back afterwards.
    o.Misc.TransitionsEnabled = transitionsEnabled;
    rig.Show(QStringLiteral("Amazing grace\r\nhow sweet the sound"));
    if (startCleared)
        rig.p().Clear(true);
    TransitionEditor editor(o, &live);
    editor.Load();
    editor.InitControls(Transition(edited));
    editor.Form_Activate();
    for (const QString& sample : shown) {
        // Each pause notes the transition and the setting it ran under.
        QList<QPair<QString, bool>> during;
        // The handler refers to this round's list, so it has to be set again in each round, before
        // the click.
        rig.pacer.onSleep = [&] {
            during.append({live.TransitionCurrent().Text(), o.Misc.TransitionsEnabled});
        };
        // Emptied before each click, so that the count of 1 below belongs to this click alone.
        rig.console.log.clear();
        editor.cmdPreview_Click(rig.p());
        QCOMPARE(rig.p().DisplayText(), sample + QStringLiteral("\r\n"));
        // The console's ">" no longer pages the song's part.
        QCOMPARE(rig.console.log.count(QStringLiteral("SampleShown")), 1);
        QCOMPARE(live.TransitionCurrent().Text(), current.Text());
        QCOMPARE(o.Misc.TransitionsEnabled, transitionsEnabled);
        // The sample went up animated, with the edited transition.
        QVERIFY(during.contains(QPair<QString, bool>(edited, true)));
        // Other pauses may run under the previous transition with either setting. The edited
        // transition, though, must never be in force while transitions are off.
        for (const auto& [text, enabled] : during)
            QVERIFY(text == current.Text() || (text == edited && enabled));
    }
    // The last handler still refers to a list that ended with the loop body, so it is removed
    // before the rig is torn down.
    rig.pacer.onSleep = nullptr;
}

// The .moc include after this line is needed because a class with Q_OBJECT is declared in a .cpp.
QTEST_MAIN(tst_TransitionEditor)
#include "tst_transitioneditor.moc"
