#include "platform/WallpaperSetter.h"

#include "platform/Launcher.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextCodec.h"

#include <QStandardPaths>
#include <QUrl>
#include <optional>
#include <utility>

namespace {

// How long a settings program may take to print or set one value.
constexpr int kWallpaperSettingMs = 10000;

QList<WallpaperSetter::Setting> SettingsForOne(const QString& desktop,
                                               const QStringList& xfceProperties) {
    const QString d = desktop.trimmed().toUpper();
    const auto gsettings = [](const char* schema, const char* key, bool uri) {
        const QString s = QString::fromLatin1(schema), k = QString::fromLatin1(key);
        return WallpaperSetter::Setting{{QStringLiteral("gsettings"), QStringLiteral("get"), s, k},
                                        {QStringLiteral("gsettings"), QStringLiteral("set"), s, k},
                                        uri};
    };
    if (d == QLatin1String("GNOME") || d == QLatin1String("UNITY") ||
        d == QLatin1String("BUDGIE") || d == QLatin1String("PANTHEON"))
        // The dark style has a wallpaper of its own.
        return {gsettings("org.gnome.desktop.background", "picture-uri", true),
                gsettings("org.gnome.desktop.background", "picture-uri-dark", true)};
    if (d == QLatin1String("X-CINNAMON") || d == QLatin1String("CINNAMON"))
        return {gsettings("org.cinnamon.desktop.background", "picture-uri", true)};
    if (d == QLatin1String("MATE"))
        return {gsettings("org.mate.background", "picture-filename", false)};
    if (d == QLatin1String("KDE"))
        return {{{}, {QStringLiteral("plasma-apply-wallpaperimage")}, false}};
    if (d == QLatin1String("XFCE")) {
        QStringList properties = xfceProperties;
        if (properties.isEmpty())
            properties << QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image");
        QList<WallpaperSetter::Setting> settings;
        for (const QString& property : properties) {
            const QStringList query{QStringLiteral("xfconf-query"), QStringLiteral("-c"),
                                    QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                                    property};
            settings.append({query, query + QStringList{QStringLiteral("-s")}, false});
        }
        return settings;
    }
    if (d == QLatin1String("LXQT"))
        return {{{}, {QStringLiteral("pcmanfm-qt"), QStringLiteral("--set-wallpaper")}, false}};
    if (d == QLatin1String("LXDE"))
        return {{{}, {QStringLiteral("pcmanfm"), QStringLiteral("--set-wallpaper")}, false}};
    return {};
}

bool IsXfce(const QString& desktops) {
    for (const QString& desktop : desktops.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (desktop.trimmed().compare(QLatin1String("XFCE"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// What a settings program printed, or nullopt when it failed.
std::optional<QString> ReadWallpaperSetting(const QStringList& command) {
    const std::optional<QByteArray> out =
        Services::launcher().RunForOutput(command.first(), command.mid(1), kWallpaperSettingMs);
    if (!out)
        return std::nullopt;
    return TextCodec::Decode(*out).trimmed();
}

class DesktopWallpaper : public WallpaperSetter {
public:
    bool SetWallpaper(const QString& path, bool permanent) override {
        const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
        const QList<Setting> settings = SettingsFor(desktops, XfceProperties(desktops));
        if (settings.isEmpty())
            return false;
        if (permanent)
            // Meant to last: nothing to put back any more.
            m_saved.clear();
        else if (m_saved.isEmpty())
            m_saved = SettingsNow(settings);
        const QString uri = QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
        Launcher& launcher = Services::launcher();
        bool started = true;
        for (const Setting& setting : settings)
            started = launcher.StartProgram(setting.Write.first(),
                                            setting.Write.mid(1) << (setting.Uri ? uri : path)) &&
                      started;
        return started;
    }

    void RestoreWallpaper() override {
        // Waited for: the program is about to end.
        for (const QStringList& command : std::exchange(m_saved, {}))
            Services::launcher().RunAndWait(command.first(), command.mid(1), kWallpaperSettingMs);
    }

private:
    // The commands that set each setting back as it is now; a setting that
    // cannot be read is left out (and so left showing the picture).
    static QList<QStringList> SettingsNow(const QList<Setting>& settings) {
        QList<QStringList> restore;
        for (const Setting& setting : settings) {
            std::optional<QString> value;
            if (!setting.Read.isEmpty())
                value = ReadWallpaperSetting(setting.Read);
            else if (setting.Write.first() == QLatin1String("plasma-apply-wallpaperimage"))
                value = PlasmaWallpaper(
                    QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                    QStringLiteral("/plasma-org.kde.plasma.desktop-appletsrc"));
            if (value && !value->isEmpty())
                restore.append(setting.Write + QStringList{*value});
        }
        return restore;
    }

    static QStringList XfceProperties(const QString& desktops) {
        if (!IsXfce(desktops))
            return {};
        const std::optional<QString> listed =
            ReadWallpaperSetting({QStringLiteral("xfconf-query"), QStringLiteral("-c"),
                                  QStringLiteral("xfce4-desktop"), QStringLiteral("-l")});
        QStringList properties;
        if (listed)
            for (const QString& line : listed->split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (line.trimmed().endsWith(QLatin1String("/last-image")))
                    properties << line.trimmed();
        return properties;
    }

    QList<QStringList> m_saved;
};

WallpaperSetter* installed = nullptr;

DesktopWallpaper& TheDesktopWallpaper() {
    static DesktopWallpaper desktop;
    return desktop;
}

} // namespace

QList<WallpaperSetter::Setting> WallpaperSetter::SettingsFor(const QString& desktops,
                                                             const QStringList& xfceProperties) {
    // The first desktop of the list that is known here.
    for (const QString& desktop : desktops.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QList<Setting> settings = SettingsForOne(desktop, xfceProperties);
        if (!settings.isEmpty())
            return settings;
    }
    return {};
}

QList<QStringList> WallpaperSetter::CommandsFor(const QString& desktops, const QString& path,
                                                const QStringList& xfceProperties) {
    // A proper URI: blanks and other characters encoded.
    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
    QList<QStringList> commands;
    for (const Setting& setting : SettingsFor(desktops, xfceProperties))
        commands.append(setting.Write + QStringList{setting.Uri ? uri : path});
    return commands;
}

QString WallpaperSetter::PlasmaWallpaper(const QString& appletsrc) {
    // A settings file of the desktop's, read as the program's own are.
    const std::optional<QByteArray> bytes =
        RegularFileReader::Read(appletsrc, SettingsFileReader::MaxFileBytes);
    if (!bytes)
        return {};
    bool inImageGroup = false;
    for (const QString& raw : TextCodec::Decode(*bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inImageGroup = line.startsWith(QLatin1String("[Containments]")) &&
                           line.endsWith(QLatin1String("[Wallpaper][org.kde.image][General]"));
            continue;
        }
        if (inImageGroup && line.startsWith(QLatin1String("Image="))) {
            const QString image = line.mid(6).trimmed();
            const QUrl url(image);
            return url.isLocalFile() ? url.toLocalFile() : image;
        }
    }
    return {};
}

WallpaperSetter* WallpaperSetter::Current() {
    if (installed)
        return installed;
    const QList<QStringList> commands =
        CommandsFor(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), QStringLiteral("/"));
    if (commands.isEmpty() || !Services::launcher().ProgramAvailable(commands.first().first()))
        return nullptr;
    return &TheDesktopWallpaper();
}

void WallpaperSetter::Install(WallpaperSetter* setter) {
    installed = setter;
}
