#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Makes a picture file the desktop wallpaper through the desktop's own
// settings program, started with argument lists. The desktops known here keep
// a wallpaper in the user's settings only, so for one that is not to last the
// wallpaper in place is read first and put back when the program ends.
class WallpaperSetter {
public:
    virtual ~WallpaperSetter() = default;
    // Asks the desktop to show the picture; permanent says whether it should
    // outlast the program. False when the desktop could not be asked.
    virtual bool SetWallpaper(const QString& path, bool permanent) = 0;
    // Puts back the wallpaper a temporary one replaced, and waits until the
    // desktop has it; nothing when none was set or a lasting one came since.
    virtual void RestoreWallpaper() {}

    // One setting of a desktop that holds its wallpaper: the program and
    // arguments that print it (empty where it is read from a file) and
    // those that set it, the value following them; Uri: the value is the
    // picture's file URI rather than its path.
    struct Setting {
        QStringList Read;
        QStringList Write;
        bool Uri = false;
    };
    // The settings of the first desktop of the list known here. Xfce keeps a
    // picture for every monitor and workspace: xfceProperties names them (the
    // last-image properties xfconf-query lists), monitor 0 and workspace 0
    // when none is known.
    static QList<Setting> SettingsFor(const QString& desktops,
                                      const QStringList& xfceProperties = {});
    // KDE Plasma's wallpaper as its desktop settings file holds it: the
    // path of the first image wallpaper, "" when there is none.
    static QString PlasmaWallpaper(const QString& appletsrc);

    // The setter for the desktop the program runs on (XDG_CURRENT_DESKTOP),
    // or the one a test installed; nullptr when the desktop is not known
    // here or its settings program is missing.
    static WallpaperSetter* Current();
    // nullptr puts the desktop's back.
    static void Install(WallpaperSetter* setter);

    // The programs to run, each an argument list with the program first,
    // that set the wallpaper to the file on the desktops named (the
    // colon-separated list XDG_CURRENT_DESKTOP holds); empty for a desktop
    // not known here.
    static QList<QStringList> CommandsFor(const QString& desktops, const QString& path,
                                          const QStringList& xfceProperties = {});
};
