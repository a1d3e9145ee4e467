#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class frmPrompt;
}

// The wait window of the slide show closer: one bold line, centred on the
// screen, up while a slide show is being closed. Its close box does nothing.
class frmPrompt : public QWidget {
    Q_OBJECT
public:
    frmPrompt();
    ~frmPrompt() override;
    void SetPrompt(const QString& text);
    QString Prompt() const;
    void Unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::frmPrompt> m_ui;
    bool m_unloading = false;
};
