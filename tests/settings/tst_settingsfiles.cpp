#include "platform/SettingsFileReader.h"
#include "settings/clsOptions.h"
#include "tests/settings/SettingsTestFiles.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A complete Misc.dat as the program writes it from its built-in defaults.
QStringList DefaultMiscLines(const TestHome& home) {
    clsOptions o;
    o.ApplyBuiltInDefaults();
    o.SaveMisc();
    return LinesOf(home.File("Misc.dat"));
}

} // namespace

class SettingsFilesTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesEveryFile();
    void roundTrips_data();
    void roundTrips();
    void generalValues();
    void brokenFilesAreRepairedOnce_data();
    void brokenFilesAreRepairedOnce();
    void overwriteQuestion();
    void failedSaveKeepsOldFile();
    void shortPCIsSilent();
    void miscOptionalLines_data();
    void miscOptionalLines();
    void miscGeneralBooleans_data();
    void miscGeneralBooleans();
    void miscLogoAndComma();
    void backupsFolder();
    void networkBackupsFolder();
    void missingLocalBackupsFolderIsReported();
};

void SettingsFilesTest::firstStartWritesEveryFile() {
    TestHome home;
    ScriptedPrompter prompter;
    QVERIFY(clsOptions::WriteMissingSettingsFiles());
    QCOMPARE(LinesOf(home.File("Genopts.dat")).size(), 13);
    QCOMPARE(LinesOf(home.File("TrakOpts.dat")).size(), 4);
    QCOMPARE(LinesOf(home.File("PC.dat")).size(), 15);
    QCOMPARE(LinesOf(home.File("Misc.dat")).size(), 104);
    QCOMPARE(LinesOf(home.File("Proopts.dat")).size(), 50);

    // The start-up loads then run without a single question.
    clsOptions o;
    o.LoadGeneral();
    o.LoadCCLI();
    QVERIFY(o.LoadProjector());
    o.LoadMisc();
    o.LoadPC();
    QVERIFY(prompter.Questions().empty());
    QCOMPARE(o.Intro(), true);
    QCOMPARE(o.FirstTimeRunning(), true);
    QCOMPARE(o.ProjectorDisplay(), qint16(2));
    QCOMPARE(o.LogoFilename(), home.File("Cross.jpg"));
    QCOMPARE(o.AutoBackupsFolder(), home.File("data/backups/"));
    QCOMPARE(o.DefaultFontName(), QString("Arial"));
    QCOMPARE(o.ProjectorBackgroundImageFileName(), home.File("background.jpg"));
    QCOMPARE(o.AdjustedFontSizeToScreenRes(), true);
    // Every window fits a 1280 x 800 monitor (15 twips a pixel).
    const QList<std::array<int, 4>> windows = {
        {o.AEWidth(), o.AEHEight(), o.AETop(), o.AELeft()},
        {o.RDWidth(), o.RDHEight(), o.RDTop(), o.RDLeft()},
        {o.DMWidth(), o.DMHEight(), o.DMTop(), o.DMLeft()},
        {o.QUWidth(), o.QUHEight(), o.QUTop(), o.QULeft()},
        {o.STWidth(), o.STHEight(), o.STTop(), o.STLeft()},
        {o.ONWidth(), o.ONHEight(), o.ONTop(), o.ONLeft()},
    };
    for (const auto& w : windows) {
        QVERIFY(w[0] > 0 && w[1] > 0 && w[2] >= 0 && w[3] >= 0);
        QVERIFY(w[3] + w[0] <= 1280 * 15);
        QVERIFY(w[2] + w[1] <= 800 * 15);
    }
    // A second call leaves the user's files alone.
    o.SetCCLIMinUsed(7);
    o.SaveCCLI();
    QVERIFY(clsOptions::WriteMissingSettingsFiles());
    QCOMPARE(LinesOf(home.File("TrakOpts.dat")).at(3), QString(" 7"));
}

void SettingsFilesTest::roundTrips_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lines");
    QTest::newRow("Genopts.dat") << "Genopts.dat" << 13;
    QTest::newRow("TrakOpts.dat") << "TrakOpts.dat" << 4;
    QTest::newRow("PC.dat") << "PC.dat" << 15;
    QTest::newRow("Misc.dat") << "Misc.dat" << 104;
}

