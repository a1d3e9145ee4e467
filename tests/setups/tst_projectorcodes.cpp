#include "settings/clsOptions.h"
#include "setups/CommSettings.h"
#include "setups/ProjectorCodes.h"
#include "setups/ProjectorControl.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SocatPair.h"
#include "tests/support/TestHome.h"

#include <QTest>

namespace {

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with a "PC.dat" of known codes on the given port.
struct CodesRig {
    explicit CodesRig(const QString& port) {
        o.Serial.PCPowerOn = "&H01";
        o.Serial.PCUnBlank = "&H0A";
        o.Serial.PCComPort = port;
        o.Serial.PCBaudRate = "9600";
        o.Serial.PCParity = "N";
        o.Serial.PCDataBits = 8;
        o.Serial.PCStopBits = 1;
        saved = o.SavePC() ? ReadFile(PCFile()) : QByteArray();
        codes.Load();
    }
    QString PCFile() const { return home.File("PC.dat"); }
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions o;
    QByteArray saved;
    ProjectorCodes codes{o};
    ProjectorControl control{o};
    CommSettings comm{o, codes, control};
};

} // namespace

// The projector codes window's and the port settings window's rules.
class tst_ProjectorCodes : public QObject {
    Q_OBJECT

private slots:
    void loadMarksTheStoredPort_data();
    void loadMarksTheStoredPort();
    void doneUntouchedWritesNothing();
    void doneAnswers_data();
    void doneAnswers();
    void failedSaveKeepsTheWindowOpen();
    void saveAsksOnlyAfterEdits();
    void cancelAsksOnlyAfterEdits();
    void configureNeedsAPort_data();
    void configureNeedsAPort();
    void listsOpenOnStoredValues_data();
    void listsOpenOnStoredValues();
    void dataBitsChangeMakesDoneAsk();
    void portSettingsCancel();
    void testOpenUsesTheUnsavedPort();
    void devicePathSurvivesSaveAndLoad();
};

void tst_ProjectorCodes::loadMarksTheStoredPort_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("marked");
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("none") << "0" << 0;
    QTest::newRow("beyond the buttons") << "7" << 0;
    QTest::newRow("negative") << "-2" << 0;
    QTest::newRow("device path") << "/dev/ttyUSB0" << 0;
}

void tst_ProjectorCodes::loadMarksTheStoredPort() {
    QFETCH(QString, stored);
    QFETCH(int, marked);
    CodesRig rig(stored);
    QCOMPARE(rig.codes.MarkedPort, marked);
    QCOMPARE(rig.codes.CommPort, stored);
    QCOMPARE(rig.codes.txtCode[0], QString("&H01"));
    QCOMPARE(rig.codes.txtCode[9], QString("&H0A"));
    QVERIFY(!rig.codes.PCChanged);
}

void tst_ProjectorCodes::doneUntouchedWritesNothing() {
    CodesRig rig("3");
    QVERIFY(QFile::remove(rig.PCFile()));
    QVERIFY(rig.codes.cmdDone_Click());
    QVERIFY(rig.prompter.Questions().empty());
    QVERIFY(!QFile::exists(rig.PCFile()));
}

// Done (and the close box) with edits: Cancel keeps the window and its
// edits, No stores them in the settings only, Yes saves them too.
void tst_ProjectorCodes::doneAnswers_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("written");
    QTest::newRow("cancel") << int(vbCancel) << false << false << false;
    QTest::newRow("no") << int(vbNo) << true << true << false;
    QTest::newRow("yes") << int(vbYes) << true << true << true;
}

void tst_ProjectorCodes::doneAnswers() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, stored);
    QFETCH(bool, written);
    CodesRig rig("3");
    rig.codes.txtCode_Change(0, "&H7F");
    rig.codes.optComPort_Click(2);
    rig.prompter.AnswerMsgBox(answer);
    QCOMPARE(rig.codes.cmdDone_Click(), closes);
    QCOMPARE(rig.prompter.Titles(), QStringList{"Save changes?"});
    QCOMPARE(rig.prompter.Questions()[0].style, int(vbYesNoCancel));
    QCOMPARE(rig.codes.txtCode[0], QString("&H7F"));
    QCOMPARE(rig.codes.PCChanged, !written);
    QCOMPARE(rig.o.Serial.PCPowerOn, QString(stored ? "&H7F" : "&H01"));
    QCOMPARE(rig.o.Serial.PCComPort, QString(stored ? "2" : "3"));
    QCOMPARE(ReadFile(rig.PCFile()) == rig.saved, !written);
    clsOptions restarted;
    restarted.LoadPC();
    QCOMPARE(restarted.Serial.PCPowerOn, QString(written ? "&H7F" : "&H01"));
}

