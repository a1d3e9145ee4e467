#include "core/FormRegistry.h"
#include "platform/Prompter.h"
#include "utilities/common/frmBackdrop.h"
#include "utilities/merge/MergeStart.h"
#include "utilities/merge/frmMerge.h"

#include <QApplication>

namespace {
// The program's windows, as the registry unloads them, before the
// application object goes.
int Ending(int code) {
    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("canticorama-merge"));
    Prompter::SetDefaultTitle(QStringLiteral("Merge"));
    QString source, destination;
    RegisterForm(QStringLiteral("frmBackdrop"), [] {
        return new frmBackdrop(QStringLiteral("Canticorama! song file merge utility"));
    });
    auto* backdrop = LoadFormAs<frmBackdrop>(QStringLiteral("frmBackdrop"));
    RegisterForm(QStringLiteral("frmMerge"),
                 [&] { return new frmMerge(source, destination, backdrop); });
    backdrop->show();
    backdrop->activateWindow();
    if (!MergeStart::Main(backdrop, &source, &destination))
        return Ending(0);
    auto* window = LoadFormAs<frmMerge>(QStringLiteral("frmMerge"));
    backdrop->Clicked = [window] { window->activateWindow(); };
    window->Controller().OnExit = [window, backdrop] {
        window->hide();
        backdrop->hide();
        QCoreApplication::exit(0);
    };
    window->show();
    window->move(backdrop->geometry().center() - window->rect().center());
    window->repaint();
    window->GetReady();
    if (window->Controller().Ended())
        return Ending(0);
    return Ending(app.exec());
}
