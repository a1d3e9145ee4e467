#pragma once

#include <QString>

// The standard error box: "The following error occurred <context>: <description>"
// under the title "Error <context>.".
void ShowErrorBox(const QString& context, const QString& description);

// Opens the product's web page in the default browser.
void OpenWebSite();
// "Can't open web browser!": the desktop could not show a page.
void ReportBrowserFailure();
QString ProductWebAddress();
