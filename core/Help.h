#pragma once

#include <QString>

class QWidget;

// The help is a folder of HTML pages, "help" in the program folder: a contents
// page and one page per window, opened in the desktop's browser. The what's-this
// texts come from "WhatsThis.txt" in the same folder, one "number text" a line.

QString HelpFolder();
QString HelpContentsPage();

// Nothing is reported when the page is missing or cannot be opened.
void ShowHelpContents(QWidget* owner = nullptr);
void ShowHelpTopic(QWidget* owner, const QString& page);

// The what's-this text with that number, "" when there is none.
QString WhatsThisText(int number);
