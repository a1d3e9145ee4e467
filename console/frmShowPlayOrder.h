#pragma once

#include "console/PlayOrderLines.h"
#include "core/LookPreview.h"
#include "core/PlayOrderLink.h"

#include <QVariant>
#include <QWidget>
#include <memory>

class ConsoleHandlers;
class ConsoleModes;
class MacroRecorder;
namespace Ui {
class frmShowPlayOrder;
}

// The small floating window "Play order": the current song's play order, one
// label a line, centred, the entry on the projector marked. A click on a line
// has the console project that entry. Where the lines stand is PlayOrderLines;
// the jump is the console's. Loaded hidden at start-up; its close box only
// hides it. It installs itself as the play order window while it lives, and
// shows the visual preferences' background choice beside the window that
// opened them.
class frmShowPlayOrder : public QWidget, public PlayOrderLink, public LookPreview {
    Q_OBJECT
public:
    // handlers: the console, whose play order entry a click projects;
    // recorder: the console's macro recording, which records the click;
    // modes: whether a macro plays, which keeps the focus where it puts it.
    frmShowPlayOrder(ConsoleHandlers& handlers, MacroRecorder& recorder, const ConsoleModes& modes);
    ~frmShowPlayOrder() override;

    const PlayOrderLines& Lines() const { return m_lines; }
    // The line drawn marked, 0 for none.
    int MarkedLine() const { return m_marked; }

    void PrintPlayOrder(const QString& text, int index) override;
    void RefreshPlayOrder() override;
    bool IsShown() const override { return isVisible(); }
    void Show() override;
    void Hide() override;
    // The entry as a number, or as text (a leading blank is accepted).
    void ClickItem(const QVariant& PassedClickedItem);
    // While shown: the window background chosen (the workspace under the
    // desktop's colours), drawn again with no line marked. Other choices do
    // not reach it.
    void PreviewLook(const WindowLook& look, LookChoice changed) override;

    // Window events, callable directly.
    void Form_MouseDown(int Y);
    void Form_Deactivate();

signals:
    // The operator closed the window with its close box (it only hid).
    void ClosedByOperator();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    int SampleHeight() const;

    std::unique_ptr<Ui::frmShowPlayOrder> m_ui;
    ConsoleHandlers& m_handlers;
    MacroRecorder& m_recorder;
    const ConsoleModes& m_modes;
    PlayOrderLines m_lines;
    // The lines of the text, each as one line shows it.
    QStringList m_shown;
    int m_marked = 0;
};
