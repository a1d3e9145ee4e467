/*
 * Builds the thumbnail window, lays it out and turns its signals into calls on m_steps, which
 * holds the slide state. Control runs in a loop: a click, scroll or key goes to m_steps, and
 * m_steps comes back through the SlideWindowView overrides such as ShowGrid, FocusThumbnail and
 * Unload. Arrange measures the window and hands the numbers to m_steps.Grid, from which ShowGrid
 * reads its rectangles. Closing takes two stages: Unload hides the window and queues its deletion,
 * and the destructor clears up once no newer window has taken its place.
 */
#include "media/frmPPT.h"

#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MediaConsoleLink.h"
#include "live/OperatorKeys.h"
#include "media/SlideThumbnail.h"
#include "projector/ProjectorKeys.h"
#include "projector/clsProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "ui_frmPPT.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace {
// Does nothing when there is no projector or it has no key handler, so it can be called while the
// program is ending.
void TellProjectorKeys(bool open) {
    if (clsProjector* engine = clsProjector::ExistingInstance())
        if (ProjectorKeys* keys = engine->Keys())
            keys->SetSlideWindowOpen(open);
}

QScreen* OperatorScreen() {
    return QGuiApplication::primaryScreen();
}
} // namespace

// m_steps receives *this before setupUi has run and before m_thumbs is initialised, so its
// constructor must not call back into the window.
frmPPT::frmPPT(MediaConsoleLink* console)
    : m_console(console), m_ui(std::make_unique<Ui::frmPPT>()),
      m_steps(*this, clsProjector::Instance()) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmPPT"));
    // A fixed border without a maximise box: the window always fills the
    // operator's screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // All MaxSlides thumbnails are made once, as children of the window, and afterwards only shown
    // or hidden. They must exist before the event filters are installed below, or keys pressed on
    // a thumbnail would miss the preview.
    for (int i = 0; i < SlideGrid::MaxSlides; ++i) {
        m_thumbs[size_t(i)] = new SlideThumbnail(i, this);
        connect(m_thumbs[size_t(i)], &SlideThumbnail::Clicked, this,
                [this](int slide) { m_steps.picSlide_Click(slide); });
    }
    // The selection frame lies behind the thumbnails: half a margin of it
    // shows around the current slide.
    m_ui->Text1->setBackgroundRole(QPalette::Highlight);
    m_ui->Text1->lower();
    m_ui->Text1->hide();

    connect(m_ui->cmdZoomPlus, &QPushButton::clicked, this,
            [this] { m_steps.cmdZoomPlus_Click(); });
    connect(m_ui->cmdZoomMinus, &QPushButton::clicked, this,
            [this] { m_steps.cmdZoomMinus_Click(); });
    connect(m_ui->cmdFirstSlide, &QPushButton::clicked, this,
            [this] { m_steps.cmdFirstSlide_Click(); });
    connect(m_ui->cmdPreviousSlide, &QPushButton::clicked, this,
            [this] { m_steps.cmdPreviousSlide_Click(); });
    connect(m_ui->Command1, &QPushButton::clicked, this, [this] { m_steps.Command1_Click(); });
    connect(m_ui->cmdNextSlide, &QPushButton::clicked, this,
            [this] { m_steps.cmdNextSlide_Click(); });
    connect(m_ui->cmdLastSlide, &QPushButton::clicked, this,
            [this] { m_steps.cmdLastSlide_Click(); });
    connect(m_ui->cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    // valueChanged also fires when ShowGrid sets the bar itself. m_settingScroll keeps that from
    // coming back to m_steps as if the operator had scrolled.
    connect(m_ui->VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_settingScroll)
            m_steps.VScroll1_Change(value);
    });

    // Key preview: the window sees every key before its controls.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    QFont zoom = m_ui->lblZoom->font();
    zoom.setPointSizeF(zoom.pointSizeF() * 0.9);
    m_ui->lblZoom->setFont(zoom);
    // Loaded hidden at the size it will be shown at, so the grid it builds
    // before it shows already fits.
    if (const QScreen* screen = OperatorScreen())
        setGeometry(screen->availableGeometry());
    // Called by hand because Qt holds back the resize event of a hidden window until it is shown.
    Arrange();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &frmPPT::Timer1_Timer);
    Timer1->start();

    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    // Comes last, when the window is completely built; Unload and the destructor take it back.
    TellProjectorKeys(true);
}

frmPPT::~frmPPT() {
    // A newer slide window may already be loaded in this one's place.
    QWidget* loaded = FindForm(QStringLiteral("frmPPT"));
    // Unload only queues the deletion, so this destructor can run after another slide window has
    // been built. The key state and the temporary pictures then belong to that window and must be
    // left alone.
    if (!loaded || loaded == this) {
        TellProjectorKeys(false);
        // Unloaded without Done (slideshow mode closes the window, the
        // program ends): the pictures go with it all the same.
        SlideWindowSteps::EmptyTempFolder();
    }
}