void tst_ProjectorCodes::failedSaveKeepsTheWindowOpen() {
    CodesRig rig("3");
    // A folder where the file should be: the write fails.
    QVERIFY(QFile::remove(rig.PCFile()));
    QVERIFY(QDir().mkdir(rig.PCFile()));
    rig.codes.txtCode_Change(2, "&H03");
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!rig.codes.cmdDone_Click());
    QCOMPARE(rig.prompter.Titles(), (QStringList{"Save changes?", "Settings not saved!"}));
    QVERIFY(rig.codes.PCChanged);
    QCOMPARE(rig.codes.txtCode[2], QString("&H03"));
}

void tst_ProjectorCodes::saveAsksOnlyAfterEdits() {
    CodesRig rig("3");
    QVERIFY(QFile::remove(rig.PCFile()));
    rig.codes.cmdSave_Click();
    QVERIFY(rig.prompter.Questions().empty());
    QCOMPARE(ReadFile(rig.PCFile()), rig.saved);

    rig.codes.txtCode_Change(3, "&H05");
    rig.prompter.AnswerMsgBox(vbNo);
    rig.codes.cmdSave_Click();
    QCOMPARE(rig.prompter.Titles(), QStringList{"Overwrite?"});
    QVERIFY(rig.codes.PCChanged);
    QCOMPARE(ReadFile(rig.PCFile()), rig.saved);

    rig.prompter.AnswerMsgBox(vbYes);
    rig.codes.cmdSave_Click();
    QVERIFY(!rig.codes.PCChanged);
    QCOMPARE(rig.o.Serial.PCFreeze, QString("&H05"));
    QVERIFY(ReadFile(rig.PCFile()).contains("&H05"));
}

void tst_ProjectorCodes::cancelAsksOnlyAfterEdits() {
    CodesRig rig("3");
    QVERIFY(rig.codes.cmdCancel_Click());
    QVERIFY(rig.prompter.Questions().empty());
    rig.codes.txtCode_Change(1, "&H09");
    rig.prompter.AnswerMsgBox(vbNo);
    QVERIFY(!rig.codes.cmdCancel_Click());
    rig.prompter.AnswerMsgBox(vbYes);
    QVERIFY(rig.codes.cmdCancel_Click());
    QCOMPARE(rig.prompter.Titles(), (QStringList{"Discard changes?", "Discard changes?"}));
    QCOMPARE(rig.o.Serial.PCPowerOff, QString());
}

void tst_ProjectorCodes::configureNeedsAPort_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("opens");
    QTest::newRow("none") << "0" << 0 << false;
    QTest::newRow("none, then 1 chosen") << "0" << 1 << true;
    QTest::newRow("stored 4") << "4" << 0 << true;
    QTest::newRow("device path") << "/dev/ttyUSB1" << 0 << true;
}

void tst_ProjectorCodes::configureNeedsAPort() {
    QFETCH(QString, stored);
    QFETCH(int, chosen);
    QFETCH(bool, opens);
    CodesRig rig(stored);
    if (chosen)
        rig.codes.optComPort_Click(chosen);
    if (!opens)
        rig.prompter.AnswerMsgBox(vbOK);
    QCOMPARE(rig.codes.cmdConfigureComPort_Click(), opens);
    QCOMPARE(rig.prompter.Titles(), opens ? QStringList() : QStringList{"No comm port selected!"});
}

void tst_ProjectorCodes::listsOpenOnStoredValues_data() {
    QTest::addColumn<QString>("baud");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<QString>("storedBaud");
    QTest::addColumn<QString>("storedParity");
    QTest::addColumn<int>("storedDataBits");
    QTest::addColumn<int>("storedStopBits");
    QTest::newRow("as stored") << "38400"
                               << "M" << 7 << 2 << "38400"
                               << "M" << 7 << 2;
    QTest::newRow("empty baud rate") << ""
                                     << "E" << 8 << 1 << "9600"
                                     << "E" << 8 << 1;
    QTest::newRow("lower-case parity") << "19200"
                                       << "n" << 8 << 1 << "19200"
                                       << "N" << 8 << 1;
    QTest::newRow("unknown bits") << "9600"
                                  << "S" << 5 << 3 << "9600"
                                  << "S" << 8 << 1;
}

