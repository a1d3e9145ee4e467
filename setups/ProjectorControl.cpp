/*
 * Sends projector commands over the serial port, one complete open, send and close for each. Run
 * looks up the command's row, lets OpenCommPort fill in port and line settings and open the line,
 * converts the stored code text to bytes and hands them to MSComm1. Failures travel as texts and
 * are shown to the operator where they occur, so Run returns nothing. The port settings window
 * uses OpenCommPort by itself as a connection test and must close MSComm1 afterwards, since a port
 * left open makes the next opening fail.
 */
#include "setups/ProjectorControl.h"

#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/CommPortText.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorCode.h"
#include "setups/SerialLineSettings.h"

namespace {

// What sets one command apart from another: the setting that holds its code, the message shown
// when that setting is empty, and the name used in the message about a failed send. The code is a
// pointer to member, so the text is read from the settings when the command runs and later edits
// are picked up.
struct CommandRow {
    QString SerialControlSettings::*code;
    const char* missing;
    const char* name;
};

// The command's enum value is the index into the table, so the rows must stand in the order of
// Command: UnBlank is 3 and row 3 holds PCUnBlank. This is not the order of the code boxes, where
// Unblank comes last. A new command needs its row at the same position.
const CommandRow& RowOf(ProjectorControl::Command command) {
    static const CommandRow rows[] = {
        {&SerialControlSettings::PCPowerOn,
         "Power on code has not been entered. Look up the power on code in your projector's "
         "user's manual, then click 'Setup' and enter it in the 'Power on' field.",
         "Power on"},
        {&SerialControlSettings::PCPowerOff,
         "Power off code has not been entered. Look up the power off code in your projector's "
         "user's manual, then click 'Setup' and enter it in the 'Power off' field.",
         "Power off"},
        {&SerialControlSettings::PCBlank,
         "Blank code has not been entered. Look up the Blank code in your projector's user's "
         "manual, then click 'Setup' and enter it in the 'Blank' field.",
         "Blank"},
        {&SerialControlSettings::PCUnBlank,
         "Unblank code has not been entered. Look up the Unblank code in your projector's user's "
         "manual, then click 'Setup' and enter it in the 'Unblank' field. If your projector has "
         "no Unblank code, the Blank function is probably a toggle - just click the blank button "
         "again to unblank the projector.",
         "Unblank"},
        {&SerialControlSettings::PCFreeze,
         "Freeze code has not been entered. Look up the Freeze code in your projector's user's "
         "manual, then click 'Setup' and enter it in the 'Freeze' field.",
         "Freeze"},
        {&SerialControlSettings::PCUnFreeze,
         "Unfreeze code has not been entered. Look up the Unfreeze code in your projector's "
         "user's manual, then click 'Setup' and enter it in the 'Unfreeze' field. If your "
         "projector has no Unfreeze code then the freeze function is probably a toggle - just "
         "hit the freeze button again to unfreeze the projector.",
         "Unfreeze"},
        {&SerialControlSettings::PCVGA1Input,
         "VGA 1 code has not been entered. Look up the VGA 1 input select code in your "
         "projector's user's manual, then click 'Setup' and enter it in the 'VGA 1' field.",
         "VGA 1 input"},
        {&SerialControlSettings::PCVGA2Input,
         "VGA 2 code has not been entered. Look up the VGA 2 input select code in your "
         "projector's user's manual, then click 'Setup' and enter it in the 'VGA 2' field.",
         "VGA 2 input"},
        {&SerialControlSettings::PCVideo1Input,
         "Video 1 code has not been entered. Look up the Video 1 input select code in your "
         "projector's user's manual, then click 'Setup' and enter it in the 'Video 1' field.",
         "Video 1 input"},
        {&SerialControlSettings::PCVideo2Input,
         "Video 2 code has not been entered. Look up the Video 2 input select code in your "
         "projector's user's manual, then click 'Setup' and enter it in the 'Video 2' field.",
         "Video 2 input"},
    };
    return rows[int(command)];
}

} // namespace

ProjectorControl::ProjectorControl(clsOptions& options) : m_options(options) {}

QString ProjectorControl::OpenCommPort(QString& port, QString& settings) {
    if (!CommPortText::IsChosen(port))
        port = m_options.Serial.PCComPort;
    // The second test looks at the stored port that has just been taken over. When that is not
    // chosen either, the method returns before MSComm1 is touched.
    if (!CommPortText::IsChosen(port)) {
        Services::prompter().MsgBox(
            QStringLiteral("You must select a comm port and configure it's settings first. Look up "
                           "the information in your projector's owners manual, then click the "
                           "'Setup' button."),
            vbInformation, QStringLiteral("No comm port selected!"));
        return QStringLiteral("No comm port selected.");
    }
    if (settings.isEmpty()) {
        const SerialControlSettings& s = m_options.Serial;
        settings = SerialLineSettings::Join(s.PCBaudRate, s.PCParity, s.PCDataBits, s.PCStopBits);
    }
    // Each step is tried after a failed one; the last failure is reported.
    QString error;
    // The braced list calls all three methods, from left to right, before the loop looks at the
    // first result. Open is therefore tried even when SetSettings has failed, and the port can be
    // open although an error is returned. If both the settings and the opening fail, the text from
    // Open is the one shown.
    for (const QString& step :
         {MSComm1.SetCommPort(port), MSComm1.SetSettings(settings), MSComm1.Open()})
        if (!step.isEmpty())
            error = step;
    if (!error.isEmpty()) {
        Services::prompter().MsgBox(
            QStringLiteral("The following error occured while trying to establish a connection "
                           "with the projector: ") +
                error,
            vbCritical, QStringLiteral("Communication error!"));
        return error;
    }
    // Callers compare with this exact text; any other result is a failure that has already been
    // shown.
    return QStringLiteral("OK");
}

void ProjectorControl::Run(Command command) {
    const CommandRow& row = RowOf(command);
    QString port;
    QString settings;
    if (OpenCommPort(port, settings) == QLatin1String("OK")) {
        const QString code = m_options.Serial.*row.code;
        // Reached only with the port open, so a missing code is reported after the connection has
        // been made, and a connection failure hides it.
        if (code.isEmpty()) {
            Services::prompter().MsgBox(QString::fromUtf8(row.missing), vbOKOnly,
                                        QStringLiteral("Code not defined!"));
        } else {
            // The buffer is filled to its full 32 bytes whatever the length of the code: "&H02 65"
            // gives the bytes 2 and 65 and then 30 zeros. A piece that does not convert, such as
            // "300", returns an error, and then nothing is sent at all.
            QByteArray buffer;
            QString error = ProjectorCode::CodeToBytes(code, buffer);
            if (error.isEmpty())
                error = MSComm1.Output(buffer);
            if (!error.isEmpty())
                Services::prompter().MsgBox(
                    QStringLiteral("The following error occured when trying to send the code:") +
                        m_options.Serial.*row.code + QStringLiteral(" to the projector: ") + error +
                        QStringLiteral(". The most likely cause is the ") +
                        QString::fromUtf8(row.name) +
                        QStringLiteral(" code is incorrect. Projector codes usually consist of &H "
                                       "followed by two more digits that can be numbers 0-9 or "
                                       "letters A-F."),
                    vbOKOnly, Prompter::DefaultTitle());
        }
    }
    // Stands outside the test for "OK" because a failed OpenCommPort may still have opened the
    // port; closing one that is not open does nothing. Output has already waited for the bytes to
    // leave, so a successful send is not cut short here.
    MSComm1.Close();
}
