#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <memory>

class CompanionInput;
class FlashPage;
class FlashScheme;
class QWebEngineView;

// canticorama-flash: one borderless window holding a Ruffle player, driven
// by the program that started it a line at a time on standard input and
// answering a line at a time on standard output (both UTF-8).
//
// Commands:  place X Y W H | hide | loop 0|1 | movie PATH | play | stop | rewind |
//            grab PATH | ping N | quit
// Reports:   ready | shown FRAMES RATE | ended | error TEXT |
//            key QTKEY QTMODIFIERS | grabbed PATH | pong N
//
// "shown" comes once a movie's first frame is drawn, the window then on its
// place; until the companion's first movie has drawn a frame the window is
// kept off every screen, so that what lies beneath its place stays in sight; "ended" when a
// movie that does not loop has played for its length and is held (on its
// last frame unless the player's pace parted from the clock);
// "error" when the movie cannot be played; "key" for every key pressed in
// the window. The end of standard input ends the program.
class FlashCompanion : public QObject {
    Q_OBJECT
public:
    explicit FlashCompanion(const QString& ruffleFolder, QObject* parent = nullptr);
    ~FlashCompanion() override;

    // One command line, as it comes in.
    void Command(const QString& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tell(const QString& line);
    void Heard(const QString& line);
    void RunScript(const QString& script);
    void Grab(const QString& path);
    void Place();

    std::unique_ptr<QWebEngineView> m_view;
    FlashScheme* m_scheme;
    FlashPage* m_page;
    CompanionInput* m_input;
    // Script calls made before the page is up wait for it.
    QStringList m_waiting;
    bool m_pageReady = false;
    QString m_movie;
    // Where the program wants the window, and whether the movie's first
    // frame has been drawn.
    QRect m_place;
    bool m_placed = false;
    bool m_frameDrawn = false;
};
