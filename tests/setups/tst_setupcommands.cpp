#include "projector/ProjectorKeys.h"
#include "settings/ProjectorSetupFile.h"
#include "tests/setups/SetupsRig.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using Mode = ProjectorSetups::SetupsMode;
using G = SetupGroup;
using Button = SetupsLiveControls::LiveButton;
using Swatch = ProjectorLookRecord::Swatch;
using Boxes = std::vector<int>;

namespace {

QStringList LinesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines =
        QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Closes the window by its close box ("close"), Done ("done") or Cancel.
void CloseBy(ProjectorSetups& setups, const QString& how) {
    if (how == QLatin1String("close"))
        QVERIFY(setups.CloseRequested());
    else if (how == QLatin1String("done"))
        QVERIFY(setups.cmdDone_Click());
    else
        setups.cmdCancel_Click();
}

void WriteLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

} // namespace

// The setups window's commands: Done, Cancel, "Load defaults" and "Save as
// default" with their questions, the console's controls taken and given
// back, the setup files, and the previews on the projector.
class tst_SetupCommands : public QObject {
    Q_OBJECT

private slots:
    void doneQuestions_data();
    void doneQuestions();
    void doneRefusesBadLinesAndStaysOpen();
    void cancelQuestions_data();
    void cancelQuestions();
    void cancelAfterMonitorChoice_data();
    void cancelAfterMonitorChoice();
    void loadDefaults_data();
    void loadDefaults();
    void consoleControlsGivenBack();
    void saveAsDefaultWritesBothProfiles();
    void saveAsDefaultNoWritesNothing();
    void saveAndOpenRoundTrip();
    void nineteenLinesTakeTheDefaults();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void saveAsThatCannotWriteSaysSo();
    void livePreviewDrawsOnlyOverText_data();
    void livePreviewDrawsOnlyOverText();
    void quickPreviewWithTheSample();
    void authorOffsetSetsTheLabelSize();
    void closingLetsTransitionsAnimate_data();
    void closingLetsTransitionsAnimate();
    void songSetupFileNamesTheCaption();
    void pictureThatIsNoPictureIsDropped();
    void quickPreviewOverASongPage();
    void closingEndsAQuickPreview_data();
    void closingEndsAQuickPreview();
    void quickPreviewEndedByAKey_data();
    void quickPreviewEndedByAKey();
};

void tst_SetupCommands::doneQuestions_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("lookChange");
    QTest::addColumn<bool>("defaultChange");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no change") << 0 << false << false << QStringList{} << QList<int>{} << true;
    QTest::newRow("look change, No")
        << 0 << true << false << QStringList{"Exit without saving?"} << QList<int>{vbNo} << false;
    QTest::newRow("look change, Yes")
        << 0 << true << false << QStringList{"Exit without saving?"} << QList<int>{vbYes} << true;
    QTest::newRow("default change, No")
        << 0 << false << true << QStringList{"Exit without saving special settings?"}
        << QList<int>{vbNo} << false;
    QTest::newRow("both, Yes Yes")
        << 0 << true << true
        << QStringList{"Exit without saving?", "Exit without saving special settings?"}
        << QList<int>{vbYes, vbYes} << true;
    QTest::newRow("setup files, look change, Yes")
        << 1 << true << false << QStringList{"Exit without saving?"} << QList<int>{vbYes} << true;
}

