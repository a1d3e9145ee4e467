/*
 * Converts line ends between the CR LF held in storage and the bare LF of text boxes.
 */
#include "core/BoxText.h"

QString ForBox(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString FromBox(const QString& text) {
    QString held = text;
    // Pairs shrink to LF first, so text already holding CR LF does not end as CR CR LF.
    held.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return held.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
