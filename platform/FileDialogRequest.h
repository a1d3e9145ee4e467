#pragma once

#include <QString>
#include <QStringList>

class FileDialogPreview;
class QWidget;

// One open or save dialog as the program asks for it; the prompter shows it
// (Prompter::FileDialog) or, in tests, answers it from a script.
struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode DialogMode = Mode::Open;
    // The window the dialog is modal to; may be null.
    QWidget* Owner = nullptr;
    QString Title;
    // In Qt's form, "Description (*.bmp *.jpg)"; masks match whatever the
    // letter case.
    QStringList NameFilters;
    // The entry of NameFilters selected at the start, counted from 0.
    int SelectedFilter = 0;
    // Added to a typed name that has no extension; without a dot.
    QString DefaultSuffix;
    // The folder shown at the start, and the name (or full path) offered in
    // it; either may be empty.
    QString Folder;
    QString FileName;
    // A panel shown in the dialog; none when null. Not owned.
    FileDialogPreview* Preview = nullptr;
};