void tst_SetupCommands::doneQuestions() {
    QFETCH(int, mode);
    QFETCH(bool, lookChange);
    QFETCH(bool, defaultChange);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, answers);
    QFETCH(bool, closed);
    SetupsRig t;
    t.Open(mode == 0 ? Mode::DefaultSetup : Mode::SetupFiles);
    const qint32 before = t.o().Look.DefaultForeColor;
    if (lookChange) {
        t.prompter.AnswerColor(QColor(0, 0, 255));
        t.setups.ColorCaptionClicked(Swatch::SongTextFore);
    }
    if (defaultChange)
        t.setups.GroupBoxClicked(G::Vertical, 0);
    for (int answer : answers)
        t.prompter.AnswerMsgBox(answer);
    const int asked = int(t.prompter.Questions().size());
    QCOMPARE(t.setups.CloseRequested(), closed);
    QStringList asks;
    for (size_t i = asked; i < t.prompter.Questions().size(); ++i)
        asks << t.prompter.Questions()[i].title;
    QCOMPARE(asks, titles);
    QCOMPARE(t.view.unloads, closed ? 1 : 0);
    if (closed && lookChange) {
        // The default setup stores the look in the current profile, and the
        // closing reads it back; the setup files mode drops it.
        const qint32 expected = mode == 0 ? 0xFF0000 : before;
        QCOMPARE(t.o().Look.DefaultForeColor, expected);
    }
}

void tst_SetupCommands::doneRefusesBadLinesAndStaysOpen() {
    SetupsRig t;
    t.Open();
    t.setups.txtMinLines_Change(QStringLiteral("3"));
    t.setups.txtMaxLines_Change(QStringLiteral("3"));
    t.prompter.AnswerMsgBox(vbYes); // exit without saving special settings
    t.prompter.AnswerMsgBox(vbOK);  // the lines refused
    QVERIFY(!t.setups.CloseRequested());
    QCOMPARE(t.prompter.Titles().last(), QStringLiteral("Max/min lines discrepancy!"));
    QCOMPARE(t.view.unloads, 0);
    QVERIFY(t.p().SetupsWindowOpen());
}

void tst_SetupCommands::cancelQuestions_data() {
    QTest::addColumn<bool>("lookChange");
    QTest::addColumn<bool>("defaultChange");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no change") << false << false << QStringList{} << QList<int>{} << true;
    QTest::newRow("look change, No")
        << true << false << QStringList{"Discard changes?"} << QList<int>{vbNo} << false;
    QTest::newRow("look change, Yes")
        << true << false << QStringList{"Discard changes?"} << QList<int>{vbYes} << true;
    // The special settings' question alone, also when the look changed.
    QTest::newRow("both, Yes") << true << true << QStringList{"Discard special settings?"}
                               << QList<int>{vbYes} << true;
}

void tst_SetupCommands::cancelQuestions() {
    QFETCH(bool, lookChange);
    QFETCH(bool, defaultChange);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, answers);
    QFETCH(bool, closed);
    SetupsRig t;
    t.rig.Show(QStringLiteral("Line one\r\nLine two"));
    t.Open();
    const ProjectorLook stored = t.o().Look;
    if (lookChange)
        t.setups.GroupBoxClicked(G::Spacing, 4);
    if (defaultChange)
        t.setups.txtMaxLines_Change(QStringLiteral("9"));
    for (int answer : answers)
        t.prompter.AnswerMsgBox(answer);
    t.setups.cmdCancel_Click();
    QCOMPARE(t.prompter.Titles(), titles);
    QCOMPARE(t.view.unloads, closed ? 1 : 0);
    if (closed) {
        // The current profile is back, in the settings and in the window.
        QCOMPARE(t.o().Look.DoubleSpace, stored.DoubleSpace);
        QCOMPARE(t.o().Look.PreferredMaxLines, stored.PreferredMaxLines);
        QCOMPARE(t.r().EditDoubleSpace, stored.DoubleSpace);
    } else {
        QCOMPARE(t.r().EditDoubleSpace, QStringLiteral("True"));
    }
}

void tst_SetupCommands::cancelAfterMonitorChoice_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps the window") << int(vbNo);
    QTest::newRow("Yes goes back") << int(vbYes);
}

