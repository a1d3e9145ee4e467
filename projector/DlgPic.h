#pragma once

#include "platform/FileDialogPreview.h"
#include "projector/PreviewFile.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// The preview panel of the program's file dialog: a drawing of a monitor on
// whose screen the selected picture, or the sample song of a selected
// projector setup file, is shown (imgpreview), the size text under it, the
// "Preview" button and the "Auto Preview" box. With auto preview on, each
// selection is previewed at once; with it off, a selection hides the preview
// until "Preview" is pressed. Going into another folder hides it either way.
// The box's choice is stored in the settings at once, for every later dialog.
class DlgPic : public QWidget, public FileDialogPreview {
    Q_OBJECT
public:
    // The panel of the program's settings and engine.
    DlgPic();
    DlgPic(clsOptions& options, clsProjector& projector, QWidget* parent = nullptr);

    QWidget* Panel() override { return this; }
    void SelectionChanged(const QString& path) override;
    void FolderChanged() override;

    // The panel's parts, for the tests.
    QWidget* picPreview() const { return m_picPreview; }
    QLabel* imgpreview() const { return m_imgpreview; }
    QLabel* lblSize() const { return m_lblSize; }
    QPushButton* cmdPreview() const { return m_cmdPreview; }
    QCheckBox* chkAutoPreview() const { return m_chkAutoPreview; }

    // The monitor drawing, 150 x 131 pixels; face shows inside the monitor's
    // face, screen on its screen (13, 8 to 132, 97).
    static QImage DrawPreviewFrame(const QColor& face, const QColor& screen);

private:
    void UpdatePreview(bool show);
    void cmdPreview_Click();
    void chkAutoPreview_Click();

    clsOptions& m_options;
    PreviewFile m_previewFile;
    QString m_path;
    QWidget* m_picPreview = nullptr;
    QLabel* m_imgpreview = nullptr;
    QLabel* m_lblSize = nullptr;
    QPushButton* m_cmdPreview = nullptr;
    QCheckBox* m_chkAutoPreview = nullptr;
};
