#include "platform/SettingsFileReader.h"
#include "settings/CommPortText.h"
#include "settings/clsOptions.h"
#include "tests/settings/SettingsTestFiles.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

namespace {

// A complete Misc.dat as the program writes it from its built-in defaults.
QStringList DefaultMiscLines(const TestHome& home) {
    clsOptions o;
    o.ApplyBuiltInDefaults();
    o.SaveMisc();
    return LinesOf(home.File("Misc.dat"));
}

// The index of the one line of lines that reads value.
int LineHolding(const QStringList& lines, const QString& value) {
    return lines.count(value) == 1 ? int(lines.indexOf(value)) : -1;
}

// Reads the settings files as start-up does.
void LoadEveryFile(clsOptions& o) {
    o.LoadGeneral();
    o.LoadCCLI();
    o.LoadMisc();
    o.LoadPC();
}

} // namespace

class SettingsFilesTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesEveryFile();
    void firstStartNamesTheSampleSongFile();
    void roundTrips_data();
    void roundTrips();
    void generalValues();
    void brokenFilesAreRepairedOnce_data();
    void brokenFilesAreRepairedOnce();
    void damagedLineIsRepaired_data();
    void damagedLineIsRepaired();
    void fileThatIsAFolderIsToldOnce_data();
    void fileThatIsAFolderIsToldOnce();
    void currentSetupRepairedAsTheOthers_data();
    void currentSetupRepairedAsTheOthers();
    void overwriteQuestion();
    void failedSaveKeepsOldFile();
    void failedSaveToldOnce();
    void shortPCIsSilent();
    void portLineKeepsItsText_data();
    void portLineKeepsItsText();
    void miscOptionalLines_data();
    void miscOptionalLines();
    void miscGeneralBooleans_data();
    void miscGeneralBooleans();
    void miscLogoAndComma();
    void backupsFolder();
    void networkBackupsFolder();
    void missingLocalBackupsFolderIsReported();
    void anotherCopysChangesKept_data();
    void anotherCopysChangesKept();
};

void SettingsFilesTest::firstStartWritesEveryFile() {
    TestHome home;
    ScriptedPrompter prompter;
    QVERIFY(clsOptions::WriteMissingSettingsFiles());
    QCOMPARE(LinesOf(home.File("Genopts.dat")).size(), 13);
    // No picture is the single blank a save of the visual preferences writes.
    QCOMPARE(LinesOf(home.File("Genopts.dat")).at(2), QString(" "));
    QCOMPARE(LinesOf(home.File("TrakOpts.dat")).size(), 4);
    QCOMPARE(LinesOf(home.File("PC.dat")).size(), 15);
    QCOMPARE(LinesOf(home.File("Misc.dat")).size(), 104);
    QCOMPARE(LinesOf(home.File("Proopts.dat")).size(), 50);

    // The start-up loads then run without a single question.
    clsOptions o;
    o.LoadGeneral();
    o.LoadCCLI();
    QCOMPARE(o.LoadProjector(home.File("Proopts.dat"), false), ProjectorSetupLoad::Loaded);
    o.LoadMisc();
    o.LoadPC();
    QVERIFY(prompter.Questions().empty());
    QCOMPARE(o.Misc.Intro, true);
    QCOMPARE(o.Misc.FirstTimeRunning, true);
    QCOMPARE(o.Look.ProjectorDisplay, qint16(2));
    QCOMPARE(o.Misc.LogoFilename, home.File("Cross.jpg"));
    QCOMPARE(o.Misc.AutoBackupsFolder, home.File("data/backups/"));
    QCOMPARE(o.Look.DefaultFontName, QString("Arial"));
    QCOMPARE(o.Look.ProjectorBackgroundImageFileName, home.File("background.jpg"));
    QCOMPARE(o.AdjustedFontSizeToScreenRes, true);
    // Every window fits a 1280 x 800 monitor (15 twips a pixel).
    const QList<std::array<int, 4>> windows = {
        {o.Misc.AEWidth, o.Misc.AEHEight, o.Misc.AETop, o.Misc.AELeft},
        {o.Misc.RDWidth, o.Misc.RDHEight, o.Misc.RDTop, o.Misc.RDLeft},
        {o.Misc.DMWidth, o.Misc.DMHEight, o.Misc.DMTop, o.Misc.DMLeft},
        {o.Misc.QUWidth, o.Misc.QUHEight, o.Misc.QUTop, o.Misc.QULeft},
        {o.Misc.STWidth, o.Misc.STHEight, o.Misc.STTop, o.Misc.STLeft},
        {o.Misc.ONWidth, o.Misc.ONHEight, o.Misc.ONTop, o.Misc.ONLeft},
    };
    for (const auto& w : windows) {
        QVERIFY(w[0] > 0 && w[1] > 0 && w[2] >= 0 && w[3] >= 0);
        QVERIFY(w[3] + w[0] <= 1280 * 15);
        QVERIFY(w[2] + w[1] <= 800 * 15);
    }
    // A second call leaves the user's files alone.
    o.Tracking.CCLIMinUsed = 7;
    o.SaveCCLI(false);
    QVERIFY(clsOptions::WriteMissingSettingsFiles());
    QCOMPARE(LinesOf(home.File("TrakOpts.dat")).at(3), QString(" 7"));
}