void tst_SetupCommands::cancelAfterMonitorChoice() {
    QFETCH(int, answer);
    SetupsRig t;
    t.Open();
    QCOMPARE(t.p().ProjectorMonitorNumber(), 2);
    t.r().MonitorIndex = 0;
    t.setups.cboProjectorMonitor_Click();
    QCOMPARE(t.p().ProjectorMonitorNumber(), 1);
    QCOMPARE(t.o().Look.ProjectorDisplay, 1);
    t.prompter.AnswerMsgBox(answer);
    t.setups.cmdCancel_Click();
    QCOMPARE(t.prompter.Titles(), QStringList{"Discard special settings?"});
    if (answer == vbNo) {
        QCOMPARE(t.view.unloads, 0);
        QCOMPARE(t.p().ProjectorMonitorNumber(), 1);
    } else {
        QCOMPARE(t.view.unloads, 1);
        QCOMPARE(t.p().ProjectorMonitorNumber(), 2);
        QCOMPARE(t.o().Look.ProjectorDisplay, 2);
    }
}

void tst_SetupCommands::loadDefaults_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no change asks nothing") << false << 0 << "Projector setups -Default";
    QTest::newRow("change, No") << true << int(vbNo) << "Projector Setups  -Custom";
    QTest::newRow("change, Yes") << true << int(vbYes) << "Projector setups -Default";
}

void tst_SetupCommands::loadDefaults() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QString, caption);
    SetupsRig t;
    // The default profile: double spacing.
    t.o().Look.DoubleSpace = QStringLiteral("True");
    QVERIFY(t.o().SaveProjector(ProjectorSetupFile::DefaultProfilePath(), false));
    t.o().Look.DoubleSpace = QStringLiteral("False");
    t.Open();
    if (changed)
        t.setups.GroupBoxClicked(G::Spacing, 2);
    if (answer)
        t.prompter.AnswerMsgBox(answer);
    t.setups.cmdLoadDefault_Click();
    QCOMPARE(t.prompter.Questions().size(), size_t(answer ? 1 : 0));
    QCOMPARE(t.view.caption, caption);
    if (answer != vbNo) {
        QCOMPARE(t.r().TickedBoxes(G::Spacing), Boxes{4});
        QCOMPARE(t.r().EditDoubleSpace, QStringLiteral("True"));
        QVERIFY(!t.o().ProjectorChanged);
    } else {
        QCOMPARE(t.r().EditDoubleSpace, QStringLiteral("Half"));
    }
}

void tst_SetupCommands::consoleControlsGivenBack() {
    SetupsRig t;
    t.console.buttons[Button::NextFull] = false;
    t.Open();
    QVERIFY(!t.console.liveControls);
    for (bool enabled : t.console.buttons)
        QVERIFY(!enabled);
    QVERIFY(t.setups.cmdDone_Click());
    QVERIFY(t.console.liveControls);
    QVERIFY(t.console.buttons[Button::Freeze]);
    QVERIFY(t.console.buttons[Button::NextSub]);
    QVERIFY(t.console.buttons[Button::PrevFull]);
    // Disabled at the opening, disabled after.
    QVERIFY(!t.console.buttons[Button::NextFull]);
    QCOMPARE(t.view.fontsClosed, 1);
}

void tst_SetupCommands::saveAsDefaultWritesBothProfiles() {
    SetupsRig t;
    t.Open();
    t.prompter.AnswerColor(QColor(255, 0, 0));
    t.setups.ColorCaptionClicked(Swatch::SongTextFore);
    t.prompter.AnswerMsgBox(vbYes);
    t.setups.cmdSave_Click();
    QCOMPARE(t.prompter.Titles(), QStringList{"Overwrite default settings?"});
    const QStringList defaults = LinesOf(ProjectorSetupFile::DefaultProfilePath());
    const QStringList current = LinesOf(t.home.File(QStringLiteral("Curproj.dat")));
    QCOMPARE(defaults.size(), 50);
    QCOMPARE(current.size(), 51);
    QCOMPARE(current.first(), ProjectorSetupFile::Header());
    // Pure red is 255 (red in the lowest byte), with its leading blank.
    QCOMPARE(defaults[10], QStringLiteral(" 255"));
    QCOMPARE(current[11], QStringLiteral(" 255"));
    // The rest of the two files is the same look.
    QCOMPARE(current.mid(1), defaults);
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Default"));
    QVERIFY(!t.o().ProjectorChanged);
    QVERIFY(!t.o().AdjustedFontSizeToScreenRes);
    QCOMPARE(t.view.unloads, 0);
}

