#include "core/WindowLookup.h"

#include "platform/X11WindowList.h"

#include <QApplication>
#include <QWidget>

bool IsFormLoaded(const QString& name) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const auto widgets = QApplication::topLevelWidgets();
    // A window unloaded is gone at once, though Qt deletes it a moment later.
    for (const QWidget* w : widgets)
        if (w->objectName() == name && !w->property("Unloading").toBool())
            return true;
    return false;
}

bool TitleMatches(const QString& title, const QString& search, short matchKind,
                  bool caseSensitive) {
    QString t = title.left(255);
    if (t.isEmpty())
        return false;
    QString s = search;
    if (!caseSensitive) {
        t = t.toUpper();
        s = s.toUpper();
    }
    switch (matchKind) {
    case MatchPrefix:
        return t.startsWith(s);
    case MatchContains:
        return t.contains(s);
    case MatchExact:
        return t == s;
    default:
        return false;
    }
}

WindowHandle FindWindowByTitle(const QString& title, short matchKind, bool caseSensitive,
                               bool visibleOnly) {
    for (const auto& w : X11WindowList::TopLevelWindows()) {
        if (visibleOnly && !w.visible && !w.minimised)
            continue;
        if (TitleMatches(w.title, title, matchKind, caseSensitive))
            return w.id;
    }
    return 0;
}

WindowHandle ActivateWindowByTitle(const QString& title, short matchKind, bool caseSensitive) {
    const WindowHandle found = FindWindowByTitle(title, matchKind, caseSensitive, true);
    if (found != 0)
        X11WindowList::Activate(found);
    return found;
}
