#include "projector/frmProjector.h"

#include "core/LaunchedWindows.h"
#include "platform/BoxOwner.h"
#include "platform/X11WindowList.h"
#include "projector/ProjectorScene.h"
#include "projector/ProjectorShowing.h"
#include "projector/ProjectorWindowInput.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <utility>
#include <vector>

frmProjector::frmProjector(const ProjectorScene& scene)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_scene(scene) {
    setObjectName(QStringLiteral("frmProjector"));
    BoxOwner::MarkProjectorSide(this);
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    resize(ProjectorScene::DesignWidth, ProjectorScene::DesignHeight);
}

frmProjector::~frmProjector() = default;

void frmProjector::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void frmProjector::PlaceOver(const QRect& area) {
    setGeometry(area);
}

void frmProjector::PictureChanged(const QRegion& area, bool now) {
    if (!isVisible() || area.isEmpty())
        return;
    // A frame painted at once is one of a transition, which runs only as a
    // screen, a clear or a picture goes up on an unfrozen projector: the
    // window comes over another program's before the first frame, so that
    // the audience sees the transition, not the end of it.
    if (now && !std::exchange(m_cameForward, true))
        ComeForward();
    if (now) {
        repaint(area);
    } else {
        m_unpainted += area;
        update(area);
    }
}

void frmProjector::ComeForward() {
    // Only windows of other programs are put behind: the program's own
    // (a Flash animation, the video, a box asking the operator) keep their
    // places over the projector. The server is asked only while a window a
    // launch moved onto the projector's monitor is still there.
    LaunchedWindows* launched = m_launched ? m_launched() : nullptr;
    if (!launched || launched->Noted().empty() ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (X11WindowList::OtherProgramAbove(quint32(winId()), geometry(), &launched->Noted()))
        raise();
}

void frmProjector::ShowingChanged(const ProjectorShowing& now) {
    const quint64 putUp = now.ScreensPutUp + now.PicturesPutUp + now.LogoPutBacks;
    const bool wentUp = putUp != m_putUp;
    m_putUp = putUp;
    // The next transition looks again.
    m_cameForward = false;
    // A frozen projector keeps its picture: nothing new went up to be seen.
    // A program's window may have come over the projector during a
    // transition, so what went up looks once more.
    if (!wentUp || now.Frozen || !isVisible())
        return;
    ComeForward();
    // What went up is painted now, as the engine's call ends, not after the
    // rest of the operator's step (the console's own repaint, the pages
    // composed ahead for the next one): the audience sees it first.
    if (!m_unpainted.isEmpty())
        repaint(std::exchange(m_unpainted, QRegion()));
}

void frmProjector::UsePointerFromIcon() {
    const PictureBox& box = m_scene.Icon();
    const QImage& icon = box.Image();
    bool onlyGround = true;
    const QRgb ground = box.BackColor().rgba();
    for (int y = 0; y < icon.height() && onlyGround; ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (icon.pixel(x, y) != ground) {
                onlyGround = false;
                break;
            }
        }
    }
    if (icon.isNull() || onlyGround)
        setCursor(Qt::BlankCursor);
    else
        setCursor(QCursor(QPixmap::fromImage(icon), icon.width() / 2, icon.height() / 2));
}

void frmProjector::paintEvent(QPaintEvent* event) {
    m_unpainted -= event->region();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The picture goes over black. Where it covers the window it is copied
    // as it stands, which over black gives the same pixels as blending it
    // and takes a fraction of the time a whole screen of blending takes at
    // every page; black fills only what it leaves uncovered.
    const QImage& picture = m_scene.Picture();
    const QRect covered = rect().intersected(QRect(QPoint(0, 0), picture.size()));
    for (const QRect& uncovered : QRegion(rect()).subtracted(QRegion(covered)))
        painter.fillRect(uncovered, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const PictureBox& buffer = m_scene.Buffer();
    if (buffer.Visible() && !buffer.IsEmpty())
        painter.drawImage(buffer.Left(), buffer.Top(), buffer.Image());
    const ProjectorLabel& message = m_scene.Message();
    if (message.Visible()) {
        const QRectF box(message.Left(), message.Top(), message.Width(), message.Height());
        if (!message.Transparent())
            painter.fillRect(box, message.BackColor());
        painter.setFont(message.Font());
        painter.setPen(message.ForeColor());
        painter.drawText(box, int(message.Alignment()) | Qt::TextWordWrap, message.Caption());
    }
}

void frmProjector::keyPressEvent(QKeyEvent* event) {
    // The handler may set the projector up afresh, which retires this
    // window: nothing here touches it afterwards but the event.
    if (m_input && m_input->KeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        event->ignore();
}

void frmProjector::mousePressEvent(QMouseEvent* event) {
    if (m_input)
        m_input->MouseDown(event->button());
    event->accept();
}
