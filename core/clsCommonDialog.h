#pragma once

#include <QString>
#include <QStringList>

class FileDialogPreview;
class QWidget;

// One open or save dialog: the caller sets the properties, runs ShowOpen or
// ShowSave, and reads FileName and ExtendedError. The dialog is Qt's own,
// asked for through the prompter, so tests answer it from a script.
class clsCommonDialog {
public:
    // ExtendedError after a cancel with CancelError set.
    static constexpr qint32 CancelledError = 2001;

    void ShowOpen();
    void ShowSave();

    // Before the dialog the name offered; after a dialog that chose one the
    // full path; unchanged after a cancel.
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& value) { m_fileName = value; }
    // The file types as description and pattern pairs, all separated by "|"
    // ("JPEG (JPG)|*.JPG;*.JPEG|Windows Bitmap (BMP)|*.BMP").
    void SetFilter(const QString& value) { m_filter = value; }
    // The file type selected at the start, counted from 1; 0 takes the first.
    void SetFilterIndex(qint16 value) { m_filterIndex = value; }
    // A cancel reports ExtendedError 2001 (else 0).
    void SetCancelError(bool value) { m_cancelError = value; }
    // Added to a typed name without an extension; empty for none.
    void SetDefaultExt(const QString& value) { m_defaultExt = value; }
    void SetDialogTitle(const QString& value) { m_dialogTitle = value; }
    // The window the dialog is modal to.
    void SetOwner(QWidget* value) { m_owner = value; }
    // The folder shown at the start; it may name a file, offered in it.
    void SetInitDir(const QString& value) { m_initDir = value; }
    // A panel the dialog shows below its own controls (the program's
    // preview); none when null. Not owned.
    void SetPreview(FileDialogPreview* value) { m_preview = value; }
    // 0 after a dialog that chose a file, 2001 after a cancel with
    // CancelError, else 0.
    qint32 ExtendedError() const { return m_extendedError; }

    // The pairs of a "|" filter as Qt's name filters, "Description (masks)":
    // the masks of a pattern are separated by ";", blanks round them dropped.
    // A description without its pattern (a trailing "|") is left out.
    static QStringList ConvertFilter(const QString& filter);

private:
    enum class Kind { Open, Save };
    void RunFileDialog(Kind kind);

    QString m_fileName;
    QString m_filter;
    qint16 m_filterIndex = 0;
    bool m_cancelError = false;
    QString m_defaultExt;
    QString m_dialogTitle;
    QWidget* m_owner = nullptr;
    QString m_initDir;
    FileDialogPreview* m_preview = nullptr;
    qint32 m_extendedError = 0;
};
