#include "app/HandOverDispatch.h"

#include <algorithm>

const QStringList& HandOverDispatch::BusyWhenLoaded() {
    static const QStringList names{
        QStringLiteral("frmAbout"),        QStringLiteral("frmProjectorCodes"),
        QStringLiteral("frmCommSettings"), QStringLiteral("frmFormat"),
        QStringLiteral("frmCCLIOptions"),  QStringLiteral("frmGeneralOptions")};
    return names;
}

const QStringList& HandOverDispatch::BusyWhenVisible() {
    static const QStringList names{QStringLiteral("frmMouseOnly"), QStringLiteral("frmAddEdit"),
                                   QStringLiteral("frmQue")};
    return names;
}

HandOverDispatch::Action HandOverDispatch::Decide(const QString& entry, const Windows& windows) {
    // "Debug" is a command line for the running program's developer, not a
    // file: it is dropped as a busy program drops a file.
    if (entry.compare(QLatin1String("Debug"), Qt::CaseInsensitive) == 0)
        return Action::Drop;
    const auto any = [](const QStringList& names, const std::function<bool(const QString&)>& is) {
        return std::any_of(names.begin(), names.end(), is);
    };
    if (any(BusyWhenLoaded(), windows.loaded) || any(BusyWhenVisible(), windows.visible))
        return Action::Drop;
    // The step under the box goes on once it is answered: nothing changes
    // under it.
    if (windows.boxOpen)
        return Action::Wait;
    if (windows.visible(QStringLiteral("frmDisplayManager")) && !windows.consoleActivating)
        return Action::OpenInConsole;
    if (!windows.visible(QStringLiteral("frmStartup")))
        return Action::Wait;
    return Action::OpenConsole;
}
