#pragma once

#include <QString>
#include <QStringList>

class FormatRows;

// What the format window's controller shows and reads through its window.
class FormatView {
public:
    virtual ~FormatView() = default;
    virtual void SetCaption(const QString& caption) = 0;
    // "Print" or "Copy"; a print set-up also shows the printer's controls.
    virtual void SetupAction(bool print) = 0;
    virtual void ShowComponentList(const QStringList& labels) = 0;
    // The component list's selected entries, in list order.
    virtual QStringList ChosenComponents() const = 0;
    // The format list's rows, selection and the row buttons.
    virtual void ShowRows(const FormatRows& rows) = 0;
    virtual void ShowButtons(const FormatRows& rows) = 0;
    virtual void SetComponentPreview(const QString& text) = 0;
    // The preview box (CR LF line ends): what is printed or copied, edits
    // typed into it included.
    virtual void SetPreview(const QString& text) = 0;
    virtual QString Preview() const = 0;
    // The "More options" frame from the settings.
    virtual void ShowPrintSettings() = 0;
};
