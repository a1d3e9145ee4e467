#pragma once

#include <QDialog>

class QLabel;

// The song usage tracking options window, opened modally from the navigation
// window. Until its own work is built it only says so.
class frmCCLIOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmCCLIOptions(QWidget* owner = nullptr);
    // The next activation fills the controls from the settings.
    void SetFirstActivate(bool first) { m_firstActivate = first; }
    bool FirstActivate() const { return m_firstActivate; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblNotBuilt;
    bool m_firstActivate = false;
};
