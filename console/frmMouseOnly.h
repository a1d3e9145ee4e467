#pragma once

#include "console/SlideshowView.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class SlideshowControl;
namespace Ui {
class frmMouseOnly;
}

// The slideshow control window: borderless over the whole primary screen,
// it takes the mouse buttons and the numeric keypad while slideshow mode is
// on and shows a banner and what is on the projector. Its steps are the
// console's SlideshowControl; this window binds them and prints the lines.
// Loaded hidden at start-up; slideshow mode shows it, Escape hides it.
class frmMouseOnly : public QWidget, public SlideshowView {
    Q_OBJECT
public:
    explicit frmMouseOnly(SlideshowControl& control);
    ~frmMouseOnly() override;

    // Window events, callable directly.
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_MouseDown(int Button);

    // What it shows now, a line an entry.
    const QStringList& Lines() const { return m_lines; }

    void ShowLines(const QStringList& lines) override;
    void SetCaption(const QString& caption) override;
    int LineWidth() const override;
    int TextWidth(const QString& text) const override;
    void ShowWindow() override;
    void HideWindow() override;
    bool WindowVisible() const override { return isVisible(); }
    void ShowHelp() override;
    void ControllerGone() override { m_control = nullptr; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyColors();

    std::unique_ptr<Ui::frmMouseOnly> m_ui;
    // The console's; nothing once the console is gone.
    SlideshowControl* m_control;
    QStringList m_lines;
};
