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
// which clears every such mark however the window went. The window's opener
// implements it; the program hands it to the windows that use it.
class FlashWindowLink {
public:
    class StandIn;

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

    // Runs watcher whenever the window unloads, until Unwatch with the
    // number Watch gave.
    static int Watch(std::function<void()> watcher);
    static void Unwatch(int id);
    // The window's unload step tells every watcher.
    static void Unloaded();
};

// Without a Flash window no movie plays.
class FlashWindowLink::StandIn final : public FlashWindowLink {
public:
    void Load() override;
    bool IsLoaded() const override;
    void SetGeometry(const QRect& rect) override;
    void Show(QWidget* owner) override;
    void SetLoop(bool loop) override;
    QString SetMovie(const QString& path) override;
    void SetPlaying(bool playing) override;
    void Unload() override;
};
