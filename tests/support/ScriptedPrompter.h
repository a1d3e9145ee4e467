#pragma once

#include "platform/FileDialogRequest.h"
#include "platform/Prompter.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <variant>

// A prompter that answers from a script. Every question is recorded; a
// question the script does not answer fails the running test at once and gets
// the cancelling answer, so nothing ever waits for a person.
class ScriptedPrompter : public Prompter {
public:
    struct Asked {
        // "MsgBox", "InputBox", "Open", "Save", "Folder", "Color", "Font", "Print";
        // the program's own file dialog asks "Open" or "Save" too.
        QString kind;
        QString title;
        QString text;
        int style = 0;
        // A list box's rows; it is asked as a "MsgBox" and answered as one.
        QStringList items;
        // The window a dialog was given as its owner (nullptr for none, and
        // for the boxes, which take the active window).
        QWidget* owner = nullptr;
    };

    ScriptedPrompter();
    ~ScriptedPrompter() override;

    // Queue answers in the order the questions will come.
    void AnswerMsgBox(int result);
    void AnswerText(const QString& text);       // input box or file/folder dialog
    void AnswerCancel();                        // any dialog: cancel
    void AnswerFiles(const QStringList& paths); // the several-files open dialog
    void AnswerColor(const QColor& c);
    void AnswerFont(const QFont& f);
    void AnswerPrint(int copies); // the print dialog confirmed

    // Runs while each file dialog of the program is open, before its
    // scripted answer is taken: what the user does in the dialog (selecting
    // entries shown to its preview panel, ticking the panel's boxes).
    void WhileFileDialogOpen(std::function<void(const FileDialogRequest&)> user) {
        m_inFileDialog = std::move(user);
    }
    // The program's file dialogs asked so far.
    const std::vector<FileDialogRequest>& FileDialogs() const { return m_fileDialogs; }

    const std::vector<Asked>& Questions() const { return m_asked; }
    // The titles of the message boxes shown so far.
    QStringList Titles() const;
    bool ScriptDone() const { return m_script.empty(); }

    int MsgBox(const QString& text, int style, const QString& title) override;
    int ListBox(const QString& text, const QStringList& items, int style,
                const QString& title) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString GetOpenFileName(QWidget*, const QString& caption, const QString&,
                            const QString&) override;
    QString GetSaveFileName(QWidget*, const QString& caption, const QString&,
                            const QString&) override;
    QString GetExistingDirectory(QWidget*, const QString& caption, const QString&) override;
    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    std::optional<QStringList> FileDialogFiles(const FileDialogRequest& request) override;
    std::optional<QColor> GetColor(QWidget*, const QColor&, const QString& caption) override;
    std::optional<QFont> GetFont(QWidget*, const QFont&, const QString& caption) override;
    std::optional<int> PrintDialog(QWidget*) override;

private:
    struct Cancel {};
    struct Copies {
        int count;
    };
    using Answer = std::variant<int, QString, Cancel, QColor, QFont, Copies, QStringList>;
    bool Next(const Asked& asked, Answer* answer);
    std::deque<Answer> m_script;
    std::vector<Asked> m_asked;
    std::vector<FileDialogRequest> m_fileDialogs;
    std::function<void(const FileDialogRequest&)> m_inFileDialog;
};
