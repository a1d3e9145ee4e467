#include "setups/ProjectorSetupsEntry.h"

#include "core/FormRegistry.h"
#include "setups/ProjectorSetupsOpening.h"
#include "setups/frmCommSettings.h"
#include "setups/frmFonts.h"
#include "setups/frmProjectorCodes.h"
#include "setups/frmProjectorControl.h"
#include "setups/frmProjectorOptions.h"
#include "setups/frmTransitions.h"

namespace {

frmProjectorOptions* SetupsWindow() {
    return LoadFormAs<frmProjectorOptions>(QStringLiteral("frmProjectorOptions"));
}

class ProgramOpening : public ProjectorSetupsOpening {
public:
    bool Load(ProjectorSetups::SetupsMode mode) override {
        frmProjectorOptions* window = SetupsWindow();
        if (!window)
            return false;
        if (window->isVisible()) {
            window->activateWindow();
            return false;
        }
        ProjectorSetups& setups = window->Setups();
        setups.Load();
        setups.Mode = mode;
        window->ApplyMode();
        return true;
    }
    void Show(const QString& reloadFile, QWidget* owner) override {
        frmProjectorOptions* window = SetupsWindow();
        if (!window)
            return;
        if (owner && window->parentWidget() != owner)
            window->setParent(owner, window->windowFlags());
        ProjectorSetups& setups = window->Setups();
        setups.FirstActivate = true;
        setups.ProjectorOptionsReloadFile = reloadFile;
        window->show();
    }
    void Unload() override {
        if (frmProjectorOptions* window = SetupsWindow())
            window->Setups().Unload();
    }
};

ProjectorSetupsOpening*& Installed() {
    static ProjectorSetupsOpening* installed = nullptr;
    return installed;
}

} // namespace

ProjectorSetupsOpening::~ProjectorSetupsOpening() = default;

ProjectorSetupsOpening& ProjectorSetupsOpening::Instance() {
    static ProgramOpening program;
    return Installed() ? *Installed() : program;
}

void ProjectorSetupsOpening::Install(ProjectorSetupsOpening* opening) {
    Installed() = opening;
}

void OpenProjectorSetups(ProjectorSetups::SetupsMode mode, const QString& reloadFile,
                         QWidget* owner) {
    ProjectorSetupsOpening& opening = ProjectorSetupsOpening::Instance();
    if (opening.Load(mode))
        opening.Show(reloadFile, owner);
}

void RegisterSetupsForms() {
    RegisterForm(QStringLiteral("frmProjectorOptions"), [] { return new frmProjectorOptions; });
    RegisterForm(QStringLiteral("frmFonts"), [] { return new frmFonts; });
    RegisterForm(QStringLiteral("frmProjectorControl"), [] { return new frmProjectorControl; });
    RegisterForm(QStringLiteral("frmTransitions"), [] { return new frmTransitions; });
    // The codes window serves the loaded control window, the port settings
    // window the codes window open over it; each is made for one use.
    RegisterForm(QStringLiteral("frmProjectorCodes"), []() -> QWidget* {
        auto* control =
            dynamic_cast<frmProjectorControl*>(FindForm(QStringLiteral("frmProjectorControl")));
        return control ? new frmProjectorCodes(control->Control(), control) : nullptr;
    });
    RegisterForm(QStringLiteral("frmCommSettings"), []() -> QWidget* {
        auto* control =
            dynamic_cast<frmProjectorControl*>(FindForm(QStringLiteral("frmProjectorControl")));
        auto* codes =
            dynamic_cast<frmProjectorCodes*>(FindForm(QStringLiteral("frmProjectorCodes")));
        return control && codes ? new frmCommSettings(codes->Codes(), control->Control(), codes)
                                : nullptr;
    });
}
