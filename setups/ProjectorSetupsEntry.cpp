#include "setups/ProjectorSetupsEntry.h"

#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/ProjectorControlWindow.h"
#include "setups/ProjectorControlPresser.h"
#include "setups/frmCommSettings.h"
#include "setups/frmFonts.h"
#include "setups/frmProjectorCodes.h"
#include "setups/frmProjectorControl.h"
#include "setups/frmProjectorOptions.h"
#include "setups/frmTransitions.h"

namespace {

const QString ControlFormName = QStringLiteral("frmProjectorControl");

class ProgramControlWindow : public ProjectorControlWindow {
public:
    bool Open(QWidget* owner, qint32 left, qint32 top) override {
        QWidget* window = LoadForm(ControlFormName);
        if (!window)
            return false;
        if (owner && window->parentWidget() != owner)
            window->setParent(owner, window->windowFlags());
        window->move(int(left / TwipsPerPixel), int(top / TwipsPerPixel));
        window->show();
        return true;
    }
    void Close(qint32& left, qint32& top) override {
        if (const QWidget* window = FindForm(ControlFormName)) {
            left = qint32(window->x() * TwipsPerPixel);
            top = qint32(window->y() * TwipsPerPixel);
        }
        UnloadForm(ControlFormName);
    }
    void PressFreeze() override { m_presser.PressFreeze(); }
    void PressUnfreeze() override { m_presser.PressUnfreeze(); }

private:
    ProjectorControlPresser m_presser;
};

} // namespace

void RegisterSetupsForms(ProjectorControlSwitch& controlSwitch) {
    static ProgramControlWindow controlWindow;
    ProjectorControlWindow::Install(&controlWindow);
    RegisterForm(QStringLiteral("frmProjectorOptions"), [] { return new frmProjectorOptions; });
    RegisterForm(QStringLiteral("frmFonts"), [] { return new frmFonts; });
    RegisterForm(QStringLiteral("frmProjectorControl"),
                 [&controlSwitch] { return new frmProjectorControl(controlSwitch); });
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
