#pragma once

#include "live/LiveState.h"
#include "projector/EngineCompanion.h"
#include "projector/ProjectionRequest.h"
#include "projector/clsProjector.h"

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <functional>
#include <memory>

class LiveStatePublisher;
class PreviewBox;

// The one owner of what is live on the projector. The windows (the console,
// the verse window, the setups, media and macro playback) hand it their
// requests: a text to page with the transition its screens go up with, or
// another transition for the item already on show. It keeps the transition in
// effect (TransitionCurrent) and hands the engine what it draws with; what is
// live is one value (State) sent with one signal (Publisher).
//
// There is one live output per engine, kept beside it (Of): every window
// that drives an engine reaches the same one, whoever asks first.
class LiveOutput : public EngineCompanion {
public:
    explicit LiveOutput(clsProjector& engine);
    ~LiveOutput() override;
    LiveOutput(const LiveOutput&) = delete;
    LiveOutput& operator=(const LiveOutput&) = delete;

    // The live output of the engine, made on first use.
    static LiveOutput& Of(clsProjector& engine);

    const LiveState& State() const { return m_state; }
    const LiveStatePublisher& Publisher() const { return *m_publisher; }
    const Transition& TransitionCurrent() const { return m_state.TransitionCurrent; }
    clsProjector& Engine() const { return m_engine; }

    // Pages the request's text and puts its first screen up with the
    // transition, which stays in effect for the item's next screens. False
    // when the text cannot be paged (the screens stay as they were; the
    // transition is taken all the same).
    bool Show(const ProjectionRequest& request, const Transition& transition);
    // The item on show goes on with another transition (a song loaded, a
    // passage paged on, the logo put up, a transition edited).
    void UseTransition(const Transition& transition);
    // A preview: the text's first screen goes up with the transition, and
    // the transition in effect stays what it was.
    bool Preview(const ProjectionRequest& request, const Transition& transition);
    // What a fresh set-up does to the song information lines' captions: they
    // go back to their design, or stay as they were (the setups window moves
    // the projector while a song's lines show).
    enum class Captions { Reset, Kept };
    // Sets the projector window up afresh on the monitor (the number as the
    // settings hold it; one that is not there puts it on monitor 1).
    clsProjector::Placement PlaceOn(qint16 monitor, Captions captions = Captions::Reset);
    // The picture file the console has put on the projector (full path): an
    // unfreeze paints it again.
    void SetShowingImageFileName(const QString& path);
    // The colour the next clear or ramp goes toward (red + 256 green + 65536
    // blue).
    void SetBackColor(qint32 colour);
    // The colour around what is on show, the one a picture is framed with.
    void SetGround(const QColor& ground);
    // Puts a picture up at once, without a transition: Draw paints it on an
    // image of the projector's size, and only a picture drawn whole replaces
    // the one on show. False when Draw fails (the projector keeps its
    // picture).
    bool PutPicture(const std::function<bool(QImage&)>& Draw, const QColor& ground);
    // Draws over the console's mini view, when there is one, and shows it.
    // False when Draw fails (the mini view is then not shown again).
    bool DrawMiniView(const std::function<bool(PreviewBox&)>& Draw);
    // The pointer over the projector window: the icon of an icon file. False
    // when the file cannot be read (the pointer stays what it was).
    bool UsePointerIcon(const QString& file, int index);
    // No icon: the plain pointer.
    void ClearPointerIcon();

    // What is on the projector, for the console's copies of it.
    const QImage& Picture() const;
    QColor Ground() const;
    // The width of the projected picture; 0 until the window is set up.
    int ProjectedWidth() const;
    // Whether a message fits on the projector's message line in its font.
    bool MessageFits(const QString& message) const;

private:
    void Publish();

    clsProjector& m_engine;
    LiveState m_state;
    // Nested requests send once, at the end of the outermost.
    int m_depth = 0;
    LiveState m_published;
    std::unique_ptr<LiveStatePublisher> m_publisher;
    QMetaObject::Connection m_engineLink;
};
