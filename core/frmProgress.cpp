/*
 * Shows either the progress of a long operation or a short message that closes itself. An
 * operation sets the range with InitProgressBar, calls Update at its steps and polls Canceled();
 * the Cancel button and Escape only set InternalCanceled and leave the window open. ShowStatus
 * turns the same window into the message form, which Timer1 ends through Unload. The information
 * text is no label: paintEvent draws m_info straight onto the dialog.
 */
#include "core/frmProgress.h"

#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/MakeControl.h"
#include "platform/Pacer.h"
#include "platform/Services.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& g) {
    auto* label = MakeControl<QLabel>(parent, name, g);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    // Qt keeps an explicitly hidden child hidden when its parent is shown, so these labels do not
    // appear with the dialog.
    label->hide();
    return label;
}

} // namespace

frmProgress::frmProgress(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Progress..."));
    SetFixedDialogFrame(this, false);
    setFixedSize(360, 130);

    Command1 = MakeControl<QPushButton>(this, "Command1", QRect(140, 60, 80, 26));
    Command1->setText(QStringLiteral("Cancel"));
    proProgress = MakeControl<QProgressBar>(this, "proProgress", QRect(8, 100, 344, 20));
    proProgress->setTextVisible(false);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Now in RS232 flash-freeze mode"),
                       QRect(8, 20, 344, 20));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    Label1->setFont(arial);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Select flash-freeze again to deactivate"),
                       QRect(8, 50, 344, 20));
    Label3 = MakeLabel(this, "Label3", QStringLiteral("RS232 flash-freeze mode deactivated"),
                       QRect(8, 80, 344, 20));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &frmProgress::Timer1_Timer);
    // Nothing but SetCanceled(false) lowers this flag, so a caller that gets a loaded window back
    // must clear it before starting new work.
    connect(Command1, &QPushButton::clicked, this, [this] { InternalCanceled = true; });

    ApplyFormLook(this, FormBackdrop::ButtonFace);
    // The information text grows with the screen: a 1024-pixel screen gives
    // 1.2 times the preferences' size. The button and labels keep theirs.
    m_infoFont = font();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // A font sized in pixels reports a point size of -1 and is left alone. On a 1920-pixel
        // screen the factor is 1920 / 640 * 0.75 = 2.25, so 8 points become 18.
        if (m_infoFont.pointSizeF() > 0)
            m_infoFont.setPointSizeF(m_infoFont.pointSizeF() * screen->size().width() / 640.0 *
                                     0.75);
    }
}

frmProgress* frmProgress::Load(QWidget* owner) {
    if (auto* loaded = dynamic_cast<frmProgress*>(FindForm(QStringLiteral("frmProgress"))))
        return loaded;
    return new frmProgress(owner);
}

void frmProgress::Unload() {
    setProperty("Unloading", true);
    // Stopped first, so that it cannot fire and unload again while the window waits for its
    // deletion.
    Timer1->stop();
    hide();
    deleteLater();
}

void frmProgress::ShowInfo(const QString& text) {
    m_info = text;
    // This only queues a repaint; the text appears once events are processed.
    update();
}

void frmProgress::SetCancelVisible(bool visible) {
    Command1->setVisible(visible);
}

void frmProgress::ShowStatus(const QString& text, int ms) {
    setWindowTitle(QStringLiteral("Status:"));
    Command1->hide();
    proProgress->hide();
    ShowInfo(text);
    Timer1->setInterval(ms);
    // Starting a running timer restarts it, so a second status shown in the same window gets its
    // full time.
    Timer1->start();
    // It only informs: the console keeps the keys, so the operator's first
    // steps of a recording (and Escape) are not lost to it while it shows.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
}

void frmProgress::InitProgressBar(int minimum, int maximum) {
    proProgress->setMinimum(minimum);
    proProgress->setMaximum(maximum);
    proProgress->setValue(minimum);
    // Painted at once, because the busy caller may not return to the event loop for a while.
    proProgress->repaint();
}

void frmProgress::Update(int value) {
    if (value <= proProgress->maximum())
        proProgress->setValue(value);
    proProgress->repaint();
    // A click on Cancel is handled inside this call, so Canceled() is worth testing right after
    // Update returns.
    Services::pacer().DoEventsFor(this);
}

void frmProgress::Timer1_Timer() {
    Timer1->stop();
    Unload();
}

void frmProgress::reject() {
    // Esc presses Cancel: it only raises the flag; the caller decides.
    InternalCanceled = true;
}

void frmProgress::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (m_info.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(m_infoFont);
    // Each line centred, one under the other.
    int top = height() / 5;
    // With the height of 130 the first line starts 26 pixels down. An empty line still takes up a
    // line's height.
    for (const QString& line : m_info.split(QLatin1Char('\n'))) {
        const int textWidth = painter.fontMetrics().horizontalAdvance(line);
        // In a width of 360 a text 100 pixels wide starts at 180 - 50 = 130. A line wider than the
        // window gets a negative start and is cut at both ends.
        const int left = frameGeometry().width() / 2 - textWidth / 2;
        // drawText places the baseline, so the ascent is added to the top of the line.
        painter.drawText(QPoint(left, top + painter.fontMetrics().ascent()), line);
        top += painter.fontMetrics().height();
    }
}
