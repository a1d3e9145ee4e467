/*
 * Holds the hooks through which the settings decide how windows look, and does the painting itself
 * through window palettes. Backdrop, back colour and painted state are kept as dynamic properties
 * on each window, so no table of windows is needed. ApplyFormLook records the backdrop and then
 * runs the installed applier; PaintFormPicture and ClearFormDrawing replace each other's Window
 * brush.
 */
#include "core/FormLook.h"

#include "core/PictureHolder.h"

#include <QApplication>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace {

FormLookApplier& Applier() {
    static FormLookApplier applier;
    return applier;
}

std::function<bool()>& PictureRule() {
    static std::function<bool()> rule;
    return rule;
}

// A QPointer turns null when the holder is destroyed, so no unregistering is needed.
QPointer<PictureHolder>& OperatorHolder() {
    static QPointer<PictureHolder> holder;
    return holder;
}

const char* const kBackColor = "BackColor";
const char* const kBackdrop = "Backdrop";

} // namespace

QColor ColorFromValue(qint64 value) {
    // The top bit marks a system colour and the low byte is its index: 0x8000000F gives 15, the
    // button face.
    if (value & 0x80000000LL) {
        const QPalette p = QApplication::palette();
        switch (int(value & 0xFF)) {
        case 5: // window background
            return p.color(QPalette::Base);
        case 8: // window text
            return p.color(QPalette::Text);
        case 12: // application workspace
            return p.color(QPalette::Dark);
        case 13: // highlight
            return p.color(QPalette::Highlight);
        case 14: // highlighted text
            return p.color(QPalette::HighlightedText);
        case 15: // button face
            return p.color(QPalette::Button);
        case 18: // button text
            return p.color(QPalette::ButtonText);
        case 0: // scroll bar
            return p.color(QPalette::Mid);
        case 4: // menu bar
            return p.color(QPalette::Window);
        default:
            return p.color(QPalette::Window);
        }
    }
    // Red sits in the lowest byte: 0x0080FF gives red 255, green 128, blue 0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void SetFormLookApplier(FormLookApplier applier) {
    Applier() = std::move(applier);
}

void SetFormBackdrop(QWidget* form, FormBackdrop backdrop) {
    form->setProperty(kBackdrop, int(backdrop));
}

FormBackdrop FormBackdropOf(const QWidget* form) {
    // A window that was never given a backdrop has no such property; toInt then gives 0, which is
    // Workspace, the first enumerator.
    return FormBackdrop(form->property(kBackdrop).toInt());
}

void ApplyFormLook(QWidget* form, FormBackdrop backdrop) {
    // Recorded before the applier runs, so that it can read the backdrop from the window.
    SetFormBackdrop(form, backdrop);
    // Calling an empty std::function would throw, hence the test.
    if (Applier())
        Applier()(form);
}

void SetFormPictureRule(std::function<bool()> rule) {
    PictureRule() = std::move(rule);
}

bool FormPicturePainted() {
    return PictureRule() && PictureRule()();
}

void SetOperatorPictureHolder(PictureHolder* holder) {
    OperatorHolder() = holder;
}

PictureHolder* OperatorPictureHolder() {
    return OperatorHolder();
}

void SetFormBackColor(QWidget* form, const QColor& color) {
    // The property has to be set first, because ClearFormDrawing reads the colour back from it.
    form->setProperty(kBackColor, color);
    ClearFormDrawing(form);
}

QColor FormBackColor(const QWidget* form) {
    const QVariant v = form->property(kBackColor);
    // Without a colour of its own the window answers with its palette's Window colour.
    return v.isValid() ? v.value<QColor>() : form->palette().color(QPalette::Window);
}

void PaintFormPicture(QWidget* form) {
    const PictureHolder* holder = OperatorPictureHolder();
    // No holder, no picture or a window without area all fall back to the plain background.
    if (!holder || holder->Picture().isNull() || form->width() <= 0 || form->height() <= 0) {
        ClearFormDrawing(form);
        return;
    }
    QPalette p = form->palette();
    // The picture is scaled to the size the window has now, without keeping its proportions; after
    // a resize it has to be painted again to fit.
    p.setBrush(QPalette::Window,
               QBrush(holder->Picture().scaled(form->size(), Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation)));
    form->setPalette(p);
    form->setAutoFillBackground(true);
    form->setProperty("PicturePainted", true);
    // A menu bar would take the picture from its window and show a piece of
    // it behind its titles, unreadable: it keeps the desktop's background.
    for (QMenuBar* bar : form->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        QPalette own = bar->palette();
        own.setBrush(QPalette::Window, QApplication::palette().brush(QPalette::Window));
        bar->setPalette(own);
    }
}

void ClearFormDrawing(QWidget* form) {
    QPalette p = form->palette();
    p.setBrush(QPalette::Window, QBrush(FormBackColor(form)));
    form->setPalette(p);
    form->setAutoFillBackground(true);
    form->setProperty("PicturePainted", false);
}

void SetControlColor(QWidget* control, QPalette::ColorRole role, qint64 value) {
    // Changing a copy of the control's palette leaves its other roles as they were.
    QPalette p = control->palette();
    p.setColor(role, ColorFromValue(value));
    control->setPalette(p);
}

void SetControlBackColor(QWidget* control, qint64 value) {
    // Both roles are set because widgets differ in which one they draw their background with.
    SetControlColor(control, QPalette::Window, value);
    SetControlColor(control, QPalette::Button, value);
    control->setAutoFillBackground(true);
}
