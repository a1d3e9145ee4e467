#pragma once

#include "setups/FontsWindowHost.h"
#include "setups/ProjectorSetups.h"
#include "setups/ProjectorSetupsView.h"

#include "platform/LongLines.h"
#include "ui_frmProjectorOptions.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class frmFonts;
class PresentationLink;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class SetupsLiveControls;
class SongProjectorSetup;

// "Projector setups": the projector look edited with a live preview on the
// projector. The window holds its form and shows its controller's record;
// each handler hands its click on. Closing hides it: the controller and its
// working values live as long as the program, and each opening starts its
// controls afresh (ProjectorSetups::Load).
class frmProjectorOptions : public QDialog, public ProjectorSetupsView, public FontsWindowHost {
    Q_OBJECT
public:
    // slides: the slide windows, whose open show ends before a preview on
    // the operator's monitor; song and controls: the console's current song
    // and live controls, as its controller reaches them.
    frmProjectorOptions(PresentationLink& slides, const SongProjectorSetup& song,
                        SetupsLiveControls& controls, QWidget* owner = nullptr);
    ~frmProjectorOptions() override;

    ProjectorSetups& Setups() override { return *m_setups; }
    // The controls of the mode: what only the default setup holds, Cancel,
    // "Save as default" and the setup file entries.
    void ApplyMode();

    void ShowRecord(const ProjectorSetups& setups) override;
    void ShowCaption(const QString& caption) override { setWindowTitle(OneLine(caption)); }
    QWidget* DialogOwner() override { return this; }
    void TakeFocus() override;
    void CloseFonts() override;
    void Unload() override;

    void Form_Load();
    void Form_Activate() { m_setups->Form_Activate(); }
    void cmdDone_Click() { m_setups->cmdDone_Click(); }
    void cmdCancel_Click() { m_setups->cmdCancel_Click(); }
    void cmdLoadDefault_Click() { m_setups->cmdLoadDefault_Click(); }
    void cmdSave_Click() { m_setups->cmdSave_Click(); }
    void cmdFonts_Click();
    void cmdViewInPriMon_Click() { m_setups->cmdViewInPriMon_Click(); }
    void cmdProjectorBackgroundImage_Click() { m_setups->cmdProjectorBackgroundImage_Click(); }
    void picProjectorIcon_Click() { m_setups->picProjectorIcon_Click(); }
    void cboProjectorMonitor_Click(int index);
    void mnuOpen_Click() { m_setups->mnuOpen_Click(); }
    void mnuSave_Click() { m_setups->mnuSave_Click(); }
    void mnuSaveAs_Click() { m_setups->mnuSaveAs_Click(); }
    void mnuProjSetupHelp_Click();

    // The font window closed: the record again, and the focus back here.
    void FontsClosed() override;
    void ShowSetupsHelp() override { mnuProjSetupHelp_Click(); }

    // The form's controls by their names, for tests that drive the window as
    // the operator does. No other window touches them.
    const Ui::frmProjectorOptions& Form() const { return *ui; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeClickable(QWidget* control, std::function<void()> handler);
    std::unique_ptr<Ui::frmProjectorOptions> ui;
    std::unique_ptr<ProjectorSetups> m_setups;
    std::array<std::vector<QCheckBox*>, SetupGroupCount> m_groupBoxes;
    std::array<QFrame*, ProjectorLookRecord::SwatchCount> m_swatches{};
    std::array<QLabel*, ProjectorLookRecord::SwatchCount> m_colorCaptions{};
    QAction* m_fileDivider = nullptr;
    QHash<QObject*, std::function<void()>> m_clickable;
    bool m_showing = false;
    bool m_unloading = false;
    // The font window, once this window has opened it.
    QPointer<frmFonts> m_fonts;
};
