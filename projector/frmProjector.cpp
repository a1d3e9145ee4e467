#include "projector/frmProjector.h"

#include "platform/Clock.h"
#include "platform/Services.h"
#include "projector/ProjectorConsole.h"
#include "projector/ProjectorKeys.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {
const QString Arial = QStringLiteral("Arial");
// The size the window is designed at; the engine scales the labels from it
// to the monitor's width.
constexpr int DesignWidth = 640;
constexpr int DesignHeight = 480;
constexpr int IconBoxSize = 34;
} // namespace

frmProjector::frmProjector(ProjectorConsole& console, std::function<bool()> doingTransition)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      lblSongName(QStringLiteral("Song name"), Arial, 18, true, ProjectorLabel::FixedWidth,
                  DesignWidth),
      lblAuthor(QStringLiteral("Author info"), Arial, 12, true, ProjectorLabel::FixedWidth,
                DesignWidth),
      lblCopyright(QStringLiteral("Copyright info"), Arial, 12, false, ProjectorLabel::AutoSize),
      lblMessage(QStringLiteral("Message"), Arial, 20.25, false, ProjectorLabel::WordWrap,
                 DesignWidth),
      lblMessageWidth(QStringLiteral("Message width"), Arial, 8.25, false,
                      ProjectorLabel::AutoSize),
      lblTestFontValidity(QString(), Arial, 8.25, false, ProjectorLabel::AutoSize),
      m_console(console), m_doingTransition(std::move(doingTransition)) {
    setObjectName(QStringLiteral("frmProjector"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    lblMessage.SetForeColor(QColor(255, 255, 0));
    lblMessage.SetBackColor(Qt::black);
    lblMessage.SetTransparent(false);
    picIcon.Resize(IconBoxSize, IconBoxSize);

    resize(DesignWidth, DesignHeight);
    FitSurface();

    tmrMessage.setSingleShot(true);
    connect(&tmrMessage, &QTimer::timeout, this, &frmProjector::MessageTimerTick);
}

frmProjector::~frmProjector() = default;

void frmProjector::MoveTransOverlay(int left, int top) {
    const QRect before(picTrans.Left(), picTrans.Top(), picTrans.Width(), picTrans.Height());
    picTrans.Move(left, top);
    if (picTrans.Visible())
        repaint(QRegion(before).united(QRect(left, top, picTrans.Width(), picTrans.Height())));
}

void frmProjector::RepaintArea(const QRect& area) {
    repaint(area);
}

void frmProjector::StartMessage(const QString& text, int durationSeconds) {
    lblMessage.SetLeft(0);
    lblMessage.SetWidth(ScaleWidth());
    lblMessage.SetCaption(text);
    m_message.Start(Services::clock().Milliseconds(), durationSeconds);
    m_console.SetMessageLabelVisible(true);
    ShowMessageState();
    ScheduleMessageTimer();
}

void frmProjector::EndMessage() {
    m_message.End();
    tmrMessage.stop();
    ShowMessageState();
}

void frmProjector::HideMessageForTransition() {
    m_message.SetVisible(false);
    lblMessage.SetVisible(false);
    update();
}

void frmProjector::MessageTimerTick() {
    m_message.Advance(Services::clock().Milliseconds(), m_doingTransition && m_doingTransition());
    ShowMessageState();
    ScheduleMessageTimer();
}

void frmProjector::ScheduleMessageTimer() {
    const std::optional<qint64> due = m_message.NextDue();
    if (!due) {
        tmrMessage.stop();
        return;
    }
    const qint64 wait = *due - Services::clock().Milliseconds();
    tmrMessage.start(int(std::clamp<qint64>(wait, 0, 3600 * 1000)));
}

void frmProjector::ShowMessageState() {
    const bool wasVisible = lblMessage.Visible();
    lblMessage.SetVisible(m_message.Visible());
    if (!m_message.Active())
        m_console.SetMessageLabelVisible(false);
    if (wasVisible != lblMessage.Visible())
        update(QRect(int(lblMessage.Left()), int(lblMessage.Top()),
                     int(std::ceil(lblMessage.Width())), int(std::ceil(lblMessage.Height()))));
}

void frmProjector::CoverWithItsPicture() {
    picTrans.Image() = m_surface.copy(0, 0, ScaleWidth(), ScaleHeight());
    picTrans.Move(0, 0);
    picTrans.SetVisible(true);
    if (isVisible())
        repaint();
}

void frmProjector::UsePointerFromIcon() {
    const QImage& icon = picIcon.Image();
    bool onlyGround = true;
    const QRgb ground = picIcon.BackColor().rgba();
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
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, m_surface);
    if (picTrans.Visible() && !picTrans.IsEmpty())
        painter.drawImage(picTrans.Left(), picTrans.Top(), picTrans.Image());
    if (lblMessage.Visible()) {
        const QRectF box(lblMessage.Left(), lblMessage.Top(), lblMessage.Width(),
                         lblMessage.Height());
        if (!lblMessage.Transparent())
            painter.fillRect(box, lblMessage.BackColor());
        painter.setFont(lblMessage.Font());
        painter.setPen(lblMessage.ForeColor());
        painter.drawText(box, int(lblMessage.Alignment()) | Qt::TextWordWrap, lblMessage.Caption());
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

void frmProjector::PlaceOver(const QRect& area) {
    setGeometry(area);
    FitSurface();
}

void frmProjector::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitSurface();
}

void frmProjector::FitSurface() {
    if (m_surface.size() == size())
        return;
    // Persistent drawing: what was drawn stays where the window still reaches.
    QImage surface(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    surface.setDotsPerMeterX(3780);
    surface.setDotsPerMeterY(3780);
    surface.fill(Qt::black);
    QPainter painter(&surface);
    painter.drawImage(0, 0, m_surface);
    painter.end();
    m_surface = surface;
}
