#include "settings/CommPortText.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorCode.h"
#include "setups/ProjectorControl.h"
#include "setups/SerialLineSettings.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SocatPair.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QTest>

using Command = ProjectorControl::Command;
Q_DECLARE_METATYPE(Command)

namespace {

// A scripted prompter that also notes whether the port was open while each
// message stood.
class PortWatchingPrompter : public ScriptedPrompter {
public:
    explicit PortWatchingPrompter(const ProjectorControl& control) : m_control(control) {}
    int MsgBox(const QString& text, int style, const QString& title) override {
        OpenDuring << m_control.MSComm1.IsOpen();
        return ScriptedPrompter::MsgBox(text, style, title);
    }
    QList<bool> OpenDuring;

private:
    const ProjectorControl& m_control;
};

QByteArray Block(const QByteArray& head) {
    return head + QByteArray(ProjectorCode::BufferSize - head.size(), '\0');
}

// Codes for every command, each its own bytes, on the given port.
void SetAllCodes(clsOptions& o, const QString& port) {
    SerialControlSettings& s = o.Serial;
    s.PCPowerOn = "&H01";
    s.PCPowerOff = "&H02";
    s.PCBlank = "&H03";
    s.PCUnBlank = "&H04";
    s.PCFreeze = "&H05";
    s.PCUnFreeze = "&H06";
    s.PCVGA1Input = "&H07";
    s.PCVGA2Input = "&H08";
    s.PCVideo1Input = "&H09";
    s.PCVideo2Input = "10 11";
    s.PCComPort = port;
    s.PCBaudRate = "9600";
    s.PCParity = "N";
    s.PCDataBits = 8;
    s.PCStopBits = 1;
}

} // namespace

class tst_ProjectorControl : public QObject {
    Q_OBJECT

private slots:
    void codeToBytes_data();
    void codeToBytes();
    void lineSettings_data();
    void lineSettings();
    void commandSendsItsBlock_data();
    void commandSendsItsBlock();
    void noPortShowsOnlyThat_data();
    void noPortShowsOnlyThat();
    void emptyCodeOpensAndClosesThePort();
    void missingDeviceIsACommunicationError();
    void badSettingsAreACommunicationError();
    void sendErrorNamesTheCommand_data();
    void sendErrorNamesTheCommand();
};

void tst_ProjectorControl::codeToBytes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QString none;
    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QString::number(i);
    QByteArray oneToThirty;
    for (int i = 1; i <= 30; ++i)
        oneToThirty.append(char(i));
    QTest::newRow("three values") << "&H02 &H00 &H00" << Block("\x02\x00\x00") << none;
    QTest::newRow("hex") << "&H0D" << Block("\x0d") << none;
    QTest::newRow("decimal as hex") << "13" << Block("\x0d") << none;
    QTest::newRow("lower-case hex") << "&Hff" << Block("\xff") << none;
    QTest::newRow("octal") << "&O17" << Block("\x0f") << none;
    QTest::newRow("half rounds to even, down") << "2.5" << Block("\x02") << none;
    QTest::newRow("half rounds to even, up") << "1.5" << Block("\x02") << none;
    QTest::newRow("empty") << "" << Block("") << none;
    QTest::newRow("two blanks") << "&H01  &H02" << QByteArray() << "Type mismatch";
    QTest::newRow("leading blank") << " &H01" << QByteArray() << "Type mismatch";
    QTest::newRow("trailing blank") << "&H01 " << QByteArray() << "Type mismatch";
    QTest::newRow("trailing blank, 30 values")
        << thirty.join(' ') + ' ' << Block(oneToThirty) << none;
    QTest::newRow("31 values") << thirty.join(' ') + " 31" << QByteArray() << "Type mismatch";
    QTest::newRow("not a number") << "BLANK" << QByteArray() << "Type mismatch";
    QTest::newRow("hex without digits") << "&H" << QByteArray() << "Type mismatch";
    QTest::newRow("256") << "256" << QByteArray() << "Overflow";
    QTest::newRow("-1") << "-1" << QByteArray() << "Overflow";
    QTest::newRow("&H100") << "&H100" << QByteArray() << "Overflow";
    QTest::newRow("long hex") << "&H" + QString(40, 'F') << QByteArray() << "Overflow";
}

void tst_ProjectorControl::codeToBytes() {
    QFETCH(QString, code);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QByteArray buffer("left over");
    QCOMPARE(ProjectorCode::CodeToBytes(code, buffer), error);
    QCOMPARE(buffer.size(), ProjectorCode::BufferSize);
    if (error.isEmpty())
        QCOMPARE(buffer, bytes);
}

