#pragma once

#include <QStringList>
#include <array>

class clsOptions;
class ProjectorCodes;
class ProjectorControl;

// The port settings window's rules: the four lists and their selections, the
// changed flag, and Done's store and test-open of the port the codes window
// has chosen (stored or not).
class CommSettings {
public:
    enum List { BaudRate, Parity, DataBits, StopBits, ListCount };

    CommSettings(clsOptions& options, ProjectorCodes& codes, ProjectorControl& control);

    // The entries of each list, in order.
    static const QStringList& Entries(List list);
    // The selected entry of each list.
    std::array<int, ListCount> Selected{};

    void Load();
    void LoadCommSettings();
    void StoreCommSettings();
    // The operator chose an entry.
    void Choose(List list, int index);
    // Stores the lists and test-opens the port; the window closes after.
    void cmdDone_Click();
    // True when the window closes.
    bool cmdCancel_Click();

private:
    clsOptions& m_options;
    ProjectorCodes& m_codes;
    ProjectorControl& m_control;
    bool m_changed = false;
};
