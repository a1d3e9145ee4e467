#pragma once

#include "core/WindowLinksSet.h"

#include <QString>
#include <QStringList>

class ConsolePictures;
class ConsoleView;
class EngineSource;
class PagesAhead;
class ProjectorLaunching;
class QImage;

// What the console's mini view does beyond showing the projector: text and
// files dropped on it are projected or started at once (DropRules says
// which), and the desktop wallpaper is set to what the projector shows.
// Neither consults the console's modes nor records a macro event, and a drop
// that cannot be used ends without a word.
class MiniViewCommands {
public:
    // links: the verse window and the video panel a drop opens.
    // pagesAhead: where a picture dragged over the view is decoded ahead.
    MiniViewCommands(ConsoleView& view, ConsolePictures& pictures, ProjectorLaunching& launches,
                     const EngineSource& engines, const WindowLinksSet& links,
                     PagesAhead& pagesAhead)
        : m_view(view), m_pictures(pictures), m_launches(launches), m_engines(engines),
          m_links(links), m_pagesAhead(pagesAhead) {}

    // A drop: the dropped plain text, and the local files dropped.
    void Picture1_OLEDragDrop(const QString& text, const QStringList& files);
    // A drag over the view with what it carries, as a drop would take it;
    // nothing once it has left. A picture it would project is made ready
    // ahead of the drop, and let go when the drag leaves or has dropped.
    void Picture1_OLEDragOver(const QString& text, const QStringList& files);
    // A dropped picture straight onto the projector, without transition
    // (frozen: into the mini view only, onto the projector at the unfreeze).
    // False when the file cannot be shown; nothing changed then.
    bool DropPicture(const QString& path);

    // "Temporarily (until reboot)" and "Permanently": the projector's
    // picture saved as a bitmap in the program folder, then made the
    // wallpaper. Without a way to set it on this desktop the entries say so
    // and write nothing.
    void mnuTempWallpaper_Click();
    void mnuPermanentWallpaper_Click();
    // Writes the picture as a Windows bitmap, whole or not at all: the
    // desktop may be showing the file from the last time.
    static bool SaveWallpaperBitmap(const QImage& picture, const QString& path);
    // Hands the bitmap to the desktop; its answer is not waited for.
    static void SetDesktopWallpaper(const QString& path, bool permanent);

    static QString TemporaryWallpaperFile() { return QStringLiteral("QX temporary wallpaper.bmp"); }
    static QString PermanentWallpaperFile() { return QStringLiteral("Canticorama wallpaper.bmp"); }
    static QString UnavailableText() {
        return QStringLiteral("Canticorama cannot set the wallpaper of this desktop.");
    }
    static QString UnavailableTitle() { return QStringLiteral("Wallpaper not available"); }

private:
    void SetWallpaper(bool permanent);
    void DropFile(const QString& path);

    ConsoleView& m_view;
    ConsolePictures& m_pictures;
    ProjectorLaunching& m_launches;
    const EngineSource& m_engines;
    const WindowLinksSet m_links;
    PagesAhead& m_pagesAhead;
};