// Values chosen to be unlike the defaults: negative numbers, commas, system
// colours; the file is written, read into a new object and written again,
// byte for byte the same.
void SettingsFilesTest::roundTrips() {
    QFETCH(QString, file);
    QFETCH(int, lines);
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions a;
    a.ApplyBuiltInDefaults();
    a.SetBackgroundImageFileName("/pictures/a,b.jpg");
    a.SetFormBackgroundColor(qint32(0x8000000F));
    a.SetTextBoxFontSize(-3);
    a.SetCCLIAuditPeriodStart("1 May, 2024");
    a.SetCCLIMinUsed(-12);
    a.SetPCPowerOn("PWR ON,1\\r");
    a.SetPCComPort(4);
    a.SetCCLINumber("12,345");
    a.SetDMLeft(-19200);
    a.SetDMTop(-15);
    a.SetIntegrityWSPath("/data/iws,1/iwsdata.mdb");
    a.SetIntegrityImportAutoPreview(true);
    a.SetProjectorDefaultOveridesSongs(true);
    a.SetIntro(false);
    a.SetAutoBackupsFolder(home.File("data/"));
    a.SetLogoFilename(home.File("graphics/logo, large.jpg"));
    QVERIFY(a.SaveGeneral());
    QVERIFY(a.SaveCCLI());
    QVERIFY(a.SavePC());
    QVERIFY(a.SaveMisc());
    const QByteArray written = ReadAll(home.File(file));
    QCOMPARE(LinesOf(home.File(file)).size(), lines);

    clsOptions b;
    b.LoadGeneral();
    b.LoadCCLI();
    b.LoadMisc();
    b.LoadPC();
    QVERIFY(prompter.Questions().empty());
    QVERIFY(b.SaveGeneral());
    QVERIFY(b.SaveCCLI());
    QVERIFY(b.SavePC());
    QVERIFY(b.SaveMisc());
    QCOMPARE(ReadAll(home.File(file)), written);
    QCOMPARE(b.CCLINumber(), QString("12,345"));
    QCOMPARE(b.DMLeft(), -19200);
    QCOMPARE(b.FormBackgroundColor(), qint32(0x8000000F));
}

void SettingsFilesTest::generalValues() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions o;
    o.ApplyBuiltInDefaults();
    o.SetBackgroundImageFileName("");
    QVERIFY(o.SaveGeneral());
    QCOMPARE(o.BackgroundImageFileName(), QString(" "));
    QStringList lines = LinesOf(home.File("Genopts.dat"));
    QCOMPARE(lines.at(2), QString(" "));
    lines[0] = "  True"; // leading blanks are dropped
    lines[1] = "true";   // only "True" is True
    lines[8] = " 11.5";  // halves go to the even neighbour
    lines[11] = "-1";    // a number is no Boolean here
    WriteLines(home.File("Genopts.dat"), lines);
    clsOptions b;
    b.LoadGeneral();
    QCOMPARE(b.BackgroundImageFileName(), QString());
    QCOMPARE(b.UseWindowsDefaults(), true);
    QCOMPARE(b.UseFormBackgroundImage(), false);
    QCOMPARE(b.TextBoxFontSize(), 12);
    QCOMPARE(b.MouseOnly(), false);
    QVERIFY(prompter.Questions().empty());
}

void SettingsFilesTest::brokenFilesAreRepairedOnce_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("content"); // {"<missing>"} for no file
    QTest::addColumn<int>("lines");
    const QStringList missing{"<missing>"};
    QTest::newRow("Genopts.dat missing") << "Genopts.dat" << missing << 13;
    QTest::newRow("Genopts.dat short")
        << "Genopts.dat" << QStringList{"False", "True", "x.jpg"} << 13;
    QTest::newRow("Genopts.dat size too big")
        << "Genopts.dat"
        << QStringList{"False", "False",        " ",     " 1", " 2",    " 3", "Arial",
                       "False", " 99999999999", "False", " 4", "False", " 5"}
        << 13;
    QTest::newRow("TrakOpts.dat missing") << "TrakOpts.dat" << missing << 4;
    QTest::newRow("TrakOpts.dat short") << "TrakOpts.dat" << QStringList{"True"} << 4;
    QTest::newRow("TrakOpts.dat minimum too big")
        << "TrakOpts.dat" << QStringList{"True", "a", "b", " 40000"} << 4;
    QTest::newRow("PC.dat missing") << "PC.dat" << missing << 15;
    QTest::newRow("Misc.dat missing") << "Misc.dat" << missing << 104;
}

