/*
 * Paints a list of text lines over the primary screen and passes key presses and mouse buttons on
 * to a SlideshowControl. Text comes in through ShowLines and is drawn by paintEvent; input goes
 * the other way, from the Qt event handlers through the Form_ methods. The control is not owned
 * and can become null, so each call through it is tested first.
 */
#include "console/frmMouseOnly.h"

#include "console/SlideshowControl.h"
#include "core/Help.h"
#include "platform/LongLines.h"
#include "projector/ColorNumber.h"
#include "projector/ConsoleHotKeys.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "ui_frmMouseOnly.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

frmMouseOnly::frmMouseOnly(SlideshowControl& control)
    : m_ui(std::make_unique<Ui::frmMouseOnly>()), m_control(&control) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmMouseOnly"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
    // Keys come to the window itself: it has no controls.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    Form_Load();
    FollowSettings(this, SettingsGroup::General, [this](bool) { ApplyColors(); });
    // Registered last, so the control gets a view whose geometry is already set.
    m_control->SetView(this);
}

frmMouseOnly::~frmMouseOnly() {
    // The control may hold another view by now; only a registration that still names this window
    // is withdrawn.
    if (m_control && m_control->View() == this)
        m_control->SetView(nullptr);
}

void frmMouseOnly::Form_Load() {
    // Without a window manager a full-screen window stays where it is put:
    // the primary screen's geometry is set explicitly.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

void frmMouseOnly::ApplyColors() {
    const GeneralSettings& g = clsOptions::Instance().General;
    QPalette p = palette();
    if (g.UseWindowsDefaults) {
        // Read from the application's palette, since the window's own may still hold colours set
        // by an earlier call.
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    } else {
        p.setColor(QPalette::Window, ColorFromNumber(g.TextBackgroundColor));
        p.setColor(QPalette::WindowText, ColorFromNumber(g.TextBoxTextColor));
    }
    setPalette(p);
}

void frmMouseOnly::Form_Activate() {
    ApplyColors();
    if (m_control)
        m_control->Form_Activate();
}

void frmMouseOnly::Form_KeyDown(int& KeyCode, int Shift) {
    if (m_control)
        m_control->Form_KeyDown(KeyCode, Shift);
}

void frmMouseOnly::Form_MouseDown(int Button) {
    if (m_control)
        m_control->Form_MouseDown(Button);
}

// update() only schedules a paint, so of several calls before the next paint only the last list is
// drawn.
void frmMouseOnly::ShowLines(const QStringList& lines) {
    m_lines = lines;
    update();
}

void frmMouseOnly::SetCaption(const QString& caption) {
    setWindowTitle(OneLine(caption, ScreenLineLength));
}

int frmMouseOnly::LineWidth() const {
    return width();
}

int frmMouseOnly::TextWidth(const QString& text) const {
    return fontMetrics().horizontalAdvance(text);
}

// The geometry is set again at each show, as the primary screen may have changed. If the
// activation arrives only after the test below, event() runs Form_Activate a second time.
void frmMouseOnly::ShowWindow() {
    Form_Load();
    show();
    raise();
    activateWindow();
    // Offscreen and under some window managers no activation follows a
    // show; the mode needs its steps all the same.
    if (!isActiveWindow())
        Form_Activate();
    update();
}

void frmMouseOnly::HideWindow() {
    hide();
}

void frmMouseOnly::ShowHelp() {
    ShowHelpTopic(this, QStringLiteral("MouseOnly.html"));
}

bool frmMouseOnly::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    return QWidget::event(event);
}

void frmMouseOnly::keyPressEvent(QKeyEvent* event) {
    const ConsoleHotKeys::Key key = ConsoleHotKeys::FromQt(event->key(), event->modifiers());
    // A local copy: Form_KeyDown takes the code by reference, but a change to it is not read back
    // here.
    int code = key.KeyCode;
    if (code == ConsoleHotKeys::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    Form_KeyDown(code, key.Shift);
}

void frmMouseOnly::mousePressEvent(QMouseEvent* event) {
    // Left gives 1 and right 2; the middle button and any further ones all give 4.
    const int button = event->button() == Qt::LeftButton    ? 1
                       : event->button() == Qt::RightButton ? 2
                                                            : 4;
    Form_MouseDown(button);
}

void frmMouseOnly::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int height = fontMetrics().lineSpacing();
    // drawText takes the baseline, not the top. With an ascent of 12 and a spacing of 16 the
    // baselines are 12, 28 and 44; lines below the window's edge are cut off.
    int y = fontMetrics().ascent();
    for (const QString& line : m_lines) {
        painter.drawText(0, y, line);
        y += height;
    }
}
