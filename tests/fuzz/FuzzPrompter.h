#pragma once

#include "platform/Prompter.h"

#include <QStringList>

// The prompter of the fuzz targets: a loader fed damaged bytes may ask or
// report anything, and nobody is there to answer. Every message box gets the
// answer that changes nothing (No, Cancel, OK), every dialog its cancel, and
// the titles shown are kept for the targets' checks.
class FuzzPrompter : public Prompter {
public:
    QStringList Titles() const { return m_titles; }
    void Clear() { m_titles.clear(); }

    int MsgBox(const QString& text, int style, const QString& title) override;
    int ListBox(const QString& text, const QStringList&, int style, const QString& title) override {
        return MsgBox(text, style, title);
    }
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString GetExistingDirectory(QWidget*, const QString&, const QString&) override;
    std::optional<QString> FileDialog(const FileDialogRequest&) override;
    std::optional<QStringList> FileDialogFiles(const FileDialogRequest&) override;
    std::optional<QColor> GetColor(QWidget*, const QColor&, const QString&) override;
    std::optional<QFont> GetFont(QWidget*, const QFont&, const QString&) override;
    std::optional<int> PrintDialog(QWidget*) override;

private:
    QStringList m_titles;
};