void tst_ProjectorControl::lineSettings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("good");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");
    QTest::newRow("plain") << "9600,N,8,1" << true << 9600 << int(QSerialPort::NoParity) << 8 << 1;
    QTest::newRow("even, 7, 2") << "19200,E,7,2" << true << 19200 << int(QSerialPort::EvenParity)
                                << 7 << 2;
    QTest::newRow("odd") << "115200,O,8,1" << true << 115200 << int(QSerialPort::OddParity) << 8
                         << 1;
    QTest::newRow("mark") << "9600,M,8,1" << true << 9600 << int(QSerialPort::MarkParity) << 8 << 1;
    QTest::newRow("space") << "9600,S,8,1" << true << 9600 << int(QSerialPort::SpaceParity) << 8
                           << 1;
    QTest::newRow("blanks around parts")
        << " 9600 , N , 8 , 1 " << true << 9600 << int(QSerialPort::NoParity) << 8 << 1;
    QTest::newRow("1.5 stop bits") << "9600,N,8,1.5" << false << 0 << 0 << 0 << 0;
    QTest::newRow("empty baud rate") << ",N,8,1" << false << 0 << 0 << 0 << 0;
    QTest::newRow("baud rate 0") << "0,N,8,1" << false << 0 << 0 << 0 << 0;
    QTest::newRow("unknown parity") << "9600,X,8,1" << false << 0 << 0 << 0 << 0;
    QTest::newRow("9 data bits") << "9600,N,9,1" << false << 0 << 0 << 0 << 0;
    QTest::newRow("three parts") << "9600,N,8" << false << 0 << 0 << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0 << 0 << 0;
}

void tst_ProjectorControl::lineSettings() {
    QFETCH(QString, text);
    QFETCH(bool, good);
    SerialLineSettings s;
    const QString error = SerialLineSettings::Parse(text, &s);
    QCOMPARE(error.isEmpty(), good);
    if (!good) {
        QVERIFY(error.contains(text));
        return;
    }
    QFETCH(int, baud);
    QFETCH(int, parity);
    QFETCH(int, dataBits);
    QFETCH(int, stopBits);
    QCOMPARE(s.baudRate, baud);
    QCOMPARE(int(s.parity), parity);
    QCOMPARE(int(s.dataBits), dataBits);
    QCOMPARE(int(s.stopBits), stopBits);
}

void tst_ProjectorControl::commandSendsItsBlock_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("power on") << Command::PowerOn << QByteArray("\x01");
    QTest::newRow("power off") << Command::PowerOff << QByteArray("\x02");
    QTest::newRow("blank") << Command::Blank << QByteArray("\x03");
    QTest::newRow("unblank") << Command::UnBlank << QByteArray("\x04");
    QTest::newRow("freeze") << Command::Freeze << QByteArray("\x05");
    QTest::newRow("unfreeze") << Command::UnFreeze << QByteArray("\x06");
    QTest::newRow("vga 1") << Command::VGA1 << QByteArray("\x07");
    QTest::newRow("vga 2") << Command::VGA2 << QByteArray("\x08");
    QTest::newRow("video 1") << Command::Video1 << QByteArray("\x09");
    QTest::newRow("video 2") << Command::Video2 << QByteArray("\x0a\x0b");
}

// Each command reaches the peer as one 32-byte block; the power-on block
// that follows proves nothing more came of the command.
void tst_ProjectorControl::commandSendsItsBlock() {
    QFETCH(Command, command);
    QFETCH(QByteArray, head);
    TestHome home;
    SocatPair pair;
    QVERIFY2(pair.Started().isEmpty(), qPrintable(pair.Started()));
    clsOptions o;
    SetAllCodes(o, pair.Port());
    ProjectorControl control(o);
    ScriptedPrompter prompter;
    control.Run(command);
    control.Run(Command::PowerOn);
    QVERIFY(prompter.Questions().empty());
    QVERIFY(!control.MSComm1.IsOpen());
    QCOMPARE(pair.ReadPeer(2 * ProjectorCode::BufferSize, EventTimeoutMs),
             Block(head) + Block("\x01"));
}

void tst_ProjectorControl::noPortShowsOnlyThat_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("with a code") << "&H05";
    QTest::newRow("empty code") << "";
}

void tst_ProjectorControl::noPortShowsOnlyThat() {
    QFETCH(QString, code);
    TestHome home;
    clsOptions o;
    SetAllCodes(o, "0");
    o.Serial.PCFreeze = code;
    ProjectorControl control(o);
    PortWatchingPrompter prompter(control);
    prompter.AnswerMsgBox(vbOK);
    control.Run(Command::Freeze);
    QCOMPARE(prompter.Titles(), QStringList{"No comm port selected!"});
    QCOMPARE(prompter.Questions()[0].style, int(vbInformation));
    QVERIFY(prompter.Questions()[0].text.startsWith("You must select a comm port"));
    QCOMPARE(prompter.OpenDuring, QList<bool>{false});
}

