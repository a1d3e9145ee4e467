#pragma once

#include "app/Main.h"
#include "app/frmStartup.h"
#include "core/FormRegistry.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QUrl>
#include <memory>

// Records what would have been opened or started.
class StartLauncher : public Launcher {
public:
    bool OpenUrl(const QUrl& url, std::function<void()> = {}) override {
        opened << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        return openWorks;
    }
    bool StartProgram(const QString& program, const QStringList&, const QString&) override {
        started << program;
        return startWorks;
    }
    // A desktop whose browser opens a window (Debian's x-www-browser).
    std::optional<QByteArray> RunForOutput(const QString& program, const QStringList& arguments,
                                           int timeoutMs) override {
        if (program == QLatin1String("xdg-mime"))
            return std::nullopt;
        return Launcher::RunForOutput(program, arguments, timeoutMs);
    }
    bool ProgramAvailable(const QString& program) override {
        return program == QLatin1String("x-www-browser") || Launcher::ProgramAvailable(program);
    }
    QStringList opened;
    QStringList started;
    bool startWorks = true;
    // False: the desktop has no browser.
    bool openWorks = true;
};

// One start of the program in the program folder set for the test: the
// settings files written where missing, the windows registered, and the
// settings read as start-up reads them. Shuts the program down at the end.
class ProgramStart {
public:
    ProgramStart() {
        Services::SetLauncher(&launcher);
        clsOptions::WriteMissingSettingsFiles();
        clsOptions& o = clsOptions::Instance();
        o.LoadGeneral();
        o.LoadMisc();
        RegisterProgramForms(ProgramLinks(), ProgramWindowLinks());
    }
    ~ProgramStart() {
        ShutDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services::SetLauncher(nullptr);
    }
    // The settings as the file now holds them.
    static std::unique_ptr<clsOptions> Saved() {
        auto saved = std::make_unique<clsOptions>();
        saved->LoadMisc();
        return saved;
    }
    frmStartup* Navigation() { return LoadFormAs<frmStartup>(QStringLiteral("frmStartup")); }
    // The program has ended: every window is gone.
    static bool Ended() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !FindForm(QStringLiteral("frmStartup")) &&
               QApplication::topLevelWidgets().size() <= 1;
    }
    ScriptedPrompter prompter;
    StartLauncher launcher;
};