// A fresh program folder names the sample songs as the default song file;
// a default the user cleared stays cleared at the next start.
void SettingsFilesTest::firstStartNamesTheSampleSongFile() {
    TestHome home;
    ScriptedPrompter prompter;
    const QString sample = home.File("data/Songs.mdb");
    QVERIFY(QFileInfo::exists(sample));
    QVERIFY(clsOptions::WriteMissingSettingsFiles(sample));
    clsOptions o;
    o.LoadMisc();
    QCOMPARE(o.Misc.DefaultSongFile, sample);
    o.Misc.DefaultSongFile.clear();
    o.SaveMisc();
    QVERIFY(clsOptions::WriteMissingSettingsFiles(sample));
    clsOptions again;
    again.LoadMisc();
    QCOMPARE(again.Misc.DefaultSongFile, QString());
    // A sample that is not there is not named.
    QVERIFY(QFile::remove(home.File("Misc.dat")));
    QVERIFY(clsOptions::WriteMissingSettingsFiles(home.File("data/Gone.mdb")));
    clsOptions gone;
    gone.LoadMisc();
    QCOMPARE(gone.Misc.DefaultSongFile, QString());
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
    a.General.BackgroundImageFileName = "/pictures/a,b.jpg";
    a.Set(&GeneralSettings::FormBackgroundColor, qint32(0x8000000F));
    a.Set(&GeneralSettings::TextBoxFontSize, -3);
    a.Set(&TrackingSettings::CCLIAuditPeriodStart, "1 May, 2024");
    a.Tracking.CCLIMinUsed = -12;
    a.Serial.PCPowerOn = "PWR ON,1\\r";
    a.Serial.PCComPort = "4";
    a.Set(&MiscSettings::CCLINumber, "12,345");
    a.Misc.DMLeft = -19200;
    a.Misc.DMTop = -15;
    a.Misc.IntegrityWSPath = "/data/iws,1/iwsdata.mdb";
    a.Misc.IntegrityImportAutoPreview = true;
    a.Set(&MiscSettings::ProjectorDefaultOveridesSongs, true);
    a.Misc.Intro = false;
    a.Misc.AutoBackupsFolder = home.File("data/");
    a.Misc.LogoFilename = home.File("graphics/logo, large.jpg");
    QVERIFY(a.SaveGeneral(false));
    QVERIFY(a.SaveCCLI(false));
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
    QVERIFY(b.SaveGeneral(false));
    QVERIFY(b.SaveCCLI(false));
    QVERIFY(b.SavePC());
    QVERIFY(b.SaveMisc());
    QCOMPARE(ReadAll(home.File(file)), written);
    QCOMPARE(b.Misc.CCLINumber, QString("12,345"));
    QCOMPARE(b.Misc.DMLeft, -19200);
    QCOMPARE(b.General.FormBackgroundColor, qint32(0x8000000F));
}

