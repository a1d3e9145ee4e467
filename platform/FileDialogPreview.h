#pragma once

class QString;
class QWidget;

// A panel an open or save dialog shows below its own controls, told what the
// user selects: the program's preview of pictures and projector setup files.
// The dialog places the panel while it runs and gives it back to its owner
// when it closes.
class FileDialogPreview {
public:
    virtual ~FileDialogPreview();
    virtual QWidget* Panel() = 0;
    // The entry now selected in the dialog, its full path (a file or a
    // folder).
    virtual void SelectionChanged(const QString& path) = 0;
    // The dialog went into another folder.
    virtual void FolderChanged() = 0;
};