void tst_SetupCommands::saveAsDefaultNoWritesNothing() {
    SetupsRig t;
    t.Open();
    const QStringList before = LinesOf(t.home.File(QStringLiteral("Curproj.dat")));
    QFile::remove(ProjectorSetupFile::DefaultProfilePath());
    t.setups.GroupBoxClicked(G::Spacing, 2);
    t.prompter.AnswerMsgBox(vbNo);
    t.setups.cmdSave_Click();
    QVERIFY(!QFile::exists(ProjectorSetupFile::DefaultProfilePath()));
    QCOMPARE(LinesOf(t.home.File(QStringLiteral("Curproj.dat"))), before);
    QVERIFY(t.o().ProjectorChanged);
}

void tst_SetupCommands::saveAndOpenRoundTrip() {
    SetupsRig t;
    t.Open(Mode::SetupFiles);
    t.setups.GroupBoxClicked(G::Shadow, 4);
    t.setups.GroupBoxClicked(G::Outline, 3);
    t.setups.GroupBoxClicked(G::Spacing, 1);
    t.setups.GroupBoxClicked(G::Horizontal, 2);
    t.setups.GroupBoxClicked(G::Gradient, 5);
    t.setups.chkFrame_Click(true);
    t.setups.chkTransparant_Click(false);
    t.setups.GroupBoxClicked(G::FrameStyle, 2);
    t.prompter.AnswerColor(QColor(1, 2, 3));
    t.setups.ColorCaptionClicked(Swatch::AuthorBack);
    t.setups.SizeOffsetChanged(ProjectorLookRecord::TitleFont, -4);
    t.r().Fonts[ProjectorLookRecord::CopyrightFont] = {QStringLiteral("Courier New"), true, true,
                                                       false};
    t.r().ProjectorFontSize = 33;
    const ProjectorLookRecord saved = t.r();
    const QString file = t.home.File(QStringLiteral("data/Evening.prj"));
    t.prompter.AnswerText(file);
    t.setups.mnuSaveAs_Click();
    QCOMPARE(LinesOf(file).size(), 44);
    QCOMPARE(LinesOf(file)[2], QStringLiteral(" 33"));
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Evening.prj"));
    // Saved twice, the caption still names the file.
    t.prompter.AnswerMsgBox(vbYes);
    t.setups.mnuSave_Click();
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Evening.prj"));

    // Back to the current profile, then the file again.
    t.setups.GroupBoxClicked(G::Shadow, 3);
    t.prompter.AnswerMsgBox(vbYes);
    t.setups.cmdLoadDefault_Click();
    t.prompter.AnswerText(file);
    t.setups.mnuOpen_Click();
    QCOMPARE(t.r().Swatches, saved.Swatches);
    QCOMPARE(t.r().Ticks, saved.Ticks);
    QCOMPARE(t.r().Fonts, saved.Fonts);
    QCOMPARE(t.r().SizeOffsets, saved.SizeOffsets);
    QCOMPARE(t.r().EditShade, QStringLiteral("BothRightMinMed2"));
    QCOMPARE(t.r().ProjectorFontSize, 33);
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Evening.prj"));
    // Opened, the look is in force in the settings too.
    QCOMPARE(t.o().Look.Shade.Word(), QStringLiteral("BothRightMinMed2"));
    QCOMPARE(t.o().Look.AuthorBackColor, 1 + 2 * 256 + 3 * 65536);
}