// A missing or damaged file: each missing or bad value takes its default, the
// user hears of it once, and the file is written again complete.
void SettingsFilesTest::brokenFilesAreRepairedOnce() {
    QFETCH(QString, file);
    QFETCH(QStringList, content);
    QFETCH(int, lines);
    TestHome home;
    ScriptedPrompter prompter;
    QVERIFY(clsOptions::WriteMissingSettingsFiles());
    if (content == QStringList{"<missing>"})
        QVERIFY(QFile::remove(home.File(file)));
    else
        WriteLines(home.File(file), content);
    prompter.AnswerMsgBox(vbOK);
    clsOptions o;
    o.LoadGeneral();
    o.LoadCCLI();
    o.LoadMisc();
    o.LoadPC();
    QCOMPARE(prompter.Titles(), QStringList{"Settings file repaired"});
    QVERIFY(prompter.Questions().front().text.contains(file));
    QCOMPARE(LinesOf(home.File(file)).size(), lines);

    clsOptions defaults;
    defaults.ApplyBuiltInDefaults();
    if (file == "Genopts.dat" && content.size() > 1) {
        QCOMPARE(o.UseFormBackgroundImage(), content.size() == 3);
        QCOMPARE(o.TextBoxFontSize(), defaults.TextBoxFontSize());
        QCOMPARE(o.LabelColor(), content.size() == 3 ? defaults.LabelColor() : 5);
    }
    if (file == "TrakOpts.dat" && content.size() > 1) {
        QCOMPARE(o.CCLITrackingEnable(), true);
        QCOMPARE(o.CCLIAuditPeriodStart(), QString("a"));
        QCOMPARE(o.CCLIMinUsed(), defaults.CCLIMinUsed());
    }
    if (file == "PC.dat")
        QCOMPARE(o.PCBaudRate(), QString("9600"));
    if (file == "Misc.dat") {
        QCOMPARE(o.Intro(), true);
        QCOMPARE(o.IncludeVerseNumbers(), true);
    }
}

void SettingsFilesTest::overwriteQuestion() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions o;
    o.ApplyBuiltInDefaults();
    QVERIFY(o.SaveCCLI());
    o.SetPromptFirst(true);
    o.SetCCLIMinUsed(9);
    QVERIFY(o.CCLISaved()); // the minimum is not one of the settings that mark it
    o.SetCCLITrackingEnable(false);
    QVERIFY(!o.CCLISaved());
    prompter.AnswerMsgBox(vbNo);
    QVERIFY(!o.SaveCCLI());
    QVERIFY(!o.CCLISaved());
    QCOMPARE(LinesOf(home.File("TrakOpts.dat")).at(3), QString(" 0"));
    QCOMPARE(prompter.Questions().back().text,
             QString("Are you sure? Overwrite previous settings?"));
    QCOMPARE(prompter.Questions().back().style, int(vbYesNo));
    QCOMPARE(prompter.Questions().back().title, QString("Canticorama!"));
    prompter.AnswerMsgBox(vbYes);
    QVERIFY(o.SaveCCLI());
    QVERIFY(o.CCLISaved());
    QCOMPARE(LinesOf(home.File("TrakOpts.dat")).at(3), QString(" 9"));

    // The general save keeps its blank picture name even when answered No.
    o.SetBackgroundImageFileName("");
    prompter.AnswerMsgBox(vbNo);
    QVERIFY(!o.SaveGeneral());
    QCOMPARE(o.BackgroundImageFileName(), QString(" "));
    // SavePC and SaveMisc never ask.
    QVERIFY(o.SavePC());
    QVERIFY(o.SaveMisc());
    QCOMPARE(prompter.Questions().size(), size_t(3));
}

// A file that cannot be replaced keeps its old content, the saved flag stays
// False and the user is told.
void SettingsFilesTest::failedSaveKeepsOldFile() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions o;
    o.ApplyBuiltInDefaults();
    QVERIFY(o.SaveGeneral());
    const QByteArray old = ReadAll(home.File("Genopts.dat"));
    o.SetTextBoxFontSize(20);
    QVERIFY(!o.GeneralSaved());
    prompter.AnswerMsgBox(vbOK);
    bool saved = true;
    {
        // A file size limit stops the write half way, whoever runs the test.
        const FileSizeLimit limit(8);
        saved = o.SaveGeneral();
    }
    QVERIFY(!saved);
    QVERIFY(!o.GeneralSaved());
    QCOMPARE(prompter.Titles(), QStringList{"Settings not saved!"});
    QCOMPARE(ReadAll(home.File("Genopts.dat")), old);
}

