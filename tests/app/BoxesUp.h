#pragma once

#include "tests/support/XvfbServer.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The program's progress window, up while a step works (a slide import):
// a dialog to the window manager, but no box to answer.
const QString ProgressWindow = QStringLiteral("^(Progress\\.\\.\\.|Status:)$");

// The boxes up on the screen: the visible windows that tell the window
// manager they are dialogs (a message, a question, a list to choose from),
// by X window id, the progress window left out. The program's other windows
// are normal ones (the console, the slide windows) or tools (the projector,
// the video panel).
inline QStringList BoxesUp(const XvfbServer& x) {
    QStringList boxes;
    const QString ids =
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--name"), QStringLiteral(".")});
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (x.Run(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")})
                .contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")) &&
            !x.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id})
                 .trimmed()
                 .contains(QRegularExpression(ProgressWindow)))
            boxes << id;
    return boxes;
}

// Whether the window is still on the screen.
inline bool WindowVisible(const XvfbServer& x, const QString& id) {
    return x
        .Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral(".")})
        .split(QLatin1Char('\n'))
        .contains(id);
}
