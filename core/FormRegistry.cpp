/*
 * Creates, finds and unloads windows by name, and saves and restores their placement. A loaded
 * window is recognised by its objectName among the application's top-level widgets, so no separate
 * list of open windows is kept. Unloading marks a window with the "Unloading" property before its
 * delayed deletion, and FindForm skips marked ones. Sizes and positions cross this code in twips
 * and are turned into pixels for Qt.
 */
#include "core/FormRegistry.h"

#include "core/FormScaling.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <cmath>

namespace {

QHash<QString, FormFactory>& Factories() {
    static QHash<QString, FormFactory> factories;
    return factories;
}

int ToPixels(int twips) {
    // Rounds to the nearest pixel, halves away from zero, where a plain cast would cut toward
    // zero.
    return int(std::lround(double(twips) / TwipsPerPixel));
}

} // namespace

void RegisterForm(const QString& name, FormFactory factory) {
    // Registering a name again replaces its earlier factory.
    Factories().insert(name, std::move(factory));
}

bool IsFormRegistered(const QString& name) {
    return Factories().contains(name);
}

QWidget* FindForm(const QString& name) {
    // Top-level widgets exist only under a QApplication; with a core application or none, nothing
    // is found.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets)
        if (w->objectName() == name && !w->property("Unloading").toBool())
            return w;
    return nullptr;
}

QWidget* LoadForm(const QString& name) {
    // At most one window per name is handed out: a second load returns the one already there,
    // without running the factory.
    if (QWidget* loaded = FindForm(name))
        return loaded;
    const auto it = Factories().constFind(name);
    if (it == Factories().constEnd() || !*it)
        return nullptr;
    QWidget* form = (*it)();
    // A factory that sets no name would leave a window FindForm could not find again; a name it
    // did set is kept, even if it differs.
    if (form && form->objectName().isEmpty())
        form->setObjectName(name);
    return form;
}

void UnloadForm(const QString& name) {
    if (QWidget* form = FindForm(name)) {
        // deleteLater acts only once control is back in the event loop. Until then the mark keeps
        // LoadForm from returning the dying window, so a reload in the same step builds a new one.
        form->setProperty("Unloading", true);
        form->hide();
        form->deleteLater();
    }
}

void UnloadAllForms() {
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        // Goes by name, so other top-level windows stay open.
        if (w->objectName().startsWith(QLatin1String("frm")) || w->objectName() == "Form1") {
            w->setProperty("Unloading", true);
            w->hide();
            w->deleteLater();
        }
    }
}

void SetFormWindowState(QWidget* form, int state) {
    switch (state) {
    case 1:
        form->setWindowState(Qt::WindowMinimized);
        break;
    case 2:
        form->setWindowState(Qt::WindowMaximized);
        break;
    default:
        form->setWindowState(Qt::WindowNoState);
        break;
    }
}

int FormWindowState(const QWidget* form) {
    // Tested first, as a window can be minimized and maximized at once; such a window answers 1.
    if (form->windowState() & Qt::WindowMinimized)
        return 1;
    if (form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

void ApplySavedGeometry(QWidget* form, int state, int width, int height, int left, int top) {
    SetFormWindowState(form, state);
    // A minimized or maximized window keeps its own size; the saved numbers are used for state 0
    // only.
    if (state != 0)
        return;
    // Placed by its inside, as SavedFormGeometry takes it. A window manager's
    // frame is unknown until the window is on the screen; setGeometry asks the
    // manager to keep the inside where it is put and build the frame around it.
    const int w = std::max(1, ToPixels(width));
    const int h = std::max(1, ToPixels(height));
    form->resize(w, form->height());
    form->resize(w, h);
    // Uses the size the window really took, which its minimum or maximum may have kept from being
    // w by h.
    form->setGeometry(QRect(QPoint(ToPixels(left), ToPixels(top)), form->size()));
}

FormGeometry SavedFormGeometry(const QWidget* form) {
    const QRect inside = form->geometry();
    // Same inner rectangle and unit as ApplySavedGeometry expects, so saving and restoring does
    // not add the frame each time.
    return {inside.width() * TwipsPerPixel, inside.height() * TwipsPerPixel,
            inside.x() * TwipsPerPixel, inside.y() * TwipsPerPixel};
}