void SettingsFilesTest::generalValues() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions o;
    o.ApplyBuiltInDefaults();
    o.General.BackgroundImageFileName = "";
    QVERIFY(o.SaveGeneral(false));
    QCOMPARE(o.General.BackgroundImageFileName, QString(" "));
    QStringList lines = LinesOf(home.File("Genopts.dat"));
    QCOMPARE(lines.at(2), QString(" "));
    lines[0] = "  True"; // leading blanks are dropped
    lines[1] = "true";   // only "True" is True
    lines[8] = " 11.5";  // halves go to the even neighbour
    lines[11] = "-1";    // a number is no Boolean here
    WriteLines(home.File("Genopts.dat"), lines);
    clsOptions b;
    b.LoadGeneral();
    QCOMPARE(b.General.BackgroundImageFileName, QString());
    QCOMPARE(b.General.UseWindowsDefaults, true);
    QCOMPARE(b.General.UseFormBackgroundImage, false);
    QCOMPARE(b.General.TextBoxFontSize, 12);
    QCOMPARE(b.General.MouseOnly, false);
    QVERIFY(prompter.Questions().empty());
}

void SettingsFilesTest::brokenFilesAreRepairedOnce_data() {
    QTest::addColumn<QString>("file");
    // {"<missing>"} for no file; a FIFO, a link to one or a file far larger
    // than any settings file for the markers so named. (Never a link to a
    // device: the repair writes the file again through the link.)
    QTest::addColumn<QStringList>("content");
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
    QTest::newRow("Misc.dat of 100 MB") << "Misc.dat" << QStringList{"<100 MB>"} << 104;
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
    const QString marker = content.value(0);
    if (marker.startsWith(QLatin1Char('<')) && marker != QLatin1String("<100 MB>"))
        QVERIFY(QFile::remove(home.File(file)));
    if (marker == QLatin1String("<100 MB>"))
        // Its lines are all there, then nothing but zeros.
        QVERIFY(QFile::resize(home.File(file), 100 * 1024 * 1024));
    else if (!marker.startsWith(QLatin1Char('<')))
        WriteLines(home.File(file), content);
    prompter.AnswerMsgBox(vbOK);
    clsOptions o;
    LoadEveryFile(o);
    QCOMPARE(prompter.Titles(), QStringList{"Settings file repaired"});
    QVERIFY(prompter.Questions().front().text.contains(file));
    QCOMPARE(LinesOf(home.File(file)).size(), lines);

    clsOptions defaults;
    defaults.ApplyBuiltInDefaults();
    if (file == "Genopts.dat" && content.size() > 1) {
        QCOMPARE(o.General.UseFormBackgroundImage, content.size() == 3);
        QCOMPARE(o.General.TextBoxFontSize, defaults.General.TextBoxFontSize);
        QCOMPARE(o.General.LabelColor, content.size() == 3 ? defaults.General.LabelColor : 5);
    }
    if (file == "TrakOpts.dat" && content.size() > 1) {
        QCOMPARE(o.Tracking.CCLITrackingEnable, true);
        QCOMPARE(o.Tracking.CCLIAuditPeriodStart, QString("a"));
        QCOMPARE(o.Tracking.CCLIMinUsed, defaults.Tracking.CCLIMinUsed);
    }
    if (file == "PC.dat")
        QCOMPARE(o.Serial.PCBaudRate, QString("9600"));
    if (file == "Misc.dat") {
        QCOMPARE(o.Misc.Intro, true);
        QCOMPARE(o.Misc.IncludeVerseNumbers, true);
    }
}

