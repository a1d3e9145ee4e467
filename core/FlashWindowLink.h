#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

// What the live console and the queue list editor use of the Flash window:
// loading it (it lays itself over the projector window), placing it, its
// player's Loop, Movie and Playing, showing and unloading it. Setting Movie
// may fail: the window has then unloaded itself and the call says why.
// Whoever keeps a mark of a movie showing watches the window's unload,
// which clears every such mark however the window went. The window
// implements it and installs itself; with none installed no movie plays.
class FlashWindowLink {
public:
    virtual ~FlashWindowLink() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void SetGeometry(const QRect& rect) = 0;
    // Modeless, owned by owner (nullptr: no owner).
    virtual void Show(QWidget* owner) = 0;
    virtual void SetLoop(bool loop) = 0;
    // Empty when the movie is loaded, else why it cannot play.
    virtual QString SetMovie(const QString& path) = 0;
    virtual void SetPlaying(bool playing) = 0;
    virtual void Unload() = 0;

    static FlashWindowLink& Instance();
    // nullptr puts the stand-in back.
    static void Install(FlashWindowLink* link);

    // Runs watcher whenever the window unloads, until Unwatch with the
    // number Watch gave.
    static int Watch(std::function<void()> watcher);
    static void Unwatch(int id);
    // The window's unload step tells every watcher.
    static void Unloaded();
};
