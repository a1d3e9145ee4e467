#pragma once

#include <QString>

// Texts are held and stored with CR LF; the text boxes show plain line ends.
// These convert at the box.
QString ForBox(QString text);
QString FromBox(const QString& text);
