// The verse window's display options panel, driven through its steps with a
// recording view and a console that answers the colour dialog.
#include "core/VersePanelConsole.h"
#include "platform/TextFileWriter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "verses/VerseOptionsFile.h"
#include "verses/VerseOptionsPanel.h"
#include "verses/clsBVerse.h"

#include <QFile>
#include <QTest>

namespace {

using ColorRow = VersePanelView::ColorRow;

class RecordingView : public VersePanelView {
public:
    int Fills = 0;
    bool PanelShown = false;
    std::optional<bool> UseBackground;
    QString Gradient;
    std::optional<qint32> TextColor;
    QString BackgroundName;
    // The controller's fill flag as the view saw it while filling.
    std::function<void()> DuringFill;

    void FillControls() override {
        ++Fills;
        if (DuringFill)
            DuringFill();
    }
    void ShowPanel(bool shown) override { PanelShown = shown; }
    void ShowUseBackground(bool ticked) override { UseBackground = ticked; }
    void ShowGradient(const QString& word) override { Gradient = word; }
    void ShowColor(ColorRow row, qint32 color) override {
        if (row == ColorRow::Text)
            TextColor = color;
    }
    void ShowBackgroundName(const QString& name) override { BackgroundName = name; }
    void ShowFont() override {}
    QWidget* DialogOwner() override { return nullptr; }
};

class FakeConsole : public VersePanelConsole {
public:
    qint32 Answer = -1;
    QStringList Titles;
    QStringList Recorded;
    int Transitions = 0;
    qint32 DoColor(const QString& title, qint32) override {
        Titles << title;
        return Answer;
    }
    void MacroRecord(const QString& event, const QString& fileName) override {
        Recorded << event + QLatin1Char(' ') + fileName;
    }
    void mnuBibleTransition_Click() override { ++Transitions; }
};

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

VerseOptions OptionsIn(const QString& path) {
    VerseOptions o;
    VerseOptionsFile::Parse(Bytes(path), &o);
    return o;
}

// A panel over a document holding the seeded "Bverse.dat".
struct Rig {
    TestHome home;
    ScriptedPrompter prompter;
    FakeConsole console;
    RecordingView view;
    clsBVerse verse;
    VerseOptionsPanel panel{view, verse, console};
    Rig() { verse.LoadOptions(); }
};

constexpr qint32 NewColor = 0x123456;

} // namespace

class TestVerseOptionsPanel : public QObject {
    Q_OBJECT

private slots:
    // Open the panel, maybe change the text colour, press a button, answer
    // its question: what is asked, whether the panel still shows, the colour
    // in force and what "Bverse.dat" then holds.
    void ButtonScenarios_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer"); // 0: nothing asked
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("stillShown");
        QTest::addColumn<bool>("newColorInForce");
        QTest::addColumn<bool>("defaultsWritten");
        QTest::addColumn<bool>("changedAfter");