// Works upwards from the bottom edge. In a window 1920 by 1040 with a scroll bar 20 wide, the
// button row starts at 1002, the line at 992, and the bar stands at x 1900 with a height of 992.
void frmPPT::Arrange() {
    const int w = width(), h = height();
    const int rowTop = h - 38;
    const int lineTop = rowTop - 10;
    const int scrollWidth = m_ui->VScroll1->width();
    m_ui->VScroll1->setGeometry(w - scrollWidth, 0, scrollWidth, lineTop);
    m_ui->Line1->setGeometry(0, lineTop, w - scrollWidth, m_ui->Line1->height());
    // These controls keep their x from the form and only follow the bottom edge; cmdDone alone is
    // also tied to the right edge.
    for (QWidget* control :
         {static_cast<QWidget*>(m_ui->cmdZoomMinus), static_cast<QWidget*>(m_ui->lblZoom),
          static_cast<QWidget*>(m_ui->cmdZoomPlus), static_cast<QWidget*>(m_ui->cmdFirstSlide),
          static_cast<QWidget*>(m_ui->cmdPreviousSlide), static_cast<QWidget*>(m_ui->Command1),
          static_cast<QWidget*>(m_ui->cmdNextSlide), static_cast<QWidget*>(m_ui->cmdLastSlide)})
        control->move(control->x(), rowTop);
    m_ui->cmdDone->move(w - m_ui->cmdDone->width() - 12, rowTop);
    const int screenWidth = OperatorScreen() ? OperatorScreen()->geometry().width() : w;
    // The grid needs the new measurements before Relayout uses them.
    m_steps.Grid.SetMetrics(screenWidth, w, lineTop, scrollWidth);
    m_steps.Relayout();
}

void frmPPT::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

// Copies the state of m_steps to the widgets and decides nothing itself, so it can be repeated
// after any change.
void frmPPT::ShowGrid() {
    const SlideGrid& grid = m_steps.Grid;
    // Thumbnails past the end of the deck may still be showing from a longer one.
    for (SlideThumbnail* thumb : m_thumbs)
        if (thumb->Slide() >= grid.SlideCount)
            thumb->hide();
    for (int i = 0; i < grid.SlideCount; ++i) {
        SlideThumbnail* thumb = m_thumbs[size_t(i)];
        const QRect place = grid.ThumbRect(i);
        // An empty rectangle means the slide has no place in the grid now; its picture is not
        // fetched either.
        if (place.isEmpty()) {
            thumb->hide();
            continue;
        }
        thumb->setGeometry(place);
        thumb->SetPicture(m_steps.Thumbnail(i));
        thumb->show();
    }
    if (m_steps.FrameVisible) {
        m_ui->Text1->setGeometry(grid.FrameRect(grid.CurrentSlide));
        m_ui->Text1->show();
        m_ui->Text1->lower();
    } else {
        m_ui->Text1->hide();
    }
    // The range goes in before the value because the bar clamps to its current range: with an old
    // maximum of 3 and a new one of 8, a value of 6 set first would end as 3. Both calls can emit
    // valueChanged, hence the flag around them.
    m_settingScroll = true;
    m_ui->VScroll1->setRange(0, grid.ScrollMax);
    m_ui->VScroll1->setSingleStep(1);
    m_ui->VScroll1->setPageStep(grid.GridSize);
    m_ui->VScroll1->setValue(grid.ScrollValue);
    m_settingScroll = false;
}

void frmPPT::FocusThumbnail(int slide) {
    if (slide >= 0 && slide < SlideGrid::MaxSlides)
        m_thumbs[size_t(slide)]->setFocus(Qt::OtherFocusReason);
}

// The focus widget is looked up for the whole program, so a thumbnail counts only if it sits in
// this window. Anything else gives -1.
int frmPPT::FocusedThumbnail() const {
    const auto* thumb = qobject_cast<SlideThumbnail*>(QApplication::focusWidget());
    return thumb && thumb->window() == this ? thumb->Slide() : -1;
}

void frmPPT::MiniViewClean() {
    if (m_console)
        m_console->MiniViewClean();
}

// Later calls return at once. Deletion waits for the event loop, so a button or key handler of
// this window that led here can still finish.
void frmPPT::Unload() {
    if (m_unloading)
        return;
    m_unloading = true;
    Timer1->stop();
    setProperty("Unloading", true);
    TellProjectorKeys(false);
    hide();
    deleteLater();
}

// Ticks every 200 ms from construction on. The visibility test keeps it from showing a window that
// is loaded but still hidden.
void frmPPT::Timer1_Timer() {
    // Restored by the window manager or the operator: maximised again. A
    // minimised window stays so.
    if (isVisible() &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        showMaximized();
}

void frmPPT::closeEvent(QCloseEvent* event) {
    // Only after Unload is a close let through; before that it is refused and turned into a Done
    // click.
    if (m_unloading) {
        event->accept();
        return;
    }
    // The close box acts as Done, the pictures deleted with it.
    if (!(windowState() & Qt::WindowMaximized))
        showMaximized();
    event->ignore();
    cmdDone_Click();
}

// Help is looked up first and never reaches m_steps.
bool frmPPT::KeyDown(QKeyEvent* key) {
    if (OperatorKeys::For(OperatorKeys::Context::SlideWindow, key->keyCombination()).Does ==
        OperatorKeys::Command::Help) {
        ShowHelpTopic(this, QStringLiteral("ImportPPT.html"));
        return true;
    }
    // Tells m_steps whether the key types a visible character: "a" does, Enter gives a control
    // character and does not, and a lone Shift gives no text at all.
    const QString typed = key->text();
    return m_steps.KeyDown(key->key(), key->modifiers(), !typed.isEmpty() && typed[0].isPrint());
}

// Returning true keeps the key from the child. A key that KeyDown leaves goes on to the child and,
// if the child ignores it too, can reach keyPressEvent, where KeyDown is asked again; an unused
// key must therefore have had no effect the first time.
bool frmPPT::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return KeyDown(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void frmPPT::keyPressEvent(QKeyEvent* event) {
    if (!KeyDown(event))
        QWidget::keyPressEvent(event);
}
