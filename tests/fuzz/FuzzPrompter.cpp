#include "tests/fuzz/FuzzPrompter.h"

int FuzzPrompter::MsgBox(const QString&, int style, const QString& title) {
    m_titles << title;
    switch (style & 7) {
    case vbYesNo:
    case vbYesNoCancel:
        return vbNo;
    case vbOKCancel:
    case vbRetryCancel:
        return vbCancel;
    case vbAbortRetryIgnore:
        return vbAbort;
    default:
        return vbOK;
    }
}

std::optional<QString> FuzzPrompter::InputBox(const QString&, const QString& title,
                                              const QString&) {
    m_titles << title;
    return std::nullopt;
}

QString FuzzPrompter::GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) {
    return {};
}

QString FuzzPrompter::GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) {
    return {};
}

QString FuzzPrompter::GetExistingDirectory(QWidget*, const QString&, const QString&) {
    return {};
}

std::optional<QString> FuzzPrompter::FileDialog(const FileDialogRequest&) {
    return std::nullopt;
}

std::optional<QStringList> FuzzPrompter::FileDialogFiles(const FileDialogRequest&) {
    return std::nullopt;
}

std::optional<QColor> FuzzPrompter::GetColor(QWidget*, const QColor&, const QString&) {
    return std::nullopt;
}

std::optional<QFont> FuzzPrompter::GetFont(QWidget*, const QFont&, const QString&) {
    return std::nullopt;
}

std::optional<int> FuzzPrompter::PrintDialog(QWidget*) {
    return std::nullopt;
}
