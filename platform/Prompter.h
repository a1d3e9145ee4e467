#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class FileDialogPreview;
class QFileDialog;
class QWidget;
struct FileDialogRequest;

// Message box styles and answers, with the values the rest of the program
// reasons in: a button set plus an icon plus a default button.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Every question the program asks its user goes through here: message boxes,
// input boxes and the file, folder, colour, font and print dialogs. The base
// class shows the real Qt dialogs; tests install a scripted one so that no
// test ever waits for a person. Once the program is to end (ProgramEnd), the
// dialog open is closed as its Cancel closes it and every question is
// answered at once as Cancel or No (OK where that is all the box offers),
// with nothing shown, so that the step that asks goes its way out.
class Prompter {
public:
    virtual ~Prompter() = default;

    // The title a message box gets when its caller gives none.
    static QString DefaultTitle();
    static void SetDefaultTitle(const QString& title);

    virtual int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = {});
    // A question that covers every item of a list that may be long (the
    // programs and files a macro would start): the text over the items, one
    // a row, in a list that scrolls within the box, so that the answer never
    // covers an item the user was not shown. Buttons and answers as MsgBox
    // gives them (OK and Cancel unless style says Yes and No).
    virtual int ListBox(const QString& text, const QStringList& items, int style = vbOKCancel,
                        const QString& title = {});
    // std::nullopt when the user cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title = {},
                                            const QString& defaultText = {});
    // The chosen path, "" after a cancel.
    virtual QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter);
    virtual QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter);
    virtual QString GetExistingDirectory(QWidget* parent, const QString& caption,
                                         const QString& dir);
    // The program's own open and save dialog (Qt's, not the desktop's, so
    // that a preview panel can go into it): the chosen path, std::nullopt
    // after a cancel.
    virtual std::optional<QString> FileDialog(const FileDialogRequest& request);
    // The open dialog in its several-files form: the chosen paths in the
    // order the dialog lists them, std::nullopt after a cancel.
    virtual std::optional<QStringList> FileDialogFiles(const FileDialogRequest& request);
    // Sets a dialog up as the request asks, all but its preview panel.
    static void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
    virtual std::optional<QColor> GetColor(QWidget* parent, const QColor& initial,
                                           const QString& caption = {});
    virtual std::optional<QFont> GetFont(QWidget* parent, const QFont& initial,
                                         const QString& caption = {});
    // The print dialog: the number of copies asked for, std::nullopt after a
    // cancel. The printer chosen in it, or Qt's print to a PDF file, becomes
    // where the program's printer prints (never the system's default); a PDF
    // file holds one copy.
    virtual std::optional<int> PrintDialog(QWidget* parent);

private:
    static std::optional<QStringList> RunFileDialog(const FileDialogRequest& request, bool several);
};