void SettingsFilesTest::damagedLineIsRepaired_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line"); // counted from 1
    QTest::newRow("Genopts.dat, a True by default") << "Genopts.dat" << 1;
    QTest::newRow("TrakOpts.dat") << "TrakOpts.dat" << 1;
    QTest::newRow("PC.dat") << "PC.dat" << 2;
    QTest::newRow("Misc.dat, a True by default") << "Misc.dat" << 4;
    QTest::newRow("Misc.dat, a required line") << "Misc.dat" << 62;
    QTest::newRow("Misc.dat, the first optional line") << "Misc.dat" << 78;
    QTest::newRow("Misc.dat, a later optional line") << "Misc.dat" << 83;
}

// A NUL inside a line is damage no version of the program writes: the line
// takes its default and the user hears of the repair, as of any other, once;
// the file is written again with the line as a new installation has it.
void SettingsFilesTest::damagedLineIsRepaired() {
    QFETCH(QString, file);
    QFETCH(int, line);
    TestHome home;
    ScriptedPrompter prompter;
    QVERIFY(clsOptions::WriteMissingSettingsFiles());
    const QStringList defaults = LinesOf(home.File(file));
    QStringList damaged = defaults;
    damaged[line - 1] = QStringLiteral("Tru") + QChar(0) + QStringLiteral("e");
    WriteLines(home.File(file), damaged);
    prompter.AnswerMsgBox(vbOK);
    clsOptions o;
    LoadEveryFile(o);
    QCOMPARE(prompter.Titles(), QStringList{"Settings file repaired"});
    QVERIFY(prompter.Questions().front().text.contains(file));
    QStringList repaired = LinesOf(home.File(file));
    // The logo's "Default" is written as the picture it stands for.
    repaired.replaceInStrings(home.File(QStringLiteral("Cross.jpg")), QStringLiteral("Default"));
    QCOMPARE(repaired.size(), defaults.size());
    QCOMPARE(repaired[line - 1], defaults[line - 1]);
    // The lines after it were read as they stood.
    QCOMPARE(repaired.mid(line), defaults.mid(line));
}

void SettingsFilesTest::currentSetupRepairedAsTheOthers_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("whole") << "whole" << QStringList{};
    QTest::newRow("not there") << "none" << QStringList{};
    QTest::newRow("2 GB, sparse") << "2 GB" << QStringList{"Settings file repaired"};
    QTest::newRow("a wrong header") << "header" << QStringList{"Settings file repaired"};
}

// Start-up writes the current setup over what is there: a file that did not
// read as a setup is told repaired, as the other settings files are, never
// replaced without a word.
void SettingsFilesTest::currentSetupRepairedAsTheOthers() {
    QFETCH(QString, state);
    QFETCH(QStringList, titles);
    TestHome home;
    ScriptedPrompter prompter;
    const QString path = home.File(QStringLiteral("Curproj.dat"));
    clsOptions o;
    o.ApplyBuiltInDefaults();
    if (state != "none")
        QVERIFY(o.SaveProjector(path, false));
    if (state == "2 GB")
        QVERIFY(QFile::resize(path, 2LL * 1024 * 1024 * 1024));
    if (state == "header") {
        QStringList lines = LinesOf(path);
        lines[0] = QStringLiteral("Not a setup");
        WriteLines(path, lines);
    }
    for (int i = 0; i < titles.size(); ++i)
        prompter.AnswerMsgBox(vbOK);
    QVERIFY(o.SaveCurrentSetup());
    QCOMPARE(prompter.Titles(), titles);
    if (!titles.isEmpty())
        QVERIFY(prompter.Questions().front().text.contains(QStringLiteral("Curproj.dat")));
    QVERIFY(QFileInfo(path).size() < 64 * 1024);
}

void SettingsFilesTest::fileThatIsAFolderIsToldOnce_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    for (const char* file : {"Genopts.dat", "TrakOpts.dat", "PC.dat", "Misc.dat"})
        QTest::addRow("%s a folder", file) << QString::fromLatin1(file) << "folder";
    QTest::newRow("Misc.dat a FIFO") << "Misc.dat"
                                     << "FIFO";
    QTest::newRow("Genopts.dat a link to a FIFO") << "Genopts.dat"
                                                  << "link to a FIFO";
}

