/*
 * Keeps a working copy of the projector codes and the port apart from the settings. Loading fills
 * the copy, typing a code or clicking a port marks it changed, and Save, Done or Cancel decide
 * whether it goes into the settings in memory, from there on to the file, or nowhere. PCChanged
 * steers the questions asked on the way; the port settings window raises it too, after putting its
 * own values straight into the settings.
 */
#include "setups/ProjectorCodes.h"

#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/CommPortText.h"
#include "settings/clsOptions.h"

namespace {

// The code settings in the order of the boxes.
using CodeField = QString SerialControlSettings::*;
// The position in this table is the index into txtCode for both loading and storing: txtCode[4] is
// PCVGA1Input and txtCode[8] is PCUnFreeze. Moving a row moves the code to another box.
constexpr std::array<CodeField, ProjectorCodes::CodeCount> CodeFields = {
    &SerialControlSettings::PCPowerOn,     &SerialControlSettings::PCPowerOff,
    &SerialControlSettings::PCBlank,       &SerialControlSettings::PCFreeze,
    &SerialControlSettings::PCVGA1Input,   &SerialControlSettings::PCVGA2Input,
    &SerialControlSettings::PCVideo1Input, &SerialControlSettings::PCVideo2Input,
    &SerialControlSettings::PCUnFreeze,    &SerialControlSettings::PCUnBlank,
};

} // namespace

ProjectorCodes::ProjectorCodes(clsOptions& options) : m_options(options) {}

void ProjectorCodes::Load() {
    LoadCodes();
    PCChanged = false;
}

void ProjectorCodes::LoadCodes() {
    const SerialControlSettings& s = m_options.Serial;
    CommPort = s.PCComPort;
    for (int i = 0; i < CodeCount; ++i)
        txtCode[i] = s.*CodeFields[i];
    // A path or a number beyond the buttons marks none.
    const qint16 n = CommPortText::Number(CommPort);
    MarkedPort = n >= 1 && n <= PortButtons ? n : 0;
}

void ProjectorCodes::StoreCodes() {
    SerialControlSettings& s = m_options.Serial;
    for (int i = 0; i < CodeCount; ++i)
        s.*CodeFields[i] = txtCode[i];
    // No button marked: a device path chosen outside the buttons stays.
    s.PCComPort = CommPortText::IsDevicePath(CommPort) ? CommPort : CommPortText::FromNumber(0);
    // A marked button wins over the value just stored, and CommPort is set to the same text so
    // that the copy and the setting agree.
    if (MarkedPort != 0) {
        s.PCComPort = CommPortText::FromNumber(qint16(MarkedPort));
        CommPort = s.PCComPort;
    }
}

void ProjectorCodes::txtCode_Change(int index, const QString& text) {
    txtCode[index] = text;
    PCChanged = true;
}

void ProjectorCodes::optComPort_Click(int number) {
    PCChanged = true;
    MarkedPort = number;
    CommPort = CommPortText::FromNumber(qint16(number));
}

bool ProjectorCodes::cmdConfigureComPort_Click() {
    if (CommPortText::IsChosen(CommPort))
        return true;
    Services::prompter().MsgBox(QStringLiteral("You must select a comm port first."), vbInformation,
                                QStringLiteral("No comm port selected!"));
    return false;
}

bool ProjectorCodes::StoreAndSave() {
    StoreCodes();
    // The store comes first because SavePC takes its values from m_options. When the write fails,
    // the settings in memory already hold the edits, but PCChanged stays true, so Done and Cancel
    // still ask.
    if (!m_options.SavePC())
        return false;
    PCChanged = false;
    return true;
}

void ProjectorCodes::cmdSave_Click() {
    if (PCChanged &&
        Services::prompter().MsgBox(QStringLiteral("Are you sure? Overwrite previous settings?"),
                                    vbYesNo, QStringLiteral("Overwrite?")) != vbYes)
        return;
    StoreAndSave();
}

bool ProjectorCodes::cmdDone_Click() {
    if (!PCChanged)
        return true;
    switch (Services::prompter().MsgBox(QStringLiteral("Changes have not been saved. Save first?"),
                                        vbYesNoCancel, QStringLiteral("Save changes?"))) {
    case vbYes:
        // A failed write has been reported; the window stays open with its
        // edits so that nothing is lost without the operator knowing.
        return StoreAndSave();
    // No skips the file but not the settings in memory, which take the edits. PCChanged stays true
    // until the next Load or successful save.
    case vbNo:
        StoreCodes();
        return true;
    default:
        return false;
    }
}

bool ProjectorCodes::cmdCancel_Click() {
    if (!PCChanged)
        return true;
    return Services::prompter().MsgBox(
               QStringLiteral("Changes have not been saved. Are you sure you want to exit and "
                              "discard changes?"),
               vbYesNo, QStringLiteral("Discard changes?")) == vbYes;
}
