#pragma once

#include "core/ProjectorSetupsOpening.h"
#include "projector/ProjectorSetupsWindow.h"
#include "settings/ProjectorLook.h"
#include "setups/ProjectorLookRecord.h"

#include <QString>
#include <memory>

class clsOptions;
class clsProjector;
class PresentationLink;
class ProjectorSetupFiles;
class ProjectorSetupsView;
class SetupsLiveControls;
class SongProjectorSetup;
class QWidget;

// The projector setups: the look being edited (the record), the rules of
// every control of the setups and font windows, the live and quick previews,
// storing and validating the look, the window's commands and the setup files
// it opens and saves. The windows show the record and hand each click here;
// tests drive it without them.
class ProjectorSetups {
public:
    using SetupsMode = ProjectorSetupsMode;
    // What RefreshProjector draws with: the working values, or the settings.
    enum RefreshMode { WorkingValues = 1, StoredSettings = 2 };

    // slides: the slide windows, whose open show ends before the projector
    // window comes onto the operator's monitor. song: the console's current
    // song, whose own setup the first activation opens; controls: the
    // console's live controls, taken while the window is open.
    ProjectorSetups(clsOptions& options, clsProjector& engine, ProjectorSetupsView& view,
                    PresentationLink& slides, const SongProjectorSetup& song,
                    SetupsLiveControls& controls);
    ~ProjectorSetups();
    ProjectorSetups(const ProjectorSetups&) = delete;
    ProjectorSetups& operator=(const ProjectorSetups&) = delete;

    ProjectorLookRecord Record;

    SetupsMode Mode = SetupsMode::DefaultSetup;
    bool DefaultSettingChanged = false;
    // The caption's "-Custom": changes neither loaded nor saved.
    bool ProjectorChanged = false;
    QString ProjectorOptionsReloadFile;
    bool FirstActivate = false;
    bool SettingIndicators = false;
    QString CurrentSetupFile;
    QString CaptionSetupName;
    QString ActivateCaptionName;
    // The console's buttons as they were at the first activation.
    bool FreezeWasEnabled = false;
    bool PrevSubWasEnabled = false;
    bool PrevFullWasEnabled = false;
    bool NextSubWasEnabled = false;
    bool NextFullWasEnabled = false;
    // The projector's monitor at the first activation (Cancel goes back to it).
    qint16 ActivateMonitor = 0;
    qint16 ActivateProjectorDisplay = 0;

    // The controls that only the default setup holds take input.
    bool DefaultOnlyEnabled() const { return Mode == SetupsMode::DefaultSetup; }

    // The window was loaded afresh: its controls are in their design state
    // (the working values and the font window stay). The engine knows the
    // window open from here until it closes.
    void Load();
    // The loaded window goes unshown, without its closing steps; the engine
    // animates screens again.
    void Unload();
    // The window became active; only the first activation after an opening
    // does anything.
    void Form_Activate();
    void SetIndicators();
    void SetCaption();
    QString Caption() const;

    // Clicks.
    void GroupBoxClicked(SetupGroup group, int box);
    // "None", "Hor" and "Ver" beside the gradient boxes.
    void GradientCaptionClicked(int box);
    void chkUseImage_Click(bool ticked);
    void chkFrame_Click(bool ticked);
    void chkTransparant_Click(bool ticked);
    void chkTransparantCopyright_Click(bool ticked);
    void ColorCaptionClicked(ProjectorLookRecord::Swatch swatch);
    void cmdProjectorBackgroundImage_Click();
    void picProjectorIcon_Click();
    void txtMinLines_Change(const QString& text);
    void txtMaxLines_Change(const QString& text);
    // The list's selection is already in the record.
    void cboProjectorMonitor_Click();
    void cmdViewInPriMon_Click();
    // The font window: its font dialog is owned by owner (the setups window
    // when none), which it goes back to.
    void FontButtonClicked(ProjectorLookRecord::FontRow row, QWidget* owner = nullptr);
    void UnderlineClicked(ProjectorLookRecord::FontRow row, bool ticked);
    void SizeOffsetChanged(ProjectorLookRecord::FontRow row, int value);

    // Commands. Done and the close box tell whether the window closed.
    bool cmdDone_Click();
    void cmdCancel_Click();
    void cmdLoadDefault_Click();
    void cmdSave_Click();
    bool CloseRequested() { return cmdDone_Click(); }
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();

    qint32 DoColor(qint32 InitColor, const QString& Title);
    bool ValidateSpecialSettings();
    bool ApplySettingsToOptions();
    void RefreshProjector(int mode);
    void ApplyLookToProjectorWindow();
    // The look the previews draw: the record's (working values) or the
    // settings', with "None" for an unused picture.
    ProjectorLook BuildLook(int mode) const;

    // The sample song of the quick preview.
    static QString SampleText();
    static QString SampleAuthor();

    static QString ModeWord(SetupsMode mode);

    // The steps the setup file commands share with the window's own.
    // Puts a look read from a setup file into the record and the font window.
    void TakeFileLook(const ProjectorLook& look, bool noPicture);
    void Show();
    void PrepareMiniView();
    bool AskYesNo(const QString& text, const QString& title);
    void Warn(const QString& text, const QString& title);

    // What the end of a quick preview reaches: the monitor list's choice.
    ProjectorSetupsWindow& ExitPreviewLink() { return m_exitLink; }

private:
    class MonitorLink : public ProjectorSetupsWindow {
    public:
        explicit MonitorLink(ProjectorSetups& setups) : m_setups(setups) {}

    protected:
        QString ProjectorMonitorText() const override { return m_setups.Record.MonitorText(); }
        bool DefaultSettingChanged() const override { return m_setups.DefaultSettingChanged; }
        void SetDefaultSettingChanged(bool value) override {
            m_setups.DefaultSettingChanged = value;
        }
        void ApplyChosenMonitor() override { m_setups.cboProjectorMonitor_Click(); }

    private:
        ProjectorSetups& m_setups;
    };

    void MarkLookChange();
    void MarkDefaultChange();
    bool TextPageShowing() const;
    void CloseSetupWindow();
    void EndQuickPreview();

    clsOptions& m_options;
    clsProjector& m_engine;
    ProjectorSetupsView& m_view;
    PresentationLink& m_slides;
    const SongProjectorSetup& m_song;
    SetupsLiveControls& m_controls;
    MonitorLink m_exitLink;
    std::unique_ptr<ProjectorSetupFiles> m_files;
};
