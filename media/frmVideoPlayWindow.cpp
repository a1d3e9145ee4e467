/*
 * Holds the video player in a black, frameless, topmost window and passes player, timer and mouse
 * events to VideoControl. The window manager may answer a placement late or differently, so
 * m_requested keeps the rectangle asked for, and m_pendingSizes the sizes not yet answered.
 * Between HoldPlacing and PlaceHeld, placements and shows are only noted, then carried out once.
 * m_operatorMoves tells a drag by the operator from the window manager's own moves.
 */
#include "media/frmVideoPlayWindow.h"

#include "media/VideoControl.h"
#include "media/VideoPlayer.h"
#include "platform/BoxOwner.h"

#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWindow>
#include <utility>

frmVideoPlayWindow::frmVideoPlayWindow(VideoControl& steps)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_steps(steps) {
    setObjectName(QStringLiteral("frmVideoPlayWindow"));
    BoxOwner::MarkProjectorSide(this);
    setWindowTitle(QStringLiteral("Video"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    resize(620, 494);
    MediaPlayer1 = VideoPlayer::Make(this);
    MediaPlayer1->SetPlayStateHandler([this] { m_steps.MediaPlayer1_PlayStateChange(); });
    MediaPlayer1->SetFailureHandler(
        [this](const QString& reason) { m_steps.MediaPlayer1_Failed(reason); });
    if (QWidget* display = MediaPlayer1->Display()) {
        // Without tracking, Qt reports mouse moves only while a button is down.
        display->setMouseTracking(true);
        display->installEventFilter(this);
    }
    setMouseTracking(true);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { m_steps.Timer1_Timer(); });
}

frmVideoPlayWindow::~frmVideoPlayWindow() {
    // The timer, handlers and event filter are cut off first, so that nothing the player does
    // while it is being destroyed reaches m_steps. The player goes while its parent window still
    // exists.
    Timer1.stop();
    MediaPlayer1->SetPlayStateHandler(nullptr);
    MediaPlayer1->SetFailureHandler(nullptr);
    if (QWidget* display = MediaPlayer1->Display())
        display->removeEventFilter(this);
    MediaPlayer1.reset();
}

// Gives the place asked for, even if the window has not got there yet, and the real one only
// before any request.
QRect frmVideoPlayWindow::Geometry() const {
    return m_requested.isValid() ? m_requested : geometry();
}

void frmVideoPlayWindow::SetGeometry(const QRect& rect) {
    m_requested = rect;
    // A placement by the program ends the operator's drag; later moves no longer change
    // m_requested.
    m_operatorMoves = false;
    if (m_holding)
        return;
    // A hidden window takes its size at once: only a shown one waits for the
    // window manager's answer.
    if (isVisible() && rect.size() != size())
        m_pendingSizes.append(rect.size());
    // The size is queued above before this call, since the resize event may arrive during it.
    setGeometry(rect);
    MediaPlayer1->WindowPlaced(rect);
}

void frmVideoPlayWindow::ShowTopMost(const QRect& rect) {
    SetGeometry(rect);
    Show();
}

void frmVideoPlayWindow::Show() {
    if (m_holding) {
        m_heldShow = true;
        return;
    }
    show();
    raise();
    MediaPlayer1->Raised();
}

// Drops a show noted during a hold as well, so PlaceHeld does not bring the window back.
void frmVideoPlayWindow::Hide() {
    m_heldShow = false;
    hide();
}

void frmVideoPlayWindow::HoldPlacing() {
    m_holding = true;
    m_heldShow = false;
}

void frmVideoPlayWindow::PlaceHeld() {
    // m_holding is cleared before the calls below, which would otherwise only note their work
    // again. Two placements made during a hold thus end as one, at the later rectangle.
    if (!std::exchange(m_holding, false))
        return;
    if (m_requested.isValid() && m_requested != geometry())
        SetGeometry(m_requested);
    if (std::exchange(m_heldShow, false))
        Show();
}

void frmVideoPlayWindow::SetPlayerGeometry(const QRect& rect) {
    m_playerRect = rect;
    if (QWidget* display = MediaPlayer1->Display())
        display->setGeometry(rect);
}

// Starting a timer that already runs begins its 1000 ms wait anew.
void frmVideoPlayWindow::SetTimerOn(bool on) {
    if (on)
        Timer1.start();
    else
        Timer1.stop();
}

void frmVideoPlayWindow::SetPointer(Pointer pointer) {
    switch (pointer) {
    case Pointer::Arrow:
        setCursor(Qt::ArrowCursor);
        break;
    case Pointer::SizeCorner:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case Pointer::Hidden:
        setCursor(Qt::BlankCursor);
        break;
    }
}

// The window manager moves or sizes the window until the button is let go;
// without one (or one that will not) the window stays where it is.
void frmVideoPlayWindow::StartMove() {
    // Stays set until the next SetGeometry, as the moves arrive after this call has returned.
    m_operatorMoves = true;
    if (QWindow* w = windowHandle())
        w->startSystemMove();
}

void frmVideoPlayWindow::StartResize() {
    m_operatorMoves = true;
    if (QWindow* w = windowHandle())
        w->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
}

void frmVideoPlayWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // With sizes A, B and C pending, an event for B drops A and B and returns, since C is still to
    // come; the event for C then empties the list and reaches Form_Resize.
    const qsizetype answered = m_pendingSizes.indexOf(event->size());
    if (answered >= 0) {
        // The answer to a request: only the last one counts.
        const bool last = answered == m_pendingSizes.size() - 1;
        m_pendingSizes.remove(0, answered + 1);
        if (!last)
            return;
    } else if (m_pendingSizes.isEmpty()) {
        // The operator (or the manager alone) sized the window.
        m_requested = QRect(m_requested.isValid() ? m_requested.topLeft() : geometry().topLeft(),
                            event->size());
        // The top left stays and only the size is new: 640 by 480 at 100, 50 pulled to 800 by 600
        // is still at 100, 50.
        MediaPlayer1->WindowPlaced(m_requested);
    } else {
        // A size nobody asked for, while answers are outstanding, is taken as a passing state and
        // ignored.
        return;
    }
    m_steps.Form_Resize();
}

// A move once the operator took the window is the operator's drag. Any other
// is the window manager on its way to a placement: openbox reports the frame's
// place before it has moved the frame where it was asked.
void frmVideoPlayWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_operatorMoves && m_requested.isValid()) {
        // Keeps Geometry() in step with the drag.
        m_requested.moveTopLeft(event->pos());
        MediaPlayer1->WindowPlaced(m_requested);
    }
}

// A press on the window itself, outside the player's display, starts a move at once; presses on
// the display go through eventFilter.
void frmVideoPlayWindow::mousePressEvent(QMouseEvent* event) {
    Q_UNUSED(event);
    StartMove();
}

void frmVideoPlayWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_UNUSED(event);
    m_steps.MediaPlayer1_DblClick();
}

bool frmVideoPlayWindow::eventFilter(QObject* watched, QEvent* event) {
    // Positions passed on below are relative to the display, not to this window.
    if (MediaPlayer1 && watched == MediaPlayer1->Display()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            m_steps.MediaPlayer1_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        // Presses and double clicks are used up here; passed on, they could travel up to this
        // window's own mouse handlers and be acted on twice. Moves and releases still go on to the
        // display.
        case QEvent::MouseButtonPress:
            m_steps.MediaPlayer1_MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            m_steps.MediaPlayer1_MouseUp();
            break;
        case QEvent::MouseButtonDblClick:
            m_steps.MediaPlayer1_DblClick();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
