#include "platform/Prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {
QString& defaultTitle() {
    static QString title = QStringLiteral("Canticorama!");
    return title;
}

QWidget* activeParent() {
    return QApplication::activeWindow();
}
} // namespace

QString Prompter::DefaultTitle() {
    return defaultTitle();
}

void Prompter::SetDefaultTitle(const QString& title) {
    defaultTitle() = title;
}

int Prompter::MsgBox(const QString& text, int style, const QString& title) {
    QMessageBox box(activeParent());
    box.setWindowTitle(title.isEmpty() ? DefaultTitle() : title);
    box.setText(text);
    switch (style & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (style & 0x7) {
    case vbOKCancel:
        choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        choices = {{QMessageBox::Abort, vbAbort},
                   {QMessageBox::Retry, vbRetry},
                   {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    default:
        choices = {{QMessageBox::Ok, vbOK}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const auto& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    size_t defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (defaultIndex < choices.size())
        box.setDefaultButton(choices[defaultIndex].button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& c : choices)
        if (c.button == clicked)
            return c.result;
    // Closed with Escape or the close box: the cancelling answer of the set.
    for (const auto& c : choices)
        if (c.result == vbCancel || c.result == vbNo)
            return c.result;
    return choices.front().result;
}

std::optional<QString> Prompter::InputBox(const QString& prompt, const QString& title,
                                          const QString& defaultText) {
    bool ok = false;
    QString text = QInputDialog::getText(activeParent(), title.isEmpty() ? DefaultTitle() : title,
                                         prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString Prompter::GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Prompter::GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString Prompter::GetExistingDirectory(QWidget* parent, const QString& caption,
                                       const QString& dir) {
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

std::optional<QColor> Prompter::GetColor(QWidget* parent, const QColor& initial,
                                         const QString& caption) {
    QColor c = QColorDialog::getColor(initial, parent, caption);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QFont> Prompter::GetFont(QWidget* parent, const QFont& initial,
                                       const QString& caption) {
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, initial, parent, caption);
    if (!ok)
        return std::nullopt;
    return f;
}

bool Prompter::PrintDialog(QWidget* parent, QPrinter* printer) {
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