// A folder or a FIFO in a settings file's place can be neither read nor
// written again, and is not the program's to replace: one message says both,
// naming the file and why, the saves that follow fail for the same reason
// without another, and what is there stays.
void SettingsFilesTest::fileThatIsAFolderIsToldOnce() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    TestHome home;
    ScriptedPrompter prompter;
    QVERIFY(clsOptions::WriteMissingSettingsFiles());
    QVERIFY(QFile::remove(home.File(file)));
    const QString fifo = kind == QLatin1String("FIFO") ? home.File(file) : home.File("fifo");
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(home.File(file)));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == QLatin1String("link to a FIFO"))
        QVERIFY(QFile::link(fifo, home.File(file)));
    prompter.AnswerMsgBox(vbOK);
    clsOptions o;
    LoadEveryFile(o);
    QCOMPARE(prompter.Titles(), QStringList{"Settings not saved!"});
    const QString text = prompter.Questions().front().text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(home.File(file))) &&
                 text.contains(QStringLiteral("cannot be written again")),
             qPrintable(text));
    o.SaveGeneral(false);
    o.SaveCCLI(false);
    o.SavePC();
    o.SaveMisc();
    QCOMPARE(prompter.Titles().size(), 1);
    if (kind != QLatin1String("folder")) {
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(fifo).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    }
}

void SettingsFilesTest::overwriteQuestion() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions o;
    o.ApplyBuiltInDefaults();
    QVERIFY(o.SaveCCLI(false));
    o.Tracking.CCLIMinUsed = 9;
    QVERIFY(o.CCLISaved()); // the minimum is not one of the settings that mark it
    o.Set(&TrackingSettings::CCLITrackingEnable, false);
    QVERIFY(!o.CCLISaved());
    prompter.AnswerMsgBox(vbNo);
    QVERIFY(!o.SaveCCLI(true));
    QVERIFY(!o.CCLISaved());
    QCOMPARE(LinesOf(home.File("TrakOpts.dat")).at(3), QString(" 0"));
    QCOMPARE(prompter.Questions().back().text,
             QString("Are you sure? Overwrite previous settings?"));
    QCOMPARE(prompter.Questions().back().style, int(vbYesNo));
    QCOMPARE(prompter.Questions().back().title, QString("Canticorama!"));
    prompter.AnswerMsgBox(vbYes);
    QVERIFY(o.SaveCCLI(true));
    QVERIFY(o.CCLISaved());
    QCOMPARE(LinesOf(home.File("TrakOpts.dat")).at(3), QString(" 9"));

    // The general save keeps its blank picture name even when answered No.
    o.General.BackgroundImageFileName = "";
    prompter.AnswerMsgBox(vbNo);
    QVERIFY(!o.SaveGeneral(true));
    QCOMPARE(o.General.BackgroundImageFileName, QString(" "));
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
    QVERIFY(o.SaveGeneral(false));
    const QByteArray old = ReadAll(home.File("Genopts.dat"));
    o.Set(&GeneralSettings::TextBoxFontSize, 20);
    QVERIFY(!o.GeneralSaved());
    prompter.AnswerMsgBox(vbOK);
    bool saved = true;
    {
        // A file size limit stops the write half way, whoever runs the test.
        const FileSizeLimit limit(8);
        saved = o.SaveGeneral(false);
    }
    QVERIFY(!saved);
    QVERIFY(!o.GeneralSaved());
    QCOMPARE(prompter.Titles(), QStringList{"Settings not saved!"});
    QCOMPARE(ReadAll(home.File("Genopts.dat")), old);
}