void SettingsFilesTest::shortPCIsSilent() {
    TestHome home;
    ScriptedPrompter prompter;
    WriteLines(home.File("PC.dat"),
               {"on", "off", "blank", "freeze", "vga1", "vga2", "vid1", "vid2", " 3", "19200"});
    clsOptions o;
    o.SetPCDataBits(7);
    o.SetPCUnBlank("keep");
    o.LoadPC();
    QVERIFY(prompter.Questions().empty());
    QCOMPARE(o.PCPowerOn(), QString("on"));
    QCOMPARE(o.PCComPort(), qint16(3));
    QCOMPARE(o.PCBaudRate(), QString("19200"));
    QCOMPARE(o.PCDataBits(), qint16(7));
    QCOMPARE(o.PCUnBlank(), QString("keep"));
    QCOMPARE(LinesOf(home.File("PC.dat")).size(), 10);
}

void SettingsFilesTest::miscOptionalLines_data() {
    QTest::addColumn<int>("keep");
    QTest::newRow("77 lines") << 77;
    QTest::newRow("78 lines") << 78;
}

void SettingsFilesTest::miscOptionalLines() {
    QFETCH(int, keep);
    TestHome home;
    ScriptedPrompter prompter;
    QStringList lines = DefaultMiscLines(home);
    // Make the optional lines unlike their defaults, then cut the file.
    for (int i = 77; i < lines.size(); ++i) {
        if (lines[i] == "True")
            lines[i] = "False";
        else if (lines[i] == "False")
            lines[i] = "True";
        else
            lines[i] = "written";
    }
    WriteLines(home.File("Misc.dat"), lines.mid(0, keep));
    clsOptions o;
    o.LoadMisc();
    QVERIFY(prompter.Questions().empty());
    QCOMPARE(o.AutoDeleteSpaces(), keep == 78 ? false : true);
    const bool third = keep == 78;
    QCOMPARE(o.IncludeVerseNumbers(), third);
    QCOMPARE(o.NewLineEachVerse(), third);
    QCOMPARE(o.VideoShowStillFrameWhenPaused(), third);
    QCOMPARE(o.AutoPrevSetup(), false);
    QCOMPARE(o.VideoPreviewMode(), false);
    QCOMPARE(o.DefaultImportCategory(), QString());
    QCOMPARE(o.AudioDirectory(), QString());
    QCOMPARE(o.CCLIImportFolder(), QString());
    QCOMPARE(o.AutoDeleteCCLI(), false);
    QCOMPARE(o.DeleteConfirmation(), true);
    QCOMPARE(o.MacrosLoopContinuously(), true);
    QCOMPARE(o.TransitionBibleVerse(), QString("ScrollHoriz Out 15 0 ScrollHoriz In 15"));
    QCOMPARE(o.PPTLaunchMode(), QString("Open"));
    QCOMPARE(o.ShowMoreThanThreeMessage(), true);
    // The backup folder check still ran, and the next save is complete.
    QVERIFY(QFileInfo::exists(home.File("data/backups/Canticorama backups.dat")));
    QVERIFY(o.SaveMisc());
    QCOMPARE(LinesOf(home.File("Misc.dat")).size(), 104);
}

void SettingsFilesTest::miscGeneralBooleans_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("plain");   // line 14
    QTest::addColumn<bool>("general"); // lines 13 and 19
    QTest::newRow("True") << "True" << true << true;
    QTest::newRow("true") << "true" << false << true;
    QTest::newRow("-1") << "-1" << false << true;
    QTest::newRow("0") << "0" << false << false;
    QTest::newRow("FALSE") << "FALSE" << false << false;
}

void SettingsFilesTest::miscGeneralBooleans() {
    QFETCH(QString, value);
    QFETCH(bool, plain);
    QFETCH(bool, general);
    TestHome home;
    ScriptedPrompter prompter;
    QStringList lines = DefaultMiscLines(home);
    lines[12] = value;
    lines[13] = value;
    lines[18] = value;
    WriteLines(home.File("Misc.dat"), lines);
    clsOptions o;
    o.LoadMisc();
    QVERIFY(prompter.Questions().empty());
    QCOMPARE(o.PrinterFontItalic(), general);
    QCOMPARE(o.Intro(), general);
    QCOMPARE(o.PrinterFontBold(), plain);
}