void tst_SetupCommands::nineteenLinesTakeTheDefaults() {
    SetupsRig t;
    t.Open(Mode::SetupFiles);
    const QString file = t.home.File(QStringLiteral("data/Short.prj"));
    t.prompter.AnswerText(file);
    t.setups.mnuSaveAs_Click();
    WriteLines(file, LinesOf(file).mid(0, 19));
    t.setups.chkFrame_Click(true);
    t.setups.chkTransparant_Click(false);
    t.prompter.AnswerMsgBox(vbYes); // discard changes
    t.prompter.AnswerText(file);
    t.setups.mnuOpen_Click();
    QCOMPARE(t.prompter.Titles(), QStringList{"Discard changes?"});
    const ProjectorLookRecord& r = t.r();
    QVERIFY(!r.Frame);
    QCOMPARE(r.Swatches[Swatch::FrameColor], 13619151);
    QCOMPARE(r.Swatches[Swatch::TitleAuthorFrameColor], 13619151);
    QCOMPARE(r.TickedBoxes(G::Gradient), Boxes{0});
    QVERIFY(r.Transparant);
    QVERIFY(r.TransparantCopyright);
    QCOMPARE(r.TickedBoxes(G::FrameStyle), Boxes{0});
    QCOMPARE(r.SizeOffsets, (std::array<int, 4>{0, 0, 0, 0}));
    QCOMPARE(r.Fonts[ProjectorLookRecord::TitleFont].Name, QStringLiteral("Arial"));
    QCOMPARE(r.EditHorizCentering, QStringLiteral("True"));
    QCOMPARE(r.Swatches[Swatch::OutlineColor], r.Swatches[Swatch::ShadeColor]);
}

void tst_SetupCommands::badFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another header") << QByteArray("Some other file\r\nNone\r\n");
    QTest::newRow("garbage") << QByteArray("\xff\xfe\x00\x01garbage\r\n\r\n\r\n", 12);
    QByteArray eighteen;
    QByteArray tooBig;
    QByteArray huge;
    {
        SetupsRig t;
        t.Open(Mode::SetupFiles);
        const QString file = t.home.File(QStringLiteral("data/Full.prj"));
        t.prompter.AnswerText(file);
        t.setups.mnuSaveAs_Click();
        QStringList lines = LinesOf(file);
        eighteen = lines.mid(0, 18).join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
        lines[7] = QStringLiteral(" 99999999999");
        tooBig = lines.join(QStringLiteral("\r\n")).toUtf8();
        lines[7] = QStringLiteral(" 255");
        lines[2] = QStringLiteral(" 2000000");
        huge = lines.join(QStringLiteral("\r\n")).toUtf8();
    }
    QTest::newRow("18 lines") << eighteen;
    QTest::newRow("colour past 32 bits") << tooBig;
    QTest::newRow("size 2,000,000 reads") << huge;
}

