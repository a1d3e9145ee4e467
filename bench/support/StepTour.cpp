#include "bench/support/StepTour.h"

#include "bench/support/ScreenProbe.h"
#include "bench/support/XDragSource.h"
#include "bench/support/XWatch.h"

#include <QFile>
#include <QFileDevice>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr quint32 KeypadZero = 0xffb0;
constexpr quint32 KeypadOne = 0xffb1;
constexpr quint32 KeypadTwo = 0xffb2;
constexpr quint32 KeypadThree = 0xffb3;
constexpr quint32 KeypadFour = 0xffb4;
constexpr quint32 KeypadFive = 0xffb5;
constexpr quint32 KeypadSix = 0xffb6;
constexpr quint32 ReturnKey = 0xff0d;
constexpr quint32 EscapeKey = 0xff1b;
constexpr quint32 LetterB = 0x62;
constexpr quint32 LetterM = 0x6d;
constexpr quint32 LetterP = 0x70;
constexpr quint32 LetterT = 0x74;
constexpr quint32 LetterX = 0x78;
constexpr quint32 LetterY = 0x79;
// The most keypad 2 presses a song of the bench's song file takes.
constexpr int MostPartsOfASong = 8;
} // namespace

QString StepTour::WriteStandInProgram(const QString& folder) {
    const QString path = folder + QStringLiteral("/Stand-in.sh");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral("#!/bin/sh\nexec display -title '%1' -size 1920x1080 xc:gray\n")
                   .arg(QLatin1String(StandInTitle))
                   .toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

double StepTour::Median(QVector<double> values) {
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double StepTour::Percentile90(QVector<double> values) {
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype rank = qsizetype(std::ceil(0.9 * double(values.size())));
    return values[std::clamp<qsizetype>(rank - 1, 0, values.size() - 1)];
}

void StepTour::Activate(quint32 window) {
    m_xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

quint32 StepTour::ActivateWindow(const QString& nameStart) {
    const XWatch::Window* w = nullptr;
    m_watch.WaitFor(
        [&] {
            w = m_watch.Find([&](const XWatch::Window& x) { return x.name.startsWith(nameStart); });
            return w != nullptr;
        },
        10000);
    if (!w)
        return 0;
    const quint32 id = w->id;
    Activate(id);
    m_watch.WaitUntilQuiet(id, 300, 5000);
    return id;
}

QString StepTour::ConsoleName() const {
    const quint32 id = m_console;
    const XWatch::Window* w = m_watch.Find([id](const XWatch::Window& x) { return x.id == id; });
    return w ? w->name : QString();
}

double StepTour::Timed(const std::function<double()>& press, int settleMs, int timeoutMs) {
    const quint32 id = m_projector;
    const double sent = press();
    const double drawn = m_watch.FirstDrawn(id, sent, timeoutMs);
    m_watch.WaitUntilQuiet(id, settleMs, 30000);
    m_watch.WaitUntilQuiet(m_console, 300, 10000);
    return drawn < 0 ? -1 : drawn - sent;
}

void StepTour::Untimed(quint32 keysym) {
    m_watch.Key(keysym);
    m_watch.Pump(300);
    m_watch.WaitUntilQuiet(m_projector, 400, 10000);
    m_watch.WaitUntilQuiet(m_console, 300, 10000);
}

bool StepTour::TypeIn(quint32 controlKey, const QString& window, const QString& text,
                      QString* error) {
    m_watch.Key(controlKey, true);
    const quint32 id = ActivateWindow(window);
    if (!id) {
        *error = QStringLiteral("no window \"%1\" came").arg(window);
        return false;
    }
    // Line by line, Return pressed between them: xdotool types a newline as
    // a key the text box does not take, which ran the lines into one. Its
    // type takes every argument after it as text, hence one call a line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            m_xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        m_xdotool(
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), lines[i]});
    }
    m_watch.WaitUntilQuiet(id, 300, 5000);
    return true;
}