        QTest::newRow("cancel unchanged")
            << false << "Cancel" << 0 << "" << false << false << false << false;
        QTest::newRow("cancel yes") << true << "Cancel" << int(vbYes) << "Discard changes?" << false
                                    << false << false << true;
        QTest::newRow("cancel no")
            << true << "Cancel" << int(vbNo) << "Discard changes?" << true << true << false << true;
        QTest::newRow("done no") << true << "Done" << int(vbNo) << "Save first?" << false << true
                                 << false << true;
        QTest::newRow("done yes") << true << "Done" << int(vbYes) << "Save first?" << false << true
                                  << true << true;
        QTest::newRow("done cancel")
            << true << "Done" << int(vbCancel) << "Save first?" << true << true << false << true;
        QTest::newRow("save unchanged")
            << false << "Save" << 0 << "" << true << false << true << false;
        QTest::newRow("save yes") << true << "Save" << int(vbYes) << "Overwrite?" << true << true
                                  << true << false;
        QTest::newRow("save no") << true << "Save" << int(vbNo) << "Overwrite?" << true << true
                                 << false << true;
        QTest::newRow("defaults unchanged")
            << false << "Defaults" << 0 << "" << true << false << false << false;
        QTest::newRow("defaults yes") << true << "Defaults" << int(vbYes) << "Discard changes?"
                                      << true << false << false << false;
        QTest::newRow("defaults no") << true << "Defaults" << int(vbNo) << "Discard changes?"
                                     << true << true << false << true;
    }
    void ButtonScenarios() {
        QFETCH(bool, change);
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(bool, stillShown);
        QFETCH(bool, newColorInForce);
        QFETCH(bool, defaultsWritten);
        QFETCH(bool, changedAfter);

        Rig rig;
        const QString defaults = clsBVerse::DefaultOptionsFilename();
        const qint32 oldColor = rig.verse.Options.TextColor;
        QVERIFY(oldColor != NewColor);
        // "Bverse.dat" is given a frame colour of its own: one written from
        // the panel carries the document's instead.
        constexpr qint32 Marker = 0x0a0b0c;
        QVERIFY(rig.verse.Options.FrameColor != Marker);
        VerseOptions marked = rig.verse.Options;
        marked.FrameColor = Marker;
        QVERIFY(
            TextFileWriter::WriteAtomically(defaults, VerseOptionsFile::Compose(marked).Bytes()));

        rig.panel.cmdOptions_Click();
        QVERIFY(rig.view.PanelShown);
        QVERIFY(!rig.panel.OptionsChanged);
        QCOMPARE(OptionsIn(VerseOptionsPanel::SnapshotFilename()).TextColor, oldColor);

        if (change) {
            rig.console.Answer = NewColor;
            rig.panel.lblColor_Click(ColorRow::Text);
            QCOMPARE(rig.console.Titles, QStringList{"Select Bible verse text color"});
            QCOMPARE(rig.view.TextColor, std::optional<qint32>(NewColor));
            QVERIFY(rig.panel.OptionsChanged);
        } else {
            // Without a change Cancel reloads nothing: a snapshot changed
            // behind the panel's back must not come in.
            VerseOptions other = rig.verse.Options;
            other.TextColor = NewColor;
            QVERIFY(TextFileWriter::WriteAtomically(VerseOptionsPanel::SnapshotFilename(),
                                                    VerseOptionsFile::Compose(other).Bytes()));
        }
        if (answer)
            rig.prompter.AnswerMsgBox(answer);
        if (button == "Cancel")
            rig.panel.cmdDOCancel_Click();
        else if (button == "Done")
            rig.panel.cmdDODone_Click();
        else if (button == "Save")
            rig.panel.cmdDOSave_Click();
        else
            rig.panel.cmdLoadDefaults_Click();

        QCOMPARE(rig.prompter.Titles(), title.isEmpty() ? QStringList() : QStringList{title});
        QCOMPARE(rig.view.PanelShown, stillShown);
        QCOMPARE(rig.panel.Shown, stillShown);
        QCOMPARE(rig.verse.Options.TextColor, newColorInForce ? NewColor : oldColor);
        const VerseOptions onDisk = OptionsIn(defaults);
        QCOMPARE(onDisk.FrameColor != Marker, defaultsWritten);
        if (defaultsWritten)
            QCOMPARE(onDisk.TextColor, rig.verse.Options.TextColor);
        QCOMPARE(rig.panel.OptionsChanged, changedAfter);
        QCOMPARE(rig.verse.OptionsFilename, defaults);
    }

    // A background picture and a gradient exclude each other, whichever is
    // chosen last.
    void BackgroundAndGradient() {
        Rig rig;
        rig.verse.Options.UseBackgroundImage = false;
        rig.verse.Options.GradientType = QStringLiteral("Ver");
        rig.panel.cmdOptions_Click();

        rig.panel.chkUseBackground_Click(true);
        QVERIFY(rig.verse.Options.UseBackgroundImage);
        QCOMPARE(rig.verse.Options.GradientType, QStringLiteral("None"));
        QCOMPARE(rig.view.Gradient, QStringLiteral("None"));
        QCOMPARE(rig.view.UseBackground, std::optional<bool>(true));

        rig.panel.optGradient_Click(QStringLiteral("Hor"));
        QCOMPARE(rig.verse.Options.GradientType, QStringLiteral("Hor"));
        QVERIFY(!rig.verse.Options.UseBackgroundImage);
        QCOMPARE(rig.view.UseBackground, std::optional<bool>(false));
        QVERIFY(rig.panel.OptionsChanged);
    }

    // While the controls are filled, their handlers change nothing; the
    // fill splits the shading into its two words.
    void FillingChangesNothing() {
        Rig rig;
        rig.verse.Options.Shading = QStringLiteral("BothLeftMedMax");
        const VerseOptions before = rig.verse.Options;
        rig.view.DuringFill = [&] {
            QVERIFY(rig.panel.FillingOptions);
            rig.panel.optGradient_Click(QStringLiteral("Hor"));
            rig.panel.chkUseFrame_Click(!before.UseFrame);
            rig.panel.txtLines_Change(QStringLiteral("42"));
            rig.panel.optShade_Click(QStringLiteral("RightMax"));
        };
        rig.panel.cmdOptions_Click();
        QVERIFY(!rig.panel.FillingOptions);
        QCOMPARE(rig.view.Fills, 1);
        QCOMPARE(rig.verse.Options, before);
        QCOMPARE(rig.panel.ShadeWord, QStringLiteral("LeftMed"));
        QCOMPARE(rig.panel.OutlineWord, QStringLiteral("Max"));
        QVERIFY(!rig.panel.OptionsChanged);

        rig.view.DuringFill = nullptr;
        rig.panel.optOutline_Click(QStringLiteral("None"));
        QCOMPARE(rig.verse.Options.Shading, QStringLiteral("LeftMed"));
        rig.panel.optShade_Click(QStringLiteral("None"));
        QCOMPARE(rig.verse.Options.Shading, QStringLiteral("None"));
        QVERIFY(rig.panel.OptionsChanged);
    }

    // A cancelled colour dialog changes nothing.
    void ColorCancelled() {
        Rig rig;
        rig.panel.cmdOptions_Click();
        const VerseOptions before = rig.verse.Options;
        rig.console.Answer = -1;
        rig.panel.lblColor_Click(ColorRow::Frame);
        QCOMPARE(rig.console.Titles, QStringList{"Select Bible verse frame color"});
        QCOMPARE(rig.verse.Options, before);
        QVERIFY(!rig.panel.OptionsChanged);
    }

    // Named settings files: a save over an existing file asks first; a load
    // records the macro event, takes the file in and counts as a change; a
    // cancelled dialog records nothing.
    void SettingsFiles() {
        Rig rig;
        rig.panel.cmdOptions_Click();
        const QString path = rig.home.File(QStringLiteral("data/Bible/Warm.bvd"));
        rig.console.Answer = NewColor;
        rig.panel.lblColor_Click(ColorRow::Text);

        rig.prompter.AnswerText(path);
        rig.panel.mnuSaveOptions_Click();
        QCOMPARE(OptionsIn(path).TextColor, NewColor);
        QVERIFY(!rig.panel.OptionsChanged);
        QCOMPARE(rig.verse.OptionsFilename, clsBVerse::DefaultOptionsFilename());

        rig.console.Answer = 0x654321;
        rig.panel.lblColor_Click(ColorRow::Text);
        rig.prompter.AnswerText(path);
        rig.prompter.AnswerMsgBox(vbNo);
        rig.panel.mnuSaveOptions_Click();
        QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Confirm overwrite"));
        QCOMPARE(OptionsIn(path).TextColor, NewColor);

        rig.prompter.AnswerMsgBox(vbYes);
        rig.prompter.AnswerCancel();
        rig.panel.mnuLoadOptions_Click();
        QVERIFY(rig.console.Recorded.isEmpty());
        QCOMPARE(rig.verse.Options.TextColor, 0x654321);

        rig.prompter.AnswerMsgBox(vbYes);
        rig.prompter.AnswerText(path);
        const int fills = rig.view.Fills;
        rig.panel.mnuLoadOptions_Click();
        QCOMPARE(rig.console.Recorded, QStringList{"Bible verse display settings " + path});
        QCOMPARE(rig.verse.Options.TextColor, NewColor);
        QCOMPARE(rig.view.Fills, fills + 1);
        QVERIFY(rig.panel.OptionsChanged);
        QCOMPARE(rig.verse.OptionsFilename, clsBVerse::DefaultOptionsFilename());
    }

    // The transition belongs to the console's settings, not to the options.
    void TransitionIsNoOption() {
        Rig rig;
        rig.panel.cmdOptions_Click();
        rig.panel.cmdTransition_Click();
        QCOMPARE(rig.console.Transitions, 1);
        QVERIFY(!rig.panel.OptionsChanged);
    }

    void LinesPerPage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("plain") << "12" << 12;
        QTest::newRow("leading blanks") << "  7" << 7;
        QTest::newRow("stops at a letter") << "4x" << 4;
        QTest::newRow("half down to even") << "2.5" << 2;
        QTest::newRow("half up to even") << "3.5" << 4;
        QTest::newRow("no number") << "x9" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void LinesPerPage() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        Rig rig;
        rig.panel.cmdOptions_Click();
        rig.panel.txtLines_Change(text);
        QCOMPARE(int(rig.verse.Options.LinesPerPage), lines);
        QVERIFY(rig.panel.OptionsChanged);
    }
};

QTEST_MAIN(TestVerseOptionsPanel)
#include "tst_verseoptionspanel.moc"