// Done stores what the lists show, unchanged or not.
void tst_ProjectorCodes::listsOpenOnStoredValues() {
    QFETCH(QString, baud);
    QFETCH(QString, parity);
    QFETCH(int, dataBits);
    QFETCH(int, stopBits);
    QFETCH(QString, storedBaud);
    QFETCH(QString, storedParity);
    QFETCH(int, storedDataBits);
    QFETCH(int, storedStopBits);
    CodesRig rig("0");
    rig.o.Serial.PCBaudRate = baud;
    rig.o.Serial.PCParity = parity;
    rig.o.Serial.PCDataBits = qint16(dataBits);
    rig.o.Serial.PCStopBits = qint16(stopBits);
    rig.codes.CommPort = rig.home.File("no-device");
    rig.comm.Load();
    rig.prompter.AnswerMsgBox(vbOK); // the test-open fails
    rig.comm.cmdDone_Click();
    QCOMPARE(rig.prompter.Titles(), QStringList{"Communication error!"});
    QCOMPARE(rig.o.Serial.PCBaudRate, storedBaud);
    QCOMPARE(rig.o.Serial.PCParity, storedParity);
    QCOMPARE(int(rig.o.Serial.PCDataBits), storedDataBits);
    QCOMPARE(int(rig.o.Serial.PCStopBits), storedStopBits);
    QVERIFY(!rig.codes.PCChanged);
    QVERIFY(!rig.control.MSComm1.IsOpen());
}

void tst_ProjectorCodes::dataBitsChangeMakesDoneAsk() {
    SocatPair pair;
    QVERIFY2(pair.Started().isEmpty(), qPrintable(pair.Started()));
    CodesRig rig(pair.Port());
    rig.comm.Load();
    rig.comm.Choose(CommSettings::DataBits, 1);
    rig.comm.cmdDone_Click();
    QVERIFY(rig.prompter.Questions().empty());
    QCOMPARE(int(rig.o.Serial.PCDataBits), 7);
    QVERIFY(rig.codes.PCChanged);
    rig.prompter.AnswerMsgBox(vbYes);
    QVERIFY(rig.codes.cmdDone_Click());
    QCOMPARE(rig.prompter.Titles(), QStringList{"Save changes?"});
    clsOptions restarted;
    restarted.LoadPC();
    QCOMPARE(int(restarted.Serial.PCDataBits), 7);
    // 1.5 stop bits is stored as 2.
    rig.comm.Load();
    rig.comm.Choose(CommSettings::StopBits, 1);
    rig.comm.cmdDone_Click();
    QCOMPARE(int(rig.o.Serial.PCStopBits), 2);
}

void tst_ProjectorCodes::portSettingsCancel() {
    CodesRig rig("3");
    rig.comm.Load();
    QVERIFY(rig.comm.cmdCancel_Click());
    rig.comm.Choose(CommSettings::Parity, 1);
    rig.prompter.AnswerMsgBox(vbNo);
    QVERIFY(!rig.comm.cmdCancel_Click());
    rig.prompter.AnswerMsgBox(vbYes);
    QVERIFY(rig.comm.cmdCancel_Click());
    QCOMPARE(rig.prompter.Titles(), (QStringList{"Changes not saved!", "Changes not saved!"}));
    QCOMPARE(rig.o.Serial.PCParity, QString("N"));
    QVERIFY(!rig.codes.PCChanged);
}

// The test-open takes the port the codes window holds, stored or not.
void tst_ProjectorCodes::testOpenUsesTheUnsavedPort() {
    SocatPair pair;
    QVERIFY2(pair.Started().isEmpty(), qPrintable(pair.Started()));
    CodesRig rig("4");
    rig.codes.CommPort = pair.Port();
    rig.comm.Load();
    rig.comm.cmdDone_Click();
    QVERIFY(rig.prompter.Questions().empty());
    QVERIFY(!rig.control.MSComm1.IsOpen());
    QCOMPARE(rig.o.Serial.PCComPort, QString("4"));
}

void tst_ProjectorCodes::devicePathSurvivesSaveAndLoad() {
    CodesRig rig("/dev/ttyUSB0");
    rig.codes.txtCode_Change(4, "&H11");
    rig.prompter.AnswerMsgBox(vbYes);
    rig.codes.cmdSave_Click();
    QCOMPARE(rig.o.Serial.PCComPort, QString("/dev/ttyUSB0"));
    clsOptions restarted;
    restarted.LoadPC();
    QCOMPARE(restarted.Serial.PCComPort, QString("/dev/ttyUSB0"));
    // A button chosen replaces the path.
    rig.codes.optComPort_Click(1);
    rig.codes.StoreCodes();
    QCOMPARE(rig.o.Serial.PCComPort, QString("1"));
    QCOMPARE(rig.codes.CommPort, QString("1"));
}

QTEST_MAIN(tst_ProjectorCodes)
#include "tst_projectorcodes.moc"
