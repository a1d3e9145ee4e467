#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every window of the program exists once and is created on first use. Lower
// libraries reach the windows of higher ones by name through here; the
// program registers a factory for each window at start-up.
using FormFactory = std::function<QWidget*()>;
void RegisterForm(const QString& name, FormFactory factory);
bool IsFormRegistered(const QString& name);
// The loaded window of that name (its object name), nullptr when none.
QWidget* FindForm(const QString& name);
// The loaded window, else a new one from its factory, hidden; nullptr when
// no factory is registered.
QWidget* LoadForm(const QString& name);
template <class T> T* LoadFormAs(const QString& name) {
    return dynamic_cast<T*>(LoadForm(name));
}
// Unloads (deletes later) the window of that name when loaded.
void UnloadForm(const QString& name);
// Unloads every loaded window of the program.
void UnloadAllForms();

// Window geometry as the settings keep it: state 0 normal, 1 minimised,
// 2 maximised; the size and position of the window's inside (without the
// window manager's frame) in twips. Saving and restoring the same rectangle
// keeps a window where it was, start after start, whatever frame the desktop
// draws around it.
void SetFormWindowState(QWidget* form, int state);
int FormWindowState(const QWidget* form);
// Gives the window its saved state, and when that is normal its width,
// height, left and top, in this order.
void ApplySavedGeometry(QWidget* form, int state, int width, int height, int left, int top);
struct FormGeometry {
    int width = 0, height = 0, left = 0, top = 0;
};
FormGeometry SavedFormGeometry(const QWidget* form);
