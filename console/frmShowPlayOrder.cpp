/*
 * Draws a play order as centred lines with at most one marked, and turns a click on a line into a
 * macro entry and a jump in the console. PrintPlayOrder feeds the rest: m_lines holds where the
 * lines stand, m_shown the strings, and paintEvent and Form_MouseDown work from them. The window's
 * position is kept in the Misc options in twips, written by Form_Deactivate and read by Show.
 */
#include "console/frmShowPlayOrder.h"

#include "console/ConsoleHandlers.h"
#include "console/ConsoleModes.h"
#include "console/MacroRecorder.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/SideLookPreviews.h"
#include "platform/LongLines.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "ui_frmShowPlayOrder.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

frmShowPlayOrder::frmShowPlayOrder(ConsoleHandlers& handlers, MacroRecorder& recorder,
                                   const ConsoleModes& modes)
    : m_ui(std::make_unique<Ui::frmShowPlayOrder>()), m_handlers(handlers), m_recorder(recorder),
      m_modes(modes) {
    m_ui->setupUi(this);
    // A small floating window: no minimise or maximise box, not in the task
    // bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Form_Load();
    SideLookPreviews::Join(this);
    FollowSettings(this, SettingsGroup::General, [this](bool again) {
        OptionSetForm(clsOptions::Instance(), this);
        if (again)
            RefreshPlayOrder();
    });
}

frmShowPlayOrder::~frmShowPlayOrder() {
    SideLookPreviews::Leave(this);
}

// Multiplies the font and width that setupUi left, so it must run after it and once only: a second
// call would scale them again. A 1920-pixel screen gives a factor of 3, and a width of 100 becomes
// 300.
void frmShowPlayOrder::Form_Load() {
    // Designed for a 640-pixel-wide screen: the font and the width grow with
    // the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double factor = screen ? screen->geometry().width() / 640.0 : 1.0;
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * factor);
    setFont(f);
    setFixedWidth(int(std::lround(width() * factor)));
    m_lines.LinesClickable = false;
}

// Measures a fixed word, so the height depends on the font alone and not on the text shown.
int frmShowPlayOrder::SampleHeight() const {
    return fontMetrics().boundingRect(QStringLiteral("Whatever")).height();
}

void frmShowPlayOrder::PrintPlayOrder(const QString& text, int index) {
    const int sample = SampleHeight();
    // Each step of the play order shows the same text with another line
    // marked: the lines are cut for showing once per text.
    if (text != m_lines.PlayOrderText || m_shown.isEmpty()) {
        m_shown.clear();
        // Splitting at the carriage return leaves the line feed at the start of the next piece,
        // where it is dropped: "A\r\nB" gives "A" and "B".
        for (const QStringView line : QStringView(text).split(QLatin1Char('\r')))
            m_shown << OneLine(
                (line.startsWith(QLatin1Char('\n')) ? line.mid(1) : line).toString());
    }
    m_lines.Take(text, sample);
    // Checked after Take, against the line count of the new text. With 5 lines, 1 to 5 mark a
    // line; -1, 0 and 6 mark none.
    m_marked = index >= 1 && index <= m_lines.LineCount ? index : 0;
    setFixedHeight(m_lines.InnerHeight(sample));
    update();
}

void frmShowPlayOrder::RefreshPlayOrder() {
    // -1 is outside the lines, so the mark goes until the next PrintPlayOrder with a valid index.
    PrintPlayOrder(m_lines.PlayOrderText, -1);
}

void frmShowPlayOrder::Show() {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    move(misc.PlayOrderLeft / TwipsPerPixel, misc.PlayOrderTop / TwipsPerPixel);
    show();
}

void frmShowPlayOrder::Hide() {
    hide();
}

