#include "app/frmSplash.h"

#include "app/Main.h"
#include "core/FormRegistry.h"
#include "core/WindowPlace.h"
#include "platform/HeldInput.h"
#include "platform/PictureFile.h"
#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>

frmSplash::frmSplash() {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Canticorama!"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::StrongFocus);
    m_picture = SplashPicture();
    setFixedSize(m_picture.size());
    // The elliptic region's box runs from (6, 20) to (300, 280), right and
    // bottom edges outside.
    setMask(QRegion(6, 20, 294, 260, QRegion::Ellipse));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + s.width() / 2 - 150, s.y() + s.height() / 2 - 160);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(250);
    connect(Timer2, &QTimer::timeout, this, &frmSplash::Timer2_Timer);
    Timer2->start();
    // Closing the splash opens the navigation window: under a box (a
    // start-up message) it waits for the answer.
    HeldInput::StartsSteps(Timer1);
    HeldInput::StartsSteps(Timer2);
}

namespace {
// Where the cross stands on the picture.
const QRect crossBox(60, 10, 180, 160);
} // namespace

QImage frmSplash::SplashPicture() {
    // The cross is drawn at a fraction of its size: it is read at that size
    // (a JPEG decodes straight to a fraction of its size) rather than decoded
    // whole and scaled down as it is drawn, which the splash would wait for.
    PictureFile cross(ProgramFolder::File(QStringLiteral("Cross.jpg")));
    cross.Reader().setScaledSize(crossBox.size());
    return SplashPicture(cross.Read());
}

QRect frmSplash::TitleBox() {
    return QRect(0, 178, 300, 62);
}

QImage frmSplash::SplashPicture(const QImage& cross) {
    // The cross stands in the upper part of the ellipse and the title below
    // it on the plain black ground, where nothing of the cross runs behind
    // the letters.
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!cross.isNull())
        painter.drawImage(crossBox, cross);
    const QRect title = TitleBox();
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(22);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 230, 120));
    painter.drawText(title.adjusted(0, 2, 0, -24), Qt::AlignCenter, QStringLiteral("Canticorama!"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(9);
    painter.setFont(small);
    painter.setPen(Qt::white);
    painter.drawText(title.adjusted(0, 38, 0, 0), Qt::AlignCenter, QStringLiteral("Starting..."));
    return picture;
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void frmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A splash window is not given the focus by the window manager on its
    // own; without it a key press would go elsewhere.
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    CloseSplash();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    event->accept();
    CloseSplash();
}

void frmSplash::FinishStartUp() {
    DoneInit = true;
    // A step of its own: it may close the splash and open the navigation
    // window, so it waits for a box or a wait that is open.
    HeldInput::PostStep(this, [this] { Timer2_Timer(); });
}

void frmSplash::Timer1_Timer() {
    CloseSplash();
}

void frmSplash::Timer2_Timer() {
    // Started with a file to open: no need to wait for the operator.
    if (!CommandLine.isEmpty() && CommandLine != QLatin1String("Debug"))
        CloseSplash();
}

void frmSplash::CloseSplash() {
    if (!DoneInit)
        return;
    QWidget* startup = LoadForm(QStringLiteral("frmStartup"));
    if (startup) {
        MiscSettings& misc = clsOptions::Instance().Misc;
        WindowPlace(misc.STWindowState, misc.STWidth, misc.STHEight, misc.STLeft, misc.STTop)
            .Restore(startup);
    }
    TraceStart("splash-closing");
    Timer1->stop();
    Timer2->stop();
    hide();
    if (startup)
        startup->show();
    setProperty("Unloading", true);
    deleteLater();
}