void SettingsFilesTest::miscLogoAndComma() {
    TestHome home;
    ScriptedPrompter prompter;
    QStringList lines = DefaultMiscLines(home);
    lines[69] = "default"; // only "Default" stands for the shipped logo
    lines[51] = "12,345";  // a licence number with a comma
    lines[12] = "maybe";   // no Boolean: the default, and a repair
    lines[23] = " 70000";  // a window state beyond an Integer
    lines[102] = "/data/iwsdata.mdb";
    WriteLines(home.File("Misc.dat"), lines);
    prompter.AnswerMsgBox(vbOK);
    clsOptions o;
    o.LoadMisc();
    QCOMPARE(prompter.Titles(), QStringList{"Settings file repaired"});
    QCOMPARE(o.LogoFilename(), QString("default"));
    QCOMPARE(o.CCLINumber(), QString("12,345"));
    QCOMPARE(o.PrinterFontItalic(), false);
    QCOMPARE(o.AEWindowState(), qint16(0));
    QCOMPARE(o.ToolTips(), true); // later lines were not shifted
    QCOMPARE(o.IntegrityWSPath(), QString("/data/iwsdata.mdb"));
    const QStringList rewritten = LinesOf(home.File("Misc.dat"));
    QCOMPARE(rewritten.size(), 104);
    QCOMPARE(rewritten.at(23), QString(" 0"));
}

void SettingsFilesTest::backupsFolder() {
    TestHome home;
    ScriptedPrompter prompter;
    QStringList lines = DefaultMiscLines(home);
    QCOMPARE(lines.at(60), QString("Default"));
    QVERIFY(!QFileInfo::exists(home.File("data/backups")));
    clsOptions o;
    o.LoadMisc();
    QCOMPARE(o.AutoBackupsFolder(), home.File("data/backups/"));
    QCOMPARE(LinesOf(home.File("data/backups/Canticorama backups.dat")), QStringList{"0"});

    // A folder of the user's own that exists gains a list file; an existing
    // list file is left alone.
    const QString own = home.File("mine/");
    QVERIFY(QDir().mkpath(own));
    lines[60] = own;
    WriteLines(home.File("Misc.dat"), lines);
    o.LoadMisc();
    QCOMPARE(o.AutoBackupsFolder(), own);
    QCOMPARE(LinesOf(own + "Canticorama backups.dat"), QStringList{"0"});
    WriteLines(own + "Canticorama backups.dat", {" 2", "a", "b"});
    o.LoadMisc();
    QCOMPARE(LinesOf(own + "Canticorama backups.dat").size(), 3);

    // An empty value is nothing chosen: the default folder, without a word.
    lines[60] = "";
    WriteLines(home.File("Misc.dat"), lines);
    o.LoadMisc();
    QCOMPARE(o.AutoBackupsFolder(), home.File("data/backups/"));
    QVERIFY(prompter.Questions().empty());
}

void SettingsFilesTest::networkBackupsFolder() {
    for (const int answer : {vbYes, vbNo}) {
        TestHome home;
        ScriptedPrompter prompter;
        QStringList lines = DefaultMiscLines(home);
        for (const QString& folder : {QString("\\\\server\\share\\backups\\"),
                                      QString("/media/nobody-here/usb/backups/")}) {
            lines[60] = folder;
            WriteLines(home.File("Misc.dat"), lines);
            prompter.AnswerMsgBox(answer);
            clsOptions o;
            o.LoadMisc();
            QCOMPARE(prompter.Titles().last(), QString("Network folder not available"));
            QCOMPARE(prompter.Questions().back().style, int(vbYesNo));
            QCOMPARE(o.AutobackupsDisabledThisSession(), answer == vbYes);
            QCOMPARE(o.AutoBackupsFolder(), folder);
            QVERIFY(!QFileInfo::exists(home.File("data/backups")));
            QVERIFY(o.SaveMisc());
            QCOMPARE(LinesOf(home.File("Misc.dat")).at(60), folder);
        }
    }
}

// A local folder the user chose that has gone is not swapped for the default
// behind the user's back.
void SettingsFilesTest::missingLocalBackupsFolderIsReported() {
    TestHome home;
    ScriptedPrompter prompter;
    QStringList lines = DefaultMiscLines(home);
    lines[60] = home.File("gone/");
    WriteLines(home.File("Misc.dat"), lines);
    prompter.AnswerMsgBox(vbOK);
    clsOptions o;
    o.LoadMisc();
    QCOMPARE(prompter.Titles(), QStringList{"Auto backups folder not found"});
    QVERIFY(prompter.Questions().front().text.contains(home.File("gone/")));
    QCOMPARE(o.AutoBackupsFolder(), home.File("data/backups/"));
    QCOMPARE(o.AutobackupsDisabledThisSession(), false);
    QVERIFY(QFileInfo::exists(home.File("data/backups/Canticorama backups.dat")));
}

QTEST_MAIN(SettingsFilesTest)
#include "tst_settingsfiles.moc"
