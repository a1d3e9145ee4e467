#pragma once

#include <QString>

class QUrl;
class QWidget;

// The standard error box: "The following error occurred <context>: <description>"
// under the title "Error <context>.".
void ShowErrorBox(const QString& context, const QString& description);

// Asks for a folder (folders only) under prompt, owned by owner (may be
// null): the chosen folder ending with "/" ("/" itself stays "/"), or
// defaultFolder unchanged when none is chosen (then *cancelled, when given,
// is set).
QString BrowseForFolder(QWidget* owner, const QString& prompt, const QString& defaultFolder,
                        bool* cancelled = nullptr);

// The path chosen in the last ShowFileDialog; "" after a cancel.
extern QString DialogFileName;
// Whether the file dialog's preview follows each selection at once: taken
// from the settings when a dialog with the preview starts, changed by its
// "Auto Preview" box.
extern bool DialogAutoPreview;

// The program's open and save dialog; the chosen path is left in
// DialogFileName. mode exactly "Open" opens, anything else saves (a save
// takes a new file name and asks nothing: the caller asks before it replaces
// a file). preview 1 adds the preview of pictures and projector setup files
// (the window "DlgPic", when the program has one); callers pass 0 when the
// program was started with "Debug". filter is the "|" list of
// clsCommonDialog; initialFolder may name a file. filterIndex is the file
// type selected at the start, counted from 1; 0 takes the first.
void ShowFileDialog(qint32 preview, const QString& title, const QString& defaultExtension,
                    const QString& filter, const QString& initialFolder, const QString& fileName,
                    QWidget* owner, const QString& mode, qint16 filterIndex = 0);

// Opens the product's web page in the default browser.
void OpenWebSite();
// Opens a web page in the desktop's browser; where none that opens a window
// is set up, the user is told the page's address instead.
void OpenWebPage(const QUrl& url);
// "Can't open web browser!": the desktop could not show a page.
void ReportBrowserFailure();
QString ProductWebAddress();
