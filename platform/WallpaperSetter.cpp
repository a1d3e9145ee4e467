#include "platform/WallpaperSetter.h"

#include "platform/Launcher.h"
#include "platform/Services.h"

#include <QUrl>

namespace {

QList<QStringList> CommandsForOne(const QString& desktop, const QString& path) {
    // A proper URI: blanks and other characters encoded.
    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
    const QString d = desktop.trimmed().toUpper();
    const auto gsettings = [](const char* schema, const char* key, const QString& value) {
        return QStringList{QStringLiteral("gsettings"), QStringLiteral("set"),
                           QString::fromLatin1(schema), QString::fromLatin1(key), value};
    };
    if (d == QLatin1String("GNOME") || d == QLatin1String("UNITY") ||
        d == QLatin1String("BUDGIE") || d == QLatin1String("PANTHEON"))
        // The dark style has a wallpaper of its own.
        return {gsettings("org.gnome.desktop.background", "picture-uri", uri),
                gsettings("org.gnome.desktop.background", "picture-uri-dark", uri)};
    if (d == QLatin1String("X-CINNAMON") || d == QLatin1String("CINNAMON"))
        return {gsettings("org.cinnamon.desktop.background", "picture-uri", uri)};
    if (d == QLatin1String("MATE"))
        return {gsettings("org.mate.background", "picture-filename", path)};
    if (d == QLatin1String("KDE"))
        return {{QStringLiteral("plasma-apply-wallpaperimage"), path}};
    if (d == QLatin1String("XFCE"))
        return {{QStringLiteral("xfconf-query"), QStringLiteral("-c"),
                 QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                 QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image"),
                 QStringLiteral("-s"), path}};
    if (d == QLatin1String("LXQT"))
        return {{QStringLiteral("pcmanfm-qt"), QStringLiteral("--set-wallpaper"), path}};
    if (d == QLatin1String("LXDE"))
        return {{QStringLiteral("pcmanfm"), QStringLiteral("--set-wallpaper"), path}};
    return {};
}

class DesktopWallpaper : public WallpaperSetter {
public:
    bool SetWallpaper(const QString& path, bool) override {
        const QList<QStringList> commands =
            CommandsFor(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), path);
        if (commands.isEmpty())
            return false;
        Launcher& launcher = Services::launcher();
        bool started = true;
        for (const QStringList& command : commands)
            started = launcher.StartProgram(command.first(), command.mid(1)) && started;
        return started;
    }
};

WallpaperSetter* installed = nullptr;

} // namespace

QList<QStringList> WallpaperSetter::CommandsFor(const QString& desktops, const QString& path) {
    // The first desktop of the list that is known here.
    for (const QString& desktop : desktops.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QList<QStringList> commands = CommandsForOne(desktop, path);
        if (!commands.isEmpty())
            return commands;
    }
    return {};
}

WallpaperSetter* WallpaperSetter::Current() {
    if (installed)
        return installed;
    static DesktopWallpaper desktop;
    const QList<QStringList> commands =
        CommandsFor(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), QStringLiteral("/"));
    if (commands.isEmpty() || !Services::launcher().ProgramAvailable(commands.first().first()))
        return nullptr;
    return &desktop;
}

void WallpaperSetter::Install(WallpaperSetter* setter) {
    installed = setter;
}