bool StepTour::ThroughSong(Times& times, QString* error) {
    const QString song = ConsoleName();
    for (int i = 0; i < MostPartsOfASong; ++i) {
        const double t = Timed([this] { return m_watch.Key(KeypadTwo); });
        if (t < 0) {
            *error = QStringLiteral("keypad 2 changed nothing on the projector");
            return false;
        }
        if (ConsoleName() != song) {
            times["next_song"] << t;
            return true;
        }
        times["song_part"] << t;
    }
    *error = QStringLiteral("keypad 2 did not reach the next song");
    return false;
}

bool StepTour::NextSongOverProgram(Times& times, QString* error) {
    m_watch.Key(KeypadThree);
    const quint32 question = ActivateWindow(QStringLiteral("Start a program?"));
    if (!question) {
        *error = QStringLiteral("keypad 3 did not ask to start the stand-in program");
        return false;
    }
    m_watch.KeyWith(XWatch::AltKey, LetterY);
    // Looked at on the screen, not in the projector window: a row across
    // the middle of the projector monitor, which the program's window
    // covers in its plain grey until the projector window comes over it.
    // (A window manager's frame keeps the program's window clear of the
    // top edge.)
    const QRect projector = m_watch.Geometry(m_projector);
    const QRect row(projector.left(), projector.center().y(), projector.width(), 1);
    const auto grey = [](const QByteArray& pixels) {
        for (qsizetype i = 4; i + 3 <= pixels.size(); i += 4)
            if (pixels.mid(i, 3) != pixels.left(3))
                return false;
        return !pixels.isEmpty();
    };
    quint32 program = 0;
    const bool covers = m_watch.WaitFor(
        [&] {
            const XWatch::Window* w = m_watch.Find(
                [](const XWatch::Window& x) { return x.name == QLatin1String(StandInTitle); });
            program = w ? w->id : 0;
            return program && m_watch.Geometry(program).contains(row) &&
                   grey(m_watch.ScreenPixels(row));
        },
        20000);
    if (!covers) {
        *error = QStringLiteral("the stand-in program did not come over the projector");
        return false;
    }
    // The launch looks once more that the window stayed put before its
    // step ends; the console then takes the keyboard back, as the
    // operator's click on it would.
    m_watch.Pump(1000);
    m_watch.WaitUntilQuiet(m_console, 300, 10000);
    Activate(m_console);
    const QByteArray before = m_watch.ScreenPixels(row);
    double t = -1;
    if (grey(before)) {
        const double sent = m_watch.Key(KeypadTwo);
        const double seen = m_watch.FirstSeenChange(row, before, 5000);
        t = seen < 0 ? -1 : seen - sent;
        m_watch.WaitUntilQuiet(m_projector, 400, 30000);
        m_watch.WaitUntilQuiet(m_console, 300, 10000);
    }
    m_xdotool({QStringLiteral("windowkill"), QString::number(program)});
    Activate(m_console);
    if (t < 0) {
        *error = QStringLiteral("the next song did not show over the stand-in program");
        return false;
    }
    times["next_song_over_program"] << t;
    std::fprintf(stderr, "  next_song_over_program: %.1f\n", t);
    return true;
}