void tst_ProjectorControl::emptyCodeOpensAndClosesThePort() {
    TestHome home;
    SocatPair pair;
    QVERIFY2(pair.Started().isEmpty(), qPrintable(pair.Started()));
    clsOptions o;
    SetAllCodes(o, pair.Port());
    o.Serial.PCUnBlank.clear();
    ProjectorControl control(o);
    PortWatchingPrompter prompter(control);
    prompter.AnswerMsgBox(vbOK);
    control.Run(Command::UnBlank);
    QCOMPARE(prompter.Titles(), QStringList{"Code not defined!"});
    QVERIFY(prompter.Questions()[0].text.startsWith("Unblank code has not been entered."));
    QVERIFY(prompter.Questions()[0].text.contains("the Blank function is probably a toggle"));
    QCOMPARE(prompter.Questions()[0].style, int(vbOKOnly));
    QCOMPARE(prompter.OpenDuring, QList<bool>{true});
    QVERIFY(!control.MSComm1.IsOpen());
    // Nothing was sent: the next command's block is the first the peer sees.
    control.Run(Command::Blank);
    QCOMPARE(pair.ReadPeer(ProjectorCode::BufferSize, EventTimeoutMs), Block("\x03"));
}

void tst_ProjectorControl::missingDeviceIsACommunicationError() {
    TestHome home;
    clsOptions o;
    SetAllCodes(o, home.File("no-such-device"));
    ProjectorControl control(o);
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    control.Run(Command::Blank);
    QCOMPARE(prompter.Titles(), QStringList{"Communication error!"});
    QCOMPARE(prompter.Questions()[0].style, int(vbCritical));
    QVERIFY(prompter.Questions()[0].text.startsWith(
        "The following error occured while trying to establish a connection with the projector: "));
    QVERIFY(!control.MSComm1.IsOpen());
    // OpenCommPort itself: the description comes back, the stored port
    // and settings are handed out.
    QString port;
    QString settings;
    prompter.AnswerMsgBox(vbOK);
    const QString result = control.OpenCommPort(port, settings);
    QVERIFY(result != "OK");
    QVERIFY(!result.isEmpty());
    QCOMPARE(port, o.Serial.PCComPort);
    QCOMPARE(settings, QString("9600,N,8,1"));
}

// A line setting QSerialPort cannot take fails the opening, and the port
// that did open is closed again without anything sent.
void tst_ProjectorControl::badSettingsAreACommunicationError() {
    TestHome home;
    SocatPair pair;
    QVERIFY2(pair.Started().isEmpty(), qPrintable(pair.Started()));
    clsOptions o;
    SetAllCodes(o, pair.Port());
    o.Serial.PCParity = "X";
    ProjectorControl control(o);
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    control.Run(Command::Blank);
    QCOMPARE(prompter.Titles(), QStringList{"Communication error!"});
    QVERIFY(prompter.Questions()[0].text.contains("9600,X,8,1"));
    QVERIFY(!control.MSComm1.IsOpen());
    o.Serial.PCParity = "N";
    control.Run(Command::Freeze);
    QCOMPARE(pair.ReadPeer(ProjectorCode::BufferSize, EventTimeoutMs), Block("\x05"));
}

void tst_ProjectorControl::sendErrorNamesTheCommand_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("name");
    QTest::newRow("un beside blank") << Command::UnBlank << "&HZZ"
                                     << "Type mismatch"
                                     << "Unblank";
    QTest::newRow("un beside freeze") << Command::UnFreeze << "&H100"
                                      << "Overflow"
                                      << "Unfreeze";
    QTest::newRow("input") << Command::VGA2 << "&H01  &H02"
                           << "Type mismatch"
                           << "VGA 2 input";
}

void tst_ProjectorControl::sendErrorNamesTheCommand() {
    QFETCH(Command, command);
    QFETCH(QString, code);
    QFETCH(QString, error);
    QFETCH(QString, name);
    TestHome home;
    SocatPair pair;
    QVERIFY2(pair.Started().isEmpty(), qPrintable(pair.Started()));
    clsOptions o;
    SetAllCodes(o, pair.Port());
    o.Serial.PCUnBlank = o.Serial.PCUnFreeze = o.Serial.PCVGA2Input = code;
    ProjectorControl control(o);
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    control.Run(command);
    QCOMPARE(prompter.Titles(), QStringList{Prompter::DefaultTitle()});
    QCOMPARE(prompter.Questions()[0].text,
             "The following error occured when trying to send the code:" + code +
                 " to the projector: " + error + ". The most likely cause is the " + name +
                 " code is incorrect. Projector codes usually consist of &H followed by two more "
                 "digits that can be numbers 0-9 or letters A-F.");
    QVERIFY(!control.MSComm1.IsOpen());
    // Nothing of the failed code went out.
    control.Run(Command::PowerOn);
    QCOMPARE(pair.ReadPeer(ProjectorCode::BufferSize, EventTimeoutMs), Block("\x01"));
}

QTEST_MAIN(tst_ProjectorControl)
#include "tst_projectorcontrol.moc"
