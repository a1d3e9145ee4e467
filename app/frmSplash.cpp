#include "app/frmSplash.h"

#include "app/Main.h"
#include "core/FormRegistry.h"
#include "core/OperatorWindow.h"
#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"

#include <QGuiApplication>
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
}

QImage frmSplash::SplashPicture() {
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(QColor(0, 48, 64));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage cross(ProgramFolder::File(QStringLiteral("Cross.jpg")));
    if (!cross.isNull())
        painter.drawImage(QRect(6, 20, 294, 260), cross);
    painter.fillRect(QRect(0, 180, 300, 60), QColor(0, 0, 0, 150));
    QFont title(QStringLiteral("Courier New"));
    title.setPointSize(22);
    title.setBold(true);
    title.setItalic(true);
    painter.setFont(title);
    painter.setPen(QColor(255, 230, 120));
    painter.drawText(QRect(0, 180, 300, 36), Qt::AlignCenter, QStringLiteral("Canticorama!"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(9);
    painter.setFont(small);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 214, 300, 22), Qt::AlignCenter, QStringLiteral("Starting..."));
    return picture;
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    CloseSplash();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    event->accept();
    CloseSplash();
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
        const clsOptions& options = clsOptions::Instance();
        const int state = options.Misc.STWindowState;
        if (state == 0) {
            if (auto* window = dynamic_cast<OperatorWindow*>(startup))
                window->ResizeEnable = true;
        }
        ApplySavedGeometry(startup, state, options.Misc.STWidth, options.Misc.STHEight,
                           options.Misc.STLeft, options.Misc.STTop);
    }
    Timer1->stop();
    Timer2->stop();
    hide();
    if (startup)
        startup->show();
    setProperty("Unloading", true);
    deleteLater();
}