bool StepTour::Run(quint32 console, Times& times, QString* error) {
    m_console = console;
    const XWatch::Window* projector = m_watch.Find([this](const XWatch::Window& w) {
        return m_watch.Geometry(w.id) == QRect(1280, 0, 1920, 1080);
    });
    if (!projector) {
        *error = QStringLiteral("no window covers the projector monitor");
        return false;
    }
    m_projector = projector->id;
    Activate(console);
    m_watch.WaitUntilQuiet(m_projector, 400, 10000);
    // Each step below changes the projector; a step that does not is named.
    const auto timed = [&](const char* kind, const std::function<double()>& press,
                           int settleMs = 400) {
        const double t = Timed(press, settleMs);
        if (t < 0) {
            *error =
                QStringLiteral("no change on the projector after the step ") + QLatin1String(kind);
            return false;
        }
        times[kind] << t;
        std::fprintf(stderr, "  %s: %.1f\n", kind, t);
        return true;
    };
    const auto key = [this](quint32 keysym, quint32 modifier = 0) {
        return [this, keysym, modifier] { return m_watch.KeyWith(modifier, keysym); };
    };
    // The first song's parts and the second song's first part.
    if (!ThroughSong(times, error))
        return false;
    if (!timed("clear_all", key(KeypadZero)) || !timed("song_part", key(KeypadTwo)) ||
        !timed("clear_words", key(KeypadOne)) || !timed("song_part", key(KeypadTwo)))
        return false;
    // A part stepped to while frozen shows at the unfreeze.
    Untimed(KeypadFive);
    Untimed(KeypadTwo);
    if (!timed("unfreeze", key(KeypadFive)) || !timed("logo", key(LetterX, XWatch::ControlKey)))
        return false;
    // A picture, a song, a picture, a song whose parts lead to the next.
    if (!timed("picture_item", key(KeypadThree)))
        return false;
    Untimed(KeypadThree);
    if (!timed("picture_item", key(KeypadThree)))
        return false;
    Untimed(KeypadThree);
    if (!ThroughSong(times, error))
        return false;

    // A passage typed into the verse window, projected with Alt+P and paged
    // on and back from the console.
    QStringList passage{QStringLiteral("Psalms 23:1-6")};
    for (int verse = 1; verse <= 12; ++verse)
        passage << QStringLiteral("%1 The Lord is my shepherd; I shall not want.").arg(verse);
    if (!TypeIn(LetterB, QStringLiteral("Bible verse"), passage.join(QLatin1Char('\n')), error) ||
        !timed("passage", key(LetterP, XWatch::AltKey)))
        return false;
    // Its second page and back to its first: the seeded verse options page
    // it five lines at a time.
    Activate(console);
    if (!timed("passage_page", key(KeypadSix)) || !timed("passage_page", key(KeypadFour)))
        return false;
    Activate(console);

    // A spontaneous text typed into its window and projected with Alt+P;
    // the message band, flashing until its ten seconds are up.
    if (!TypeIn(LetterT, QStringLiteral("Spontaneous text"),
                QStringLiteral("Welcome to the evening service"), error) ||
        !timed("spontaneous_text", key(LetterP, XWatch::AltKey)))
        return false;
    Activate(console);
    if (!TypeIn(LetterM, QStringLiteral("Message"), QStringLiteral("Coffee in the hall"), error) ||
        !timed("message_band", key(ReturnKey), 2500))
        return false;
    Activate(console);
    if (m_media && !MediaSteps(times, error))
        return false;
    return NextSongOverProgram(times, error);
}

QRect StepTour::ProjectorCentre() const {
    const QRect projector = m_watch.Geometry(m_projector);
    return QRect(projector.center() - QPoint(8, 8), QSize(16, 16));
}

bool StepTour::MediaSteps(Times& times, QString* error) {
    ScreenProbe screen;
    if (!screen.Connect(m_media->display)) {
        *error = QStringLiteral("no second connection to the X server");
        return false;
    }
    // The clip closes back to the last picture dropped.
    return DroppedPictures(times, error) &&
           (!m_media->clipColour.isValid() || ClipSteps(screen, times, error)) &&
           (m_media->slideCount < 1 || SlideSteps(times, error));
}

bool StepTour::DroppedPictures(Times& times, QString* error) {
    XDragSource drag;
    if (!drag.Connect(m_media->display)) {
        *error = QStringLiteral("no second connection to the X server");
        return false;
    }
    for (const QString& picture : m_media->droppedPictures) {
        // Dragged over the console until the place under the pointer takes
        // it (only the mini view does), held there for a fifth of a second as
        // a hand lets go; the drop alone is timed.
        if (!drag.DragOver(m_console, m_watch.Geometry(m_console), picture)) {
            *error = QStringLiteral("no place on the console took a dragged picture");
            return false;
        }
        drag.Hover(200);
        const double t = Timed([&] { return drag.Drop(); });
        if (!drag.Finished() || t < 0) {
            *error = QStringLiteral("a picture dropped on the mini view changed nothing on the "
                                    "projector");
            return false;
        }
        times["picture_drop"] << t;
        std::fprintf(stderr, "  picture_drop: %.1f\n", t);
    }
    return true;
}

