#pragma once

class clsOptions;
class clsProjector;
class ProjectorSetups;
class ProjectorSetupsView;

// The setups window's projector setup files: opening one into the look being
// edited (a file that does not read changes nothing), and saving the edited
// look to the file last named or to a new one.
class ProjectorSetupFiles {
public:
    ProjectorSetupFiles(ProjectorSetups& setups, clsOptions& options, clsProjector& engine,
                        ProjectorSetupsView& view);

    void Open();
    void Save();
    void SaveAs();

private:
    bool Write();

    ProjectorSetups& m_setups;
    clsOptions& m_options;
    clsProjector& m_engine;
    ProjectorSetupsView& m_view;
};
