#pragma once

#include "platform/VideoProtocol.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <memory>

class CompanionInput;
class QAudioOutput;
class QMediaPlayer;
class QVideoSink;
class QVideoWidget;
class QWidget;
class QWindow;

// canticorama-video: plays the program's clips and sounds through Qt
// Multimedia, in a process of its own, so that a media framework that hangs
// or crashes on a file costs the clip and never the program. It is driven a
// line at a time on standard input and answers on standard output
// (platform/VideoProtocol.h). The picture shows in one borderless window,
// top-most and blind to the mouse, at the place the program gives: the
// program's own play window lies beneath it and takes the clicks. The end of
// standard input ends the program.
class ClipCompanion : public QObject {
    Q_OBJECT
public:
    ClipCompanion();
    ~ClipCompanion() override;

    // One command line, as it comes in.
    void Command(const QString& line);

private:
    void Tell(const QByteArray& line);
    void TellPosition(qint64 ms);
    void Open(qint64 id, const QString& path);
    void Loaded();
    void Refuse(const QString& reason);
    void ProbeFirstPicture();
    void EndProbe();
    void Play();
    void Sound(qint64 id, const QString& path);
    void Close();
    void WarmUp();
    // The clip window hidden and the window manager's again, ready or not.
    void Settle();
    // The program's window the clip window stands over, 0 for none.
    void StandOver(qint64 window);

    CompanionInput* m_input;
    std::unique_ptr<QWidget> m_window;
    QPointer<QVideoWidget> m_display;
    QMediaPlayer* m_player;
    QAudioOutput* m_output = nullptr;
    // The unseen player that finds the first picture of a clip whose size
    // the player does not read on loading, and the sink it draws into.
    std::unique_ptr<QMediaPlayer> m_probe;
    std::unique_ptr<QVideoSink> m_probeSink;
    QSize m_firstPicture;
    // The clip being opened (its number, answered once), and whether it ran
    // to its end and has not been played or positioned since.
    qint64 m_opening = -1;
    bool m_ended = false;
    bool m_shown = false;
    qint64 m_toldPosition = -1;
    QTimer m_firstMove;
    // The clip window is getting ready off the screens, and how often that
    // has been looked at.
    bool m_warming = false;
    QTimer m_warmLook;
    int m_warmLooks = 0;
    qint64 m_over = 0;
    std::unique_ptr<QWindow> m_overWindow;
};
