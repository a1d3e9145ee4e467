#pragma once

#include <QString>
#include <array>

class clsOptions;

// The projector codes window's rules: the ten code texts and the chosen port
// as edited, whether they differ from what the settings hold, and the steps
// of Save, Done and Cancel with their questions. Only Save (or Yes at Done)
// writes "PC.dat"; the port settings window reaches the settings directly.
class ProjectorCodes {
public:
    static constexpr int CodeCount = 10;
    static constexpr int PortButtons = 4;

    explicit ProjectorCodes(clsOptions& options);

    // Edits not yet stored in the settings.
    bool PCChanged = false;
    // The chosen port as the setting holds it: a number (0 none) or a
    // device path, which keeps standing until a port button is chosen.
    QString CommPort;
    // The code boxes, txtCode(0) to txtCode(9), in the settings' order of
    // the boxes (8 is Unfreeze, 9 Unblank).
    std::array<QString, CodeCount> txtCode;
    // The marked port button, 1 to 4; 0 when none is marked.
    int MarkedPort = 0;

    // The window loaded: the stored values, nothing changed.
    void Load();
    void LoadCodes();
    void StoreCodes();

    void txtCode_Change(int index, const QString& text);
    void optComPort_Click(int number);
    // True when the port settings window may open: a port is chosen.
    bool cmdConfigureComPort_Click();
    void cmdSave_Click();
    // True when the window closes (Done, and the close box).
    bool cmdDone_Click();
    // True when the window closes.
    bool cmdCancel_Click();

private:
    // Stores the edits and writes "PC.dat"; false (the edits still marked
    // as unsaved) when the write failed and was reported.
    bool StoreAndSave();
    clsOptions& m_options;
};