// Windows save on every activation, and a box activates them again when it
// closes: a file that cannot be written is reported once, not at every
// save, and again only once a save of it has worked in between.
void SettingsFilesTest::failedSaveToldOnce() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions o;
    o.ApplyBuiltInDefaults();
    const QString misc = home.File("Misc.dat");
    QFile::remove(misc);
    // A folder in the file's place: no write can replace it, whoever runs
    // the test.
    QVERIFY(QDir().mkpath(misc));
    prompter.AnswerMsgBox(vbOK);
    for (int save = 0; save < 5; ++save) {
        // Changed settings too: the file is the same, and so is the reason.
        o.Misc.SlideResolution = qint16(save);
        QVERIFY(!o.SaveMisc());
    }
    QCOMPARE(prompter.Titles(), QStringList{"Settings not saved!"});
    QVERIFY2(prompter.Questions().front().text.contains(QDir::toNativeSeparators(misc)),
             qPrintable(prompter.Questions().front().text));
    // Another file that fails is told of on its own.
    const QString general = home.File("Genopts.dat");
    QFile::remove(general);
    QVERIFY(QDir().mkpath(general));
    prompter.AnswerMsgBox(vbOK);
    QVERIFY(!o.SaveGeneral(false));
    QVERIFY(!o.SaveGeneral(false));
    QCOMPARE(prompter.Titles().size(), 2);
    // Once the file could be written, a new failure is news again.
    QVERIFY(QDir().rmdir(misc));
    QVERIFY(o.SaveMisc());
    QFile::remove(misc);
    QVERIFY(QDir().mkpath(misc));
    prompter.AnswerMsgBox(vbOK);
    QVERIFY(!o.SaveMisc());
    QCOMPARE(prompter.Titles(),
             (QStringList{"Settings not saved!", "Settings not saved!", "Settings not saved!"}));
}

void SettingsFilesTest::shortPCIsSilent() {
    TestHome home;
    ScriptedPrompter prompter;
    WriteLines(home.File("PC.dat"),
               {"on", "off", "blank", "freeze", "vga1", "vga2", "vid1", "vid2", " 3", "19200"});
    clsOptions o;
    o.Serial.PCDataBits = 7;
    o.Serial.PCUnBlank = "keep";
    o.LoadPC();
    QVERIFY(prompter.Questions().empty());
    QCOMPARE(o.Serial.PCPowerOn, QString("on"));
    QCOMPARE(o.Serial.PCComPort, QString("3"));
    QCOMPARE(o.Serial.PCBaudRate, QString("19200"));
    QCOMPARE(o.Serial.PCDataBits, qint16(7));
    QCOMPARE(o.Serial.PCUnBlank, QString("keep"));
    QCOMPARE(LinesOf(home.File("PC.dat")).size(), 10);
}

// Line 9 of "PC.dat": a number, or the path of a device that has no number
// (a USB adapter), read and written back; CommPortText gives what it names.
void SettingsFilesTest::portLineKeepsItsText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("device");
    QTest::newRow("none") << " 0"
                          << "0"
                          << " 0" << 0 << false << "";
    QTest::newRow("number") << " 3"
                            << "3"
                            << " 3" << 3 << true << "/dev/ttyS2";
    QTest::newRow("number without blank") << "1"
                                          << "1"
                                          << " 1" << 1 << true << "/dev/ttyS0";
    QTest::newRow("fraction") << " 2.5"
                              << "2"
                              << " 2" << 2 << true << "/dev/ttyS1";
    QTest::newRow("negative") << "-1"
                              << "-1"
                              << "-1" << -1 << true << "";
    QTest::newRow("usb adapter") << "/dev/ttyUSB0"
                                 << "/dev/ttyUSB0"
                                 << "/dev/ttyUSB0" << 0 << true << "/dev/ttyUSB0";
    QTest::newRow("path with blank")
        << "/dev/serial/by-id/usb-FTDI a"
        << "/dev/serial/by-id/usb-FTDI a"
        << "/dev/serial/by-id/usb-FTDI a" << 0 << true << "/dev/serial/by-id/usb-FTDI a";
    QTest::newRow("text") << "COM1"
                          << "0"
                          << " 0" << 0 << false << "";
}

