#pragma once

#include <QString>

class QWidget;

// The standard error box: "The following error occurred <context>: <description>"
// under the title "Error <context>.".
void ShowErrorBox(const QString& context, const QString& description);

// Asks for a folder (folders only) under prompt, owned by owner (may be
// null): the chosen folder ending with "/" ("/" itself stays "/"), or
// defaultFolder unchanged when none is chosen.
QString BrowseForFolder(QWidget* owner, const QString& prompt, const QString& defaultFolder);

// Opens the product's web page in the default browser.
void OpenWebSite();
// "Can't open web browser!": the desktop could not show a page.
void ReportBrowserFailure();
QString ProductWebAddress();

// "Not available yet": the window or feature what (as "visual preferences
// window") is not built yet.
void ShowNotBuilt(const QString& what);
