/*
 * Passes text to and from the clipboard of the running Qt application.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

QString Clipboard::Text() {
    return QGuiApplication::clipboard()->text();
}

void Clipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