void tst_SetupCommands::badFilesChangeNothing() {
    QFETCH(QByteArray, bytes);
    SetupsRig t;
    t.rig.Show(QStringLiteral("Line one\r\nLine two"));
    t.Open(Mode::SetupFiles);
    const QString file = t.home.File(QStringLiteral("data/Bad.prj"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const ProjectorLookRecord before = t.r();
    const ProjectorLook look = t.o().Look;
    const bool valid = QByteArray(QTest::currentDataTag()).startsWith("size");
    t.prompter.AnswerText(file);
    if (!valid)
        t.prompter.AnswerMsgBox(vbOK);
    t.setups.mnuOpen_Click();
    if (valid) {
        QCOMPARE(t.r().ProjectorFontSize, 2000000);
        return;
    }
    QCOMPARE(t.prompter.Titles(), QStringList{"Invalid setup file!"});
    QCOMPARE(t.prompter.Questions().back().text,
             QStringLiteral("File Bad.prj is not a valid Canticorama projector setup file."));
    QCOMPARE(t.r(), before);
    QCOMPARE(t.o().Look, look);
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Default"));
    // The boxes still work.
    t.setups.GroupBoxClicked(G::Spacing, 2);
    QCOMPARE(t.r().TickedBoxes(G::Spacing), Boxes{2});
    QCOMPARE(t.view.caption, QStringLiteral("Projector Setups  -Custom"));
}

void tst_SetupCommands::saveAsThatCannotWriteSaysSo() {
    SetupsRig t;
    t.Open(Mode::SetupFiles);
    t.setups.GroupBoxClicked(G::Spacing, 2);
    t.prompter.AnswerText(t.home.File(QStringLiteral("no such folder/x.prj")));
    t.prompter.AnswerMsgBox(vbOK);
    t.setups.mnuSaveAs_Click();
    QCOMPARE(t.prompter.Titles().size(), 1);
    QVERIFY(t.o().ProjectorChanged);
    QCOMPARE(t.view.caption, QStringLiteral("Projector Setups  -Custom"));
}

void tst_SetupCommands::livePreviewDrawsOnlyOverText_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("text") << "text";
    QTest::newRow("cleared") << "cleared";
    QTest::newRow("words cleared") << "words";
    QTest::newRow("logo") << "cross";
    QTest::newRow("picture") << "image";
    QTest::newRow("slide") << "slide";
}

void tst_SetupCommands::livePreviewDrawsOnlyOverText() {
    QFETCH(QString, state);
    SetupsRig t;
    t.rig.Show(QStringLiteral("Line one\r\nLine two"));
    t.Open();
    if (state == QLatin1String("cleared"))
        t.p().Clear(true);
    else if (state == QLatin1String("words"))
        t.p().ClearWords();
    else if (state == QLatin1String("cross"))
        t.p().PictureShown(clsProjector::Picture::Cross);
    else if (state == QLatin1String("image"))
        t.p().PictureShown(clsProjector::Picture::Image);
    else if (state == QLatin1String("slide"))
        t.p().PictureShown(clsProjector::Picture::Slide);
    const QImage before = t.rig.scene().Picture().copy();
    t.prompter.AnswerColor(QColor(0, 0, 255));
    t.setups.ColorCaptionClicked(Swatch::SongTextFore);
    const bool drawn = t.rig.scene().Picture() != before;
    QCOMPARE(drawn, state == QLatin1String("text"));
}

void tst_SetupCommands::quickPreviewWithTheSample() {
    SetupsRig t;
    t.rig.console.songInfoShown = true;
    ProjectorKeys keys(t.p(), t.o());
    keys.SetSetupsWindow(&t.setups.ExitPreviewLink());
    t.Open();
    t.setups.cmdViewInPriMon_Click();
    // An open slide show ended once, while the projector was still on its
    // own monitor.
    QCOMPARE(t.slides.Ended(), QList<int>{2});
    QVERIFY(t.p().Previewing());
    QVERIFY(t.p().ClearAfterPreview());
    QCOMPARE(t.p().ProjectorMonitorNumber(), 1);
    // Four lines, the last without a line end of its own.
    QCOMPARE(t.p().DisplayText(), ProjectorSetups::SampleText() + QStringLiteral("\r\n"));
    QCOMPARE(ProjectorSetups::SampleText().count(QStringLiteral("\r\n")), 3);
    QCOMPARE(t.p().Song().SongName, QStringLiteral("Jesus Loves Me"));
    QVERIFY(t.p().Song().Author.startsWith(QLatin1Char(' ')));
    // The console's own flag is back at once.
    QVERIFY(t.rig.console.songInfoShown);
    QVERIFY(!t.setups.NextSubWasEnabled);
    QVERIFY(!t.setups.SettingIndicators);
    keys.ExitPreview();
    QVERIFY(!t.p().Previewing());
    QVERIFY(t.p().Cleared());
    QCOMPARE(t.p().ProjectorMonitorNumber(), 2);
    // Putting the projector back is no change of the look.
    QVERIFY(!t.o().ProjectorChanged);
    QVERIFY(!t.setups.DefaultSettingChanged);
}

void tst_SetupCommands::authorOffsetSetsTheLabelSize() {
    SetupsRig t(640, 480);
    t.rig.Show(QStringLiteral("Line one\r\nLine two"), true);
    t.Open();
    t.setups.SizeOffsetChanged(ProjectorLookRecord::AuthorFont, 3);
    QCOMPARE(t.p().InitialAuthorFontSize(), qint16(12));
    QCOMPARE(t.rig.scene().Author().FontSize(), 15.0);
    // The up-downs stop at their ends.
    t.setups.SizeOffsetChanged(ProjectorLookRecord::AuthorFont, 40);
    QCOMPARE(t.r().SizeOffsets[ProjectorLookRecord::AuthorFont], 15);
    t.setups.SizeOffsetChanged(ProjectorLookRecord::TitleFont, -40);
    QCOMPARE(t.r().SizeOffsets[ProjectorLookRecord::TitleFont], -18);
    QVERIFY(t.o().ProjectorChanged);
    // A line size of 0 or less draws at one point.
    t.setups.SizeOffsetChanged(ProjectorLookRecord::TitleFont, -18);
    QCOMPARE(t.p().InitialTitleFontSize() - 18, 0);
    QCOMPARE(t.rig.scene().Title().FontSize(), 1.0);
}

void tst_SetupCommands::closingLetsTransitionsAnimate_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close";
    QTest::newRow("Done") << "done";
    QTest::newRow("Cancel") << "cancel";
}

