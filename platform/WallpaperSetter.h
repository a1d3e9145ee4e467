#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Makes a picture file the desktop wallpaper through the desktop's own
// settings program, started with argument lists. The desktops known here keep
// a wallpaper in the user's settings only, so one meant to last until the
// next logon is kept as a lasting one.
class WallpaperSetter {
public:
    virtual ~WallpaperSetter() = default;
    // Asks the desktop to show the picture; permanent says whether it should
    // outlast the session. False when the desktop could not be asked.
    virtual bool SetWallpaper(const QString& path, bool permanent) = 0;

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
    static QList<QStringList> CommandsFor(const QString& desktops, const QString& path);
};
