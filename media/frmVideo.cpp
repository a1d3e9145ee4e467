#include "media/frmVideo.h"

#include "core/FormRegistry.h"
#include "media/PositionBar.h"
#include "media/VolumeBar.h"
#include "media/frmVideoPlayWindow.h"
#include "platform/FreedMemory.h"
#include "platform/Pacer.h"
#include "platform/Services.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPixmapCache>
#include <QTimer>

namespace {
// The loudspeaker beside the volume bar.
QPixmap Loudspeaker() {
    QPixmap picture(16, 14);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(1, 5, 3, 4));
    const QPointF cone[] = {{4, 5}, {8, 1}, {8, 13}, {4, 9}};
    p.drawPolygon(cone, 4);
    p.setPen(QPen(QColor(192, 192, 192), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 4, 5, 6), -60 * 16, 120 * 16);
    p.drawArc(QRectF(6, 2, 8, 10), -60 * 16, 120 * 16);
    return picture;
}
} // namespace

frmVideo::frmVideo(MediaConsoleLink& console, const MacroPlayState& playing, QWidget* parent)
    : frmVideo(std::make_unique<MediaSurroundings>(console, playing), nullptr, parent) {}

frmVideo::frmVideo(VideoSurroundings& surroundings, QWidget* parent)
    : frmVideo(nullptr, &surroundings, parent) {}

frmVideo::frmVideo(std::unique_ptr<MediaSurroundings> own, VideoSurroundings* given,
                   QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ownSurroundings(std::move(own)), m_steps(*this, given ? *given : *m_ownSurroundings) {
    ui.setupUi(this);
    setObjectName(QStringLiteral("frmVideo"));
    setFixedSize(size());
    ui.Picture2->setPixmap(Loudspeaker());
    m_fill = PositionBar::FillPicture(ui.Picture3->contentsRect().size());
    m_scale = VolumeBar::ScalePicture();

    connect(ui.Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(ui.Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(ui.Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(ui.Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(ui.chkLoop, &QCheckBox::clicked, this, [this](bool t) { m_steps.chkLoop_Click(t); });
    connect(ui.chkHideWhenPaused, &QCheckBox::clicked, this,
            [this](bool t) { m_steps.chkHideWhenPaused_Click(t); });
    connect(ui.chkPreview, &QCheckBox::clicked, this,
            [this](bool t) { m_steps.chkPreview_Click(t); });
    connect(ui.Picture3, &MouseBox::Pressed, this,
            [this](QPoint pos) { m_steps.Picture3_MouseDown(pos.x()); });
    connect(ui.Picture3, &MouseBox::Moved, this,
            [this](QPoint pos) { m_steps.Picture3_MouseMove(pos.x()); });
    connect(ui.Picture3, &MouseBox::Released, this, [this] { m_steps.Picture3_MouseUp(); });
    connect(ui.voldisp, &MouseBox::Pressed, this,
            [this](QPoint pos) { m_steps.voldisp_MouseDown(pos.y()); });
    connect(ui.voldisp, &MouseBox::Moved, this,
            [this](QPoint pos) { m_steps.voldisp_MouseMove(pos.y()); });
    connect(ui.voldisp, &MouseBox::Released, this, [this] { m_steps.voldisp_MouseUp(); });
    connect(
        ui.Picture1, &MouseBox::Dropped, this,
        [this](const QStringList& files, bool holdsFiles) { Form_OLEDragDrop(files, holdsFiles); });

    FollowSettings(this, SettingsGroup::General, [this](bool) { ApplySettings(); });
    Form_Load();
}

// The player, its pipeline and its pictures leave the allocator holding
// megabytes in the holes between what stays, which it would keep for good
// and which every later clip added to; once the panel is gone and the
// program idle, they go back to the system. The style draws every button
// once into a picture it keeps in the shared pixmap cache under the
// palette's key, and each new panel's palette has a key of its own: the
// panel's pictures would stay there, a panel's worth more with every clip,
// until the cache was full. They go with the panel (the other windows draw
// theirs again when next painted).
frmVideo::~frmVideo() {
    delete m_playWindow.data();
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        QPixmapCache::clear();
        FreedMemory::ReturnToSystem();
    });
}

void frmVideo::ApplySettings() {
    OptionSetForm(clsOptions::Instance(), this);
    // The display panel stays black with white text whatever the look.
    for (QWidget* w : {static_cast<QWidget*>(ui.Picture1), static_cast<QWidget*>(ui.voldisp)})
        w->setStyleSheet(QStringLiteral("background: black;"));
    for (QLabel* l : {ui.Label1, ui.Label2})
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
}

void frmVideo::SetCommand1Caption(const QString& caption) {
    ui.Command1->setText(caption);
}

void frmVideo::EnableBackForward(bool enabled) {
    ui.Command2->setEnabled(enabled);
    ui.Command3->setEnabled(enabled);
}

void frmVideo::SetChecks(bool loop, bool hideWhenPaused, bool preview) {
    ui.chkLoop->setChecked(loop);
    ui.chkHideWhenPaused->setChecked(hideWhenPaused);
    ui.chkPreview->setChecked(preview);
}

void frmVideo::ShowBar(int columns) {
    QImage bar(ui.Picture3->contentsRect().size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bar.fill(palette().color(QPalette::Window));
    if (columns > 0) {
        QPainter p(&bar);
        p.drawImage(QPoint(0, 0), m_fill, QRect(0, 0, columns, bar.height()));
    }
    ui.Picture3->SetPicture(bar);
}

void frmVideo::ShowVolume(int y) {
    QImage shown(ui.voldisp->contentsRect().size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter p(&shown);
    p.drawImage(QPoint(0, y), m_scale, QRect(0, y, m_scale.width(), m_scale.height() - y));
    ui.voldisp->SetPicture(shown);
}

void frmVideo::FocusPanel() {
    if (!isVisible())
        return;
    activateWindow();
    setFocus();
}

void frmVideo::Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Hidden first: the keyboard goes back to the console (Form_Unload),
    // and the panel's going cannot take it away again.
    hide();
    m_steps.Form_Unload();
    UnloadForm(objectName());
}

// The panel is a tool window of the console, and so shares the console's
// menu keys: Close's key (Alt+C) is the Control menu's too, which would take
// it. In the panel the key is Close's.
bool frmVideo::IsCloseKey(const QKeyEvent& key) const {
    return QKeySequence(key.keyCombination()) == QKeySequence::mnemonic(ui.Command4->text());
}

bool frmVideo::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsCloseKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void frmVideo::keyPressEvent(QKeyEvent* event) {
    if (IsCloseKey(*event)) {
        Command4_Click();
        return;
    }
    // No control of the panel takes a keypad digit: the console does.
    if (m_steps.ConsoleKey(event->key(), event->modifiers()))
        return;
    QDialog::keyPressEvent(event);
}

void frmVideo::closeEvent(QCloseEvent* event) {
    event->ignore();
    Unload();
}

PlayWindowView& frmVideo::LoadPlayWindow() {
    if (!m_playWindow)
        m_playWindow = new frmVideoPlayWindow(m_steps);
    return *m_playWindow;
}

void frmVideo::UnloadPlayWindow() {
    if (m_playWindow) {
        m_playWindow->hide();
        delete m_playWindow.data();
    }
}

void frmVideo::DoEvents() {
    Services::pacer().DoEvents();
}
