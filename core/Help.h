#pragma once

#include <QString>

class QWidget;

// The help is a folder of HTML pages, "help" in the program folder: a contents
// page and one page per window, opened in the desktop's browser where it has
// one that opens a window, else (and when that browser fails) in the
// program's own help window. The what's-this
// texts come from "WhatsThis.txt" in the same folder, one "number text" a line.

QString HelpFolder();
QString HelpContentsPage();

// Nothing is reported for a missing page. The wait shows at once, and keys
// and clicks given during it are dropped.
void ShowHelpContents(QWidget* owner = nullptr);
void ShowHelpTopic(QWidget* owner, const QString& page);

// The what's-this text with that number, "" when there is none.
QString WhatsThisText(int number);
// The what's-this text with that number as a control takes it: cut to one
// line and shown as plain text whatever it holds; "" when there is none.
QString ShownWhatsThis(int number);
// Gives every control of the window that names its text by a
// "WhatsThisHelpID" property that text, for the what's-this mode to show,
// cut to one line and shown as plain text whatever it holds.
void SetWhatsThisTexts(QWidget* form);