void SettingsFilesTest::portLineKeepsItsText() {
    QFETCH(QString, line);
    QFETCH(QString, held);
    QFETCH(QString, written);
    QFETCH(int, number);
    QFETCH(bool, chosen);
    QFETCH(QString, device);
    TestHome home;
    ScriptedPrompter prompter;
    QStringList lines{"on", "off",  "blank", "freeze", "vga1", "vga2",     "vid1",   "vid2",
                      line, "9600", "N",     " 8",     " 1",   "unfreeze", "unblank"};
    WriteLines(home.File("PC.dat"), lines);
    clsOptions o;
    o.LoadPC();
    QCOMPARE(o.Serial.PCComPort, held);
    QCOMPARE(int(CommPortText::Number(o.Serial.PCComPort)), number);
    QCOMPARE(CommPortText::IsChosen(o.Serial.PCComPort), chosen);
    QCOMPARE(CommPortText::DeviceName(o.Serial.PCComPort), device);
    QVERIFY(o.SavePC());
    lines[8] = written;
    QCOMPARE(LinesOf(home.File("PC.dat")), lines);
    clsOptions again;
    again.LoadPC();
    QCOMPARE(again.Serial.PCComPort, held);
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
    QCOMPARE(o.Misc.AutoDeleteSpaces, keep == 78 ? false : true);
    const bool third = keep == 78;
    QCOMPARE(o.Misc.IncludeVerseNumbers, third);
    QCOMPARE(o.Misc.NewLineEachVerse, third);
    QCOMPARE(o.Misc.VideoShowStillFrameWhenPaused, third);
    QCOMPARE(o.Misc.AutoPrevSetup, false);
    QCOMPARE(o.Misc.VideoPreviewMode, false);
    QCOMPARE(o.Misc.DefaultImportCategory, QString());
    QCOMPARE(o.Misc.AudioDirectory, QString());
    QCOMPARE(o.Misc.CCLIImportFolder, QString());
    QCOMPARE(o.Misc.AutoDeleteCCLI, false);
    QCOMPARE(o.Misc.DeleteConfirmation, true);
    QCOMPARE(o.Misc.MacrosLoopContinuously, true);
    QCOMPARE(o.Misc.TransitionBibleVerse.Text(), QString("ScrollHoriz Out 15 0 ScrollHoriz In 15"));
    QCOMPARE(o.Misc.PPTLaunchMode, QString("Open"));
    QCOMPARE(o.Misc.ShowMoreThanThreeMessage, true);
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
    QCOMPARE(o.Misc.PrinterFontItalic, general);
    QCOMPARE(o.Misc.Intro, general);
    QCOMPARE(o.Misc.PrinterFontBold, plain);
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
    QCOMPARE(o.Misc.LogoFilename, QString("default"));
    QCOMPARE(o.Misc.CCLINumber, QString("12,345"));
    QCOMPARE(o.Misc.PrinterFontItalic, false);
    QCOMPARE(o.Misc.AEWindowState, qint16(0));
    QCOMPARE(o.Misc.ToolTips, true); // later lines were not shifted
    QCOMPARE(o.Misc.IntegrityWSPath, QString("/data/iwsdata.mdb"));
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
    QCOMPARE(o.Misc.AutoBackupsFolder, home.File("data/backups/"));
    QCOMPARE(LinesOf(home.File("data/backups/Canticorama backups.dat")), QStringList{"0"});

    // A folder of the user's own that exists gains a list file; an existing
    // list file is left alone.
    const QString own = home.File("mine/");
    QVERIFY(QDir().mkpath(own));
    lines[60] = own;
    WriteLines(home.File("Misc.dat"), lines);
    o.LoadMisc();
    QCOMPARE(o.Misc.AutoBackupsFolder, own);
    QCOMPARE(LinesOf(own + "Canticorama backups.dat"), QStringList{"0"});
    WriteLines(own + "Canticorama backups.dat", {" 2", "a", "b"});
    o.LoadMisc();
    QCOMPARE(LinesOf(own + "Canticorama backups.dat").size(), 3);

    // An empty value is nothing chosen: the default folder, without a word.
    lines[60] = "";
    WriteLines(home.File("Misc.dat"), lines);
    o.LoadMisc();
    QCOMPARE(o.Misc.AutoBackupsFolder, home.File("data/backups/"));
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
            QCOMPARE(o.Misc.AutoBackupsFolder, folder);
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
    QCOMPARE(o.Misc.AutoBackupsFolder, home.File("data/backups/"));
    QCOMPARE(o.AutobackupsDisabledThisSession(), false);
    QVERIFY(QFileInfo::exists(home.File("data/backups/Canticorama backups.dat")));
}