void tst_SetupCommands::closingLetsTransitionsAnimate() {
    QFETCH(QString, how);
    SetupsRig t;
    QVERIFY(!t.p().SetupsWindowOpen());
    t.Open();
    QVERIFY(t.p().SetupsWindowOpen());
    CloseBy(t.setups, how);
    QCOMPARE(t.view.unloads, 1);
    QVERIFY(!t.p().SetupsWindowOpen());
}

void tst_SetupCommands::songSetupFileNamesTheCaption() {
    SetupsRig t;
    const QString hymns = t.home.File(QStringLiteral("Hymns.prj"));
    {
        QFile file(hymns);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    t.console.songSelected = true;
    t.console.setupFile = hymns;
    t.console.useDefault = QStringLiteral("No");
    t.Open(Mode::SetupFiles);
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Hymns"));
    QCOMPARE(t.setups.CurrentSetupFile, hymns);
    QVERIFY(t.setups.cmdDone_Click());
    // A song that uses the default setup: "-Default", not the earlier name.
    t.console.useDefault = QStringLiteral("Yes");
    t.Open(Mode::SetupFiles);
    QCOMPARE(t.view.caption, QStringLiteral("Projector setups -Default"));
    QVERIFY(t.setups.CurrentSetupFile.isEmpty());
}

void tst_SetupCommands::pictureThatIsNoPictureIsDropped() {
    SetupsRig t;
    t.Open();
    const QString notAPicture = t.home.File(QStringLiteral("notes.jpg"));
    {
        QFile file(notAPicture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture in here");
    }
    QVERIFY(t.p().LoadPicture(t.home.File(QStringLiteral("background.jpg"))));
    t.r().EditBackgroundImageFileName = notAPicture;
    t.setups.chkUseImage_Click(true);
    t.prompter.AnswerMsgBox(vbOK);
    QVERIFY(t.setups.ApplySettingsToOptions());
    QCOMPARE(t.prompter.Titles(), QStringList{"Image file not loaded!"});
    QVERIFY(t.prompter.Questions().back().text.contains(QStringLiteral("notes.jpg")));
    QCOMPARE(t.o().Look.ProjectorBackgroundImageFileName, QStringLiteral("None"));
    QVERIFY(t.o().Look.UseBackgroundImage);
    QVERIFY(t.rig.scene().Background().Image().isNull());
}

void tst_SetupCommands::quickPreviewOverASongPage() {
    SetupsRig t;
    ProjectorKeys keys(t.p(), t.o());
    keys.SetSetupsWindow(&t.setups.ExitPreviewLink());
    t.rig.Show(QStringLiteral("Amazing grace\r\nHow sweet the sound"));
    t.Open();
    t.setups.cmdViewInPriMon_Click();
    QVERIFY(!t.p().ClearAfterPreview());
    QVERIFY(t.p().DisplayText().startsWith(QStringLiteral("Amazing grace")));
    keys.ExitPreview();
    QVERIFY(!t.p().Cleared());
    QCOMPARE(t.p().ProjectorMonitorNumber(), 2);
}

void tst_SetupCommands::closingEndsAQuickPreview_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("songPage");
    for (const char* how : {"close", "done", "cancel"}) {
        QTest::addRow("%s, sample", how) << how << false;
        QTest::addRow("%s, song page", how) << how << true;
    }
}

// Closing the window while its preview covers the operator's monitor ends
// the preview as a key on it would: the projector window goes back over the
// projector monitor, and the song page stays up.
void tst_SetupCommands::closingEndsAQuickPreview() {
    QFETCH(QString, how);
    QFETCH(bool, songPage);
    SetupsRig t;
    // The console's toggle reads "On": the projector window is wanted.
    t.rig.console.toggleCaption = QStringLiteral("On");
    ProjectorKeys keys(t.p(), t.o());
    keys.SetSetupsWindow(&t.setups.ExitPreviewLink());
    if (songPage)
        t.rig.Show(QStringLiteral("Amazing grace\r\nHow sweet the sound"));
    t.Open();
    t.setups.cmdViewInPriMon_Click();
    QVERIFY(t.p().Previewing());
    QCOMPARE(t.p().Window().geometry(), QRect(0, 0, 1280, 800));
    CloseBy(t.setups, how);
    QCOMPARE(t.view.unloads, 1);
    QVERIFY(!t.p().Previewing());
    QCOMPARE(t.p().ProjectorMonitorNumber(), 2);
    QCOMPARE(t.o().Look.ProjectorDisplay, 2);
    QVERIFY(t.p().Window().isVisible());
    QCOMPARE(t.p().Window().geometry(), QRect(1280, 0, 640, 480));
    QCOMPARE(t.p().Cleared(), !songPage);
    if (songPage)
        QVERIFY(t.p().DisplayText().startsWith(QStringLiteral("Amazing grace")));
    // Ending the preview asked nothing and changed no setting.
    QCOMPARE(t.prompter.Titles(), QStringList());
}

void tst_SetupCommands::quickPreviewEndedByAKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("songPage");
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"keypad 2", Qt::Key_2, Qt::KeypadModifier},
                {"keypad 0", Qt::Key_0, Qt::KeypadModifier},
                {"Ctrl+D", Qt::Key_D, Qt::ControlModifier},
                {"Alt+Q", Qt::Key_Q, Qt::AltModifier},
                {"Space", Qt::Key_Space, {}}};
    for (const auto& k : keys) {
        QTest::addRow("%s, song page", k.name) << int(k.key) << k.modifiers << true;
        QTest::addRow("%s, blank", k.name) << int(k.key) << k.modifiers << false;
    }
}

// A key ends the preview; with the setups window still open, the mini view
// shows what the projector does. Over a song page: the lines once, at the
// projector monitor's scale, not the preview's over them. Over a blank
// projector: nothing of the sample song the preview put up, its title,
// author and copyright lines included.
void tst_SetupCommands::quickPreviewEndedByAKey() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, songPage);
    SetupsRig t;
    ProjectorKeys keys(t.p(), t.o());
    keys.SetSetupsWindow(&t.setups.ExitPreviewLink());
    const QImage before = songPage ? t.OpenOverASongPage() : t.OpenOverABlankProjector();
    t.setups.cmdViewInPriMon_Click();
    QVERIFY(t.p().Previewing());
    keys.KeyDown(key, modifiers);
    QVERIFY(!t.p().Previewing());
    QCOMPARE(t.p().ProjectorMonitorNumber(), 2);
    QCOMPARE(t.p().Cleared(), !songPage);
    QCOMPARE(t.p().MiniView()->Image(), before);
}

QTEST_MAIN(tst_SetupCommands)
#include "tst_setupcommands.moc"
