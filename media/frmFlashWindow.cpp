#include "media/frmFlashWindow.h"

#include "core/FlashWindowLink.h"
#include "core/FormRegistry.h"
#include "core/MediaConsoleLink.h"
#include "live/LiveOutput.h"
#include "platform/BoxOwner.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/ConsoleHotKeys.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"

#include <QCloseEvent>
#include <QKeyEvent>

frmFlashWindow::frmFlashWindow(MediaConsoleLink& console, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_console(console) {
    setObjectName(QStringLiteral("frmFlashWindow"));
    BoxOwner::MarkProjectorSide(this);
    setWindowTitle(QStringLiteral("Shockwave/Flash"));
    resize(312, 213);
    ShockwaveFlash1 = new FlashPlayer(this);
    ShockwaveFlash1->setObjectName(QStringLiteral("ShockwaveFlash1"));
    ShockwaveFlash1->setGeometry(64, 40, 161, 113);
    // Key preview: the player's keys reach the window's handler first.
    ShockwaveFlash1->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    connect(ShockwaveFlash1, &FlashPlayer::KeyPressed, this, &frmFlashWindow::PassKey);
    connect(ShockwaveFlash1, &FlashPlayer::Failed, this, &frmFlashWindow::MovieFailed);
    connect(ShockwaveFlash1, &FlashPlayer::Shown, this, [this] {
        if (m_showWanted)
            Reveal();
    });
    Form_Load();
}

frmFlashWindow::~frmFlashWindow() {
    Form_Unload();
}

void frmFlashWindow::Form_Load() {
    // Over the projector window exactly, wherever its monitor lies.
    if (clsProjector* engine = clsProjector::ExistingInstance())
        setGeometry(engine->Window().geometry());
}

void frmFlashWindow::ShowWhenDrawn() {
    if (ShockwaveFlash1->FrameShown() || isVisible()) {
        Reveal();
        return;
    }
    m_showWanted = true;
    // A hidden window's sizes wait for its showing: the player takes its
    // place now, for the companion to lay its window there.
    ShockwaveFlash1->setGeometry(QRect(QPoint(0, 0), size()));
    ShockwaveFlash1->SetPlacedBeforeShown(true);
}

void frmFlashWindow::Reveal() {
    m_showWanted = false;
    // A window first shown long after its place was set may be put at the
    // screen's corner where no window manager places it: it takes its place
    // over the projector again once shown.
    const QRect where = geometry();
    show();
    if (geometry() != where)
        setGeometry(where);
    raise();
    if (clsProjector* engine = clsProjector::ExistingInstance())
        LiveOutput::Of(*engine).Cover(*this);
}

// The window goes at once, the movie's companion with it as the window is
// let go: a movie goes on where it was only when the operator starts it.
void frmFlashWindow::TakeOff() {
    hide();
    Unload();
}

void frmFlashWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShockwaveFlash1->setGeometry(rect());
}

void frmFlashWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    ShockwaveFlash1->Place();
}

void frmFlashWindow::keyPressEvent(QKeyEvent* event) {
    PassKey(event->key(), event->modifiers());
}

void frmFlashWindow::PassKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    ConsoleHotKeys::Key key = ConsoleHotKeys::FromQt(qtKey, modifiers);
    if (key.KeyCode == ConsoleHotKeys::None)
        return;
    m_console.Form_KeyDown(key.KeyCode, key.Shift);
}

void frmFlashWindow::MovieFailed(const QString& message) {
    Unload();
    Services::prompter().MsgBox(message, vbInformation, QStringLiteral("Shockwave/Flash"));
}

bool frmFlashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ShockwaveFlash1 && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmFlashWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Unload();
}

void frmFlashWindow::Unload() {
    Form_Unload();
    UnloadForm(objectName());
}

// Both marks go, whichever of the console and the editor opened the window.
void frmFlashWindow::Form_Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (clsProjector* engine = clsProjector::ExistingInstance())
        LiveOutput::Of(*engine).Uncover(*this);
    FlashWindowLink::Unloaded();
}