bool StepTour::ClipSteps(ScreenProbe& screen, Times& times, QString* error) {
    const QRect centre = ProjectorCentre();
    const QImage under = screen.Grab(centre);
    const QColor clip = m_media->clipColour;
    // Each step timed from its key until the middle of the projector shows
    // what it should: the clip plays in the player's own windows.
    const auto until = [&](const char* kind, quint32 keysym,
                           const std::function<bool(const QImage&)>& fits) {
        const double sent = m_watch.Key(keysym);
        const double shown = screen.WaitUntil(centre, fits, 15000, [this] { m_watch.Pump(1); });
        if (shown < 0) {
            *error = QStringLiteral("the projector did not show what the step %1 should")
                         .arg(QLatin1String(kind));
            return false;
        }
        times[kind] << shown - sent;
        std::fprintf(stderr, "  %s: %.1f\n", kind, shown - sent);
        return true;
    };
    // Keypad 3 opens the queue's clip in its panel, untimed: the projector
    // keeps its picture until the clip plays.
    Activate(m_console);
    m_watch.Key(KeypadThree);
    const quint32 panel = ActivateWindow(QStringLiteral("Playing:"));
    if (!panel) {
        *error = QStringLiteral("keypad 3 on the clip opened no panel");
        return false;
    }
    // Loaded: the panel has said so and is still.
    m_watch.WaitUntilQuiet(panel, 500, 10000);
    // Return on the panel plays it; Escape closes it, back to the picture.
    if (!until("clip_first_frame", ReturnKey,
               [&](const QImage& now) { return ScreenProbe::AllNear(now, clip); }))
        return false;
    m_watch.Pump(500);
    if (!until("clip_escape", EscapeKey,
               [&](const QImage& now) { return ScreenProbe::Same(now, under); }))
        return false;
    m_watch.WaitFor(
        [&] { return !m_watch.Find([&](const XWatch::Window& w) { return w.id == panel; }); },
        10000);
    m_watch.WaitUntilQuiet(m_projector, 400, 10000);
    Activate(m_console);
    return true;
}

bool StepTour::SlideSteps(Times& times, QString* error) {
    // Keypad 3 imports the queue's deck: LibreOffice converts it, untimed,
    // and the slide window comes with its first slide's thumbnail focused.
    Activate(m_console);
    m_watch.Key(KeypadThree);
    const QString title = QStringLiteral("PowerPoint slides from");
    if (!m_watch.WaitFor(
            [&] {
                return m_watch.Find([&](const XWatch::Window& w) {
                    return w.name.startsWith(title);
                }) != nullptr;
            },
            180000)) {
        *error = QStringLiteral("keypad 3 on the deck brought no slide window");
        return false;
    }
    const quint32 window = ActivateWindow(title);
    m_watch.WaitUntilQuiet(m_projector, 400, 10000);
    for (int slide = 0; slide < m_media->slideCount; ++slide) {
        const double t = Timed([this] { return m_watch.Key(KeypadTwo); });
        const char* kind = slide == 0 ? "first_slide" : "next_slide";
        if (t < 0) {
            *error =
                QStringLiteral("no change on the projector after the step ") + QLatin1String(kind);
            return false;
        }
        times[kind] << t;
        std::fprintf(stderr, "  %s: %.1f\n", kind, t);
    }
    // Escape is the window's Done; the projector keeps the slide.
    Activate(window);
    Untimed(EscapeKey);
    Activate(m_console);
    return true;
}
