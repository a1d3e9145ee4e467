#pragma once

#include "tests/support/XvfbServer.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The program's progress window, up while a step works (a slide import):
// no box to answer.
const QString ProgressWindow = QStringLiteral("^(Progress\\.\\.\\.|Status:)$");

// The boxes up on the screen: the visible windows that tell the window
// manager they are modal (a message, a question, a list to choose from, a
// dialog the operator must close before going on), by X window id, the
// progress window left out. The program's other windows, the verse window
// and the video panel among them, leave the console free.
inline QStringList BoxesUp(const XvfbServer& x) {
    QStringList boxes;
    const QString ids =
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--name"), QStringLiteral(".")});
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (x.Run(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")})
                .contains(QLatin1String("_NET_WM_STATE_MODAL")) &&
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
