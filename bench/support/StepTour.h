#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <map>
#include <optional>
#include <string>

class ScreenProbe;
class XWatch;

// The operator's keyed steps of a service, each timed from the key to the
// first change the X server sees on the projector window: song parts and the
// next song's first part, Clear all, clear words, unfreezing over a step
// taken while frozen, the logo, picture queue items, a passage projected and
// paged on and back, a spontaneous text and the message band; given Media,
// also pictures dropped on the mini view, a clip played and closed, and a
// deck's slides; last, the next song over a program launched onto the
// projector monitor. It drives a started program whose queue holds, from the
// second item on, a song, a picture, a song, a picture, two songs, Media's
// clip and deck, the stand-in program and then songs (as PictureItem and the
// queue of the operator's bench make it).
class StepTour {
public:
    // The times of each kind of step, in milliseconds, by the kind's name.
    using Times = std::map<std::string, QVector<double>>;

    // xdotool runs the X tool with the arguments, on the program's display.
    StepTour(XWatch& watch, std::function<QString(const QStringList&)> xdotool)
        : m_watch(watch), m_xdotool(std::move(xdotool)) {}

    // One tour of the steps on the program whose console window is console;
    // the times are added to times. False, with the reason, when a step
    // changed nothing on the projector or a window did not come.
    bool Run(quint32 console, Times& times, QString* error);

    // What the steps with media need, made by the caller. With it the tour
    // goes on after the message band: pictures dropped on the console's mini
    // view, then the queue's next items, a clip (opened, played and closed
    // back to the dropped picture under it) and, when there is one, a slide
    // deck (imported, untimed, then its slides projected one by one).
    struct Media {
        // The X display's name, for the tour's own connections.
        QString display;
        QStringList droppedPictures;
        // The clip's one colour; invalid when the queue holds no clip.
        QColor clipColour;
        int slideCount = 0;
    };
    void SetMedia(Media media) { m_media = std::move(media); }

    // The stand-in for a program launched onto the projector monitor: a
    // script in the folder that opens a window as large as the projector
    // (ImageMagick's display) titled StandInTitle; its path.
    static QString WriteStandInProgram(const QString& folder);
    static constexpr const char* StandInTitle = "Stand-in program";

    static double Median(QVector<double> values);
    // The value below which nine in ten of the values lie (nearest rank).
    static double Percentile90(QVector<double> values);

private:
    // The time from the key pressed by press (which returns when it went to
    // the server) to the projector's first change, the projector then left
    // to settle; negative when nothing changed within timeoutMs.
    double Timed(const std::function<double()>& press, int settleMs = 400, int timeoutMs = 5000);
    // Presses a key whose step is not timed and lets both windows settle.
    void Untimed(quint32 keysym);
    // Keypad 2 until the console names another song: the steps within the
    // song are song parts, the last one the next song's first part.
    bool ThroughSong(Times& times, QString* error);
    // Ctrl with the key opens the window named, and the text is typed into
    // it; false, with the reason, when the window did not come.
    bool TypeIn(quint32 controlKey, const QString& window, const QString& text, QString* error);
    // A window of the program whose name starts with the text, made the
    // active window; 0 when none came.
    quint32 ActivateWindow(const QString& nameStart);
    void Activate(quint32 window);
    QString ConsoleName() const;
    bool MediaSteps(Times& times, QString* error);
    bool DroppedPictures(Times& times, QString* error);
    bool ClipSteps(ScreenProbe& screen, Times& times, QString* error);
    bool SlideSteps(Times& times, QString* error);
    // The middle of the projector monitor, as the screen shows it.
    QRect ProjectorCentre() const;

    // Keypad 3 launches the stand-in program, agreed to; once its window
    // covers the projector and the console has the keyboard again, keypad 2
    // opens the next song, timed until it shows over the program.
    bool NextSongOverProgram(Times& times, QString* error);

    XWatch& m_watch;
    std::function<QString(const QStringList&)> m_xdotool;
    quint32 m_console = 0;
    quint32 m_projector = 0;
    std::optional<Media> m_media;
};
