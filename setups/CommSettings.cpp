/*
 * Edits the serial line settings through four lists of fixed texts, where a selection is an index
 * into its list. Load turns the stored values into indexes, Choose changes one and marks a change,
 * and Done turns the indexes back into settings, then opens and closes the port once as a test.
 * What is stored here stays in memory; Done raises PCChanged in the codes window's object so that
 * the change gets saved from there.
 */
#include "setups/CommSettings.h"

#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorCodes.h"
#include "setups/ProjectorControl.h"

namespace {

qint16 WholeNumber(const QString& entry) {
    // "1.5" stop bits is stored as 2: the setting is a whole number and a
    // Linux line has no 1.5 stop bits.
    return qint16(SettingsFileReader::RoundHalfEven(entry.toDouble()));
}

} // namespace

CommSettings::CommSettings(clsOptions& options, ProjectorCodes& codes, ProjectorControl& control)
    : m_options(options), m_codes(codes), m_control(control) {}

const QStringList& CommSettings::Entries(List list) {
    static const std::array<QStringList, ListCount> entries = {
        QStringList{"9600", "19200", "38400", "57600", "115200"},
        QStringList{"N", "E", "M", "O", "S"},
        QStringList{"8", "7"},
        QStringList{"1", "1.5", "2"},
    };
    return entries[list];
}

void CommSettings::Load() {
    LoadCommSettings();
    m_changed = false;
}

void CommSettings::LoadCommSettings() {
    const SerialControlSettings& s = m_options.Serial;
    const std::array<QString, ListCount> stored = {
        s.PCBaudRate, s.PCParity, QString::number(s.PCDataBits), QString::number(s.PCStopBits)};
    // Exact texts, case counted; no match leaves the first entry.
    for (int list = 0; list < ListCount; ++list)
        Selected[list] = qMax(0, Entries(List(list)).indexOf(stored[list]));
}

void CommSettings::StoreCommSettings() {
    SerialControlSettings& s = m_options.Serial;
    s.PCBaudRate = Entries(BaudRate)[Selected[BaudRate]];
    s.PCParity = Entries(Parity)[Selected[Parity]];
    s.PCDataBits = WholeNumber(Entries(DataBits)[Selected[DataBits]]);
    // Choosing "1.5" (index 1) stores 2, so the next load looks for the text "2" and selects index
    // 2.
    s.PCStopBits = WholeNumber(Entries(StopBits)[Selected[StopBits]]);
    m_changed = false;
}

void CommSettings::Choose(List list, int index) {
    Selected[list] = index;
    m_changed = true;
}

void CommSettings::cmdDone_Click() {
    // Tested before the store, because StoreCommSettings clears m_changed.
    if (m_changed)
        m_codes.PCChanged = true;
    StoreCommSettings();
    // Local copies, because OpenCommPort may write to both arguments. The empty settings make it
    // take the stored line settings, so the store above has to come first.
    QString port = m_codes.CommPort;
    QString settings;
    m_control.OpenCommPort(port, settings);
    m_control.MSComm1.Close();
}

bool CommSettings::cmdCancel_Click() {
    if (!m_changed)
        return true;
    return Services::prompter().MsgBox(QStringLiteral("Are you sure? Exit and discard changes?"),
                                       vbYesNo, QStringLiteral("Changes not saved!")) == vbYes;
}