void frmShowPlayOrder::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setFont(font());
    const QColor text = palette().color(QPalette::WindowText);
    // The entry on the projector stands out in the colour of a text box's
    // background.
    const QColor marked = QGuiApplication::palette().color(QPalette::Base);
    // Only the lines in the part to paint.
    const int height = std::max(m_lines.LineHeight, 1);
    // The quotient counts from 0 but is used as a number from 1, so painting starts a line early.
    // With a line height of 20, a first top of 10 and an area from 70 to 109, first is 3 and last
    // is 5. The bounds keep n - 1 inside m_shown.
    const int first = std::max(1, (event->rect().top() - m_lines.FirstLineTop) / height);
    const int last = std::min({m_lines.LineCount, int(m_shown.size()),
                               (event->rect().bottom() - m_lines.FirstLineTop) / height + 1});
    for (int n = first; n <= last; ++n) {
        const QString& line = m_shown[n - 1];
        const int top = m_lines.FirstLineTop + (n - 1) * m_lines.LineHeight;
        p.setPen(n == m_marked ? marked : text);
        p.drawText(QRect(0, top, width(), m_lines.LineHeight), Qt::AlignHCenter | Qt::AlignTop,
                   line);
    }
}

void frmShowPlayOrder::ClickItem(const QVariant& PassedClickedItem) {
    if (const std::optional<int> n = PlayOrderLines::EntryNumber(PassedClickedItem))
        m_handlers.PlayOrderClickItem(*n);
}

void frmShowPlayOrder::PreviewLook(const WindowLook& look, LookChoice changed) {
    if (!isVisible())
        return;
    if (changed == LookChoice::WindowBackground)
        SetFormBackColor(this, ColorFromValue(look.WindowBackColor));
    else if (changed == LookChoice::WindowsDefaults)
        SetFormBackColor(
            this, ColorFromValue(look.UseWindowsDefaults ? SystemWorkspace : look.WindowBackColor));
    else
        return;
    RefreshPlayOrder();
}

// Y is in the window's own pixels. A click beside the lines records and projects nothing, but
// still hands the focus to the console unless a macro plays.
void frmShowPlayOrder::Form_MouseDown(int Y) {
    if (const std::optional<int> n = m_lines.LineAt(Y)) {
        m_recorder.MacroRecord(PlayOrderLines::MacroEvent(*n), QString());
        ClickItem(*n);
    }
    // A playing macro keeps the focus where it puts it.
    if (!m_modes.PlayMacro())
        if (QWidget* console = FindForm(QStringLiteral("frmDisplayManager")))
            console->activateWindow();
}

// The button is not looked at: each one acts as a click.
void frmShowPlayOrder::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown(int(event->position().y()));
}

void frmShowPlayOrder::Form_Deactivate() {
    clsOptions& options = clsOptions::Instance();
    // x() and y() give the corner of the frame, the same point move() sets in Show, so saving and
    // restoring does not shift the window.
    options.Misc.PlayOrderLeft = x() * TwipsPerPixel;
    options.Misc.PlayOrderTop = y() * TwipsPerPixel;
    options.SaveMisc();
}

void frmShowPlayOrder::changeEvent(QEvent* event) {
    // ActivationChange comes on gaining and on losing activation; only the loss, while still
    // visible, saves the position.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        Form_Deactivate();
    QWidget::changeEvent(event);
}

void frmShowPlayOrder::closeEvent(QCloseEvent* event) {
    // Closing by the program unloads it; the operator's close box only
    // hides it and unticks the "&Play order" entries.
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    event->ignore();
    // Emitted before hide(), so a directly connected slot still finds IsShown() true.
    emit ClosedByOperator();
    const QWidget* format = FindForm(QStringLiteral("frmFormat"));
    const QWidget* console = FindForm(QStringLiteral("frmDisplayManager"));
    // The stored choice is switched off only while the console is visible and the format window is
    // not; otherwise it stays as it was.
    if (!(format && format->isVisible()) && console && console->isVisible()) {
        clsOptions& options = clsOptions::Instance();
        options.Misc.PlayOrderVisible = false;
        options.SaveMisc();
    }
    hide();
}
