#pragma once

#include <QString>

class QWidget;

// What the live console and the queue list editor use of the video panel:
// loading it, showing it owned by their window, opening a clip, its focus,
// its play/pause and Close buttons and whether a clip plays. The panel
// implements it and installs itself; until then a stand-in says it is not
// built yet.
class VideoWindowLink {
public:
    virtual ~VideoWindowLink() = default;
    // Loads the panel (hidden) when it is not loaded.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsVisible() const = 0;
    // Modeless, owned by owner.
    virtual void Show(QWidget* owner) = 0;
    // Loads the clip (the panel loaded first when it is not): empty when
    // done, else the error's description.
    virtual QString OpenMovie(const QString& path) = 0;
    virtual void SetFocus() = 0;
    virtual bool Playing() const = 0;
    // The play/pause button and the Close button, pressed.
    virtual void Command1() = 0;
    virtual void Command4() = 0;
    // Unloads the panel without its Close button's macro event.
    virtual void Unload() = 0;

    static VideoWindowLink& Instance();
    // nullptr puts the stand-in back.
    static void Install(VideoWindowLink* link);
};
