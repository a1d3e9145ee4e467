#include "setups/ProjectorControlWindow.h"

#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "setups/ProjectorControlPresser.h"

#include <QWidget>

namespace {

const QString FormName = QStringLiteral("frmProjectorControl");

class ProgramWindow : public ProjectorControlWindow {
public:
    bool Open(QWidget* owner, qint32 left, qint32 top) override {
        QWidget* window = LoadForm(FormName);
        if (!window)
            return false;
        if (owner && window->parentWidget() != owner)
            window->setParent(owner, window->windowFlags());
        window->move(int(left / TwipsPerPixel), int(top / TwipsPerPixel));
        window->show();
        return true;
    }
    void Close(qint32& left, qint32& top) override {
        if (const QWidget* window = FindForm(FormName)) {
            left = qint32(window->x() * TwipsPerPixel);
            top = qint32(window->y() * TwipsPerPixel);
        }
        UnloadForm(FormName);
    }
    void PressFreeze() override { m_presser.PressFreeze(); }
    void PressUnfreeze() override { m_presser.PressUnfreeze(); }

private:
    ProjectorControlPresser m_presser;
};

ProjectorControlWindow*& Installed() {
    static ProjectorControlWindow* installed = nullptr;
    return installed;
}

} // namespace

ProjectorControlWindow::~ProjectorControlWindow() = default;

ProjectorControlWindow& ProjectorControlWindow::Instance() {
    static ProgramWindow program;
    return Installed() ? *Installed() : program;
}

void ProjectorControlWindow::Install(ProjectorControlWindow* window) {
    Installed() = window;
}