void SettingsFilesTest::anotherCopysChangesKept_data() {
    // What the other copy writes into the default song file's line and
    // into the CCLI number's, and what this copy changes meanwhile.
    QTest::addColumn<QString>("theirSongFile");
    QTest::addColumn<QString>("theirNumber");
    QTest::addColumn<QString>("ourSongFile");
    QTest::addColumn<QString>("ourNumber");
    QTest::addColumn<QString>("songFileSaved");
    QTest::addColumn<QString>("numberSaved");
    QTest::newRow("nothing there") << "/first.mdb"
                                   << "111"
                                   << "/first.mdb"
                                   << "333"
                                   << "/first.mdb"
                                   << "333";
    QTest::newRow("another value there") << "/second.mdb"
                                         << "111"
                                         << "/first.mdb"
                                         << "333"
                                         << "/second.mdb"
                                         << "333";
    QTest::newRow("the same value on both") << "/second.mdb"
                                            << "222"
                                            << "/first.mdb"
                                            << "333"
                                            << "/second.mdb"
                                            << "333";
    QTest::newRow("ours changed nothing") << "/second.mdb"
                                          << "222"
                                          << "/first.mdb"
                                          << "111"
                                          << "/second.mdb"
                                          << "222";
}

void SettingsFilesTest::anotherCopysChangesKept() {
    QFETCH(QString, theirSongFile);
    QFETCH(QString, theirNumber);
    QFETCH(QString, ourSongFile);
    QFETCH(QString, ourNumber);
    QFETCH(QString, songFileSaved);
    QFETCH(QString, numberSaved);
    TestHome home;
    ScriptedPrompter prompter;
    const QString path = home.File("Misc.dat");
    clsOptions o;
    o.ApplyBuiltInDefaults();
    o.Misc.DefaultSongFile = QStringLiteral("/first.mdb");
    o.Misc.CCLINumber = QStringLiteral("111");
    QVERIFY(o.SaveMisc());
    const qsizetype lineCount = LinesOf(path).size();
    o.LoadMisc();
    // The other copy rewrites the file in place, as it was written on
    // Windows.
    QStringList lines = LinesOf(path);
    const int songFileLine = LineHolding(lines, QStringLiteral("/first.mdb"));
    const int numberLine = LineHolding(lines, QStringLiteral("111"));
    QVERIFY(songFileLine >= 0 && numberLine >= 0);
    lines[songFileLine] = theirSongFile;
    lines[numberLine] = theirNumber;
    if (theirSongFile != QLatin1String("/first.mdb") || theirNumber != QLatin1String("111"))
        WriteLines(path, lines);
    o.Misc.DefaultSongFile = ourSongFile;
    o.Misc.CCLINumber = ourNumber;
    QVERIFY(o.SaveMisc());
    lines = LinesOf(path);
    QCOMPARE(lines.value(songFileLine), songFileSaved);
    QCOMPARE(lines.value(numberLine), numberSaved);
    // A later save keeps them too, and everything reads back unrepaired.
    o.Misc.ShowDefaultSongFileNotice = !o.Misc.ShowDefaultSongFileNotice;
    QVERIFY(o.SaveMisc());
    QCOMPARE(LinesOf(path).value(songFileLine), songFileSaved);
    QCOMPARE(LinesOf(path).size(), lineCount);
    o.LoadMisc();
    QCOMPARE(prompter.Titles(), QStringList());
}

QTEST_MAIN(SettingsFilesTest)
#include "tst_settingsfiles.moc"
