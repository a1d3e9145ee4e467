#pragma once

#include "media/MediaSurroundings.h"
#include "media/VideoControl.h"
#include "media/VideoControlView.h"
#include "media/frmVideoPlayWindow.h"
#include "platform/LongLines.h"

#include "ui_frmVideo.h"

#include <QDialog>
#include <QPointer>
#include <memory>

// The operator's panel for one clip: its name, length and position, play
// and pause, back and forward, the position and volume bars and three
// setting boxes. The steps live in VideoControl; each handler is a line into
// it. The play window it drives is its own: loaded and let go by it.
class frmVideo : public QDialog, public VideoControlView {
    Q_OBJECT
public:
    // In the program's own surroundings, reaching the console through
    // console and asking playing whether it plays a macro.
    frmVideo(MediaConsoleLink& console, const MacroPlayState& playing, QWidget* parent = nullptr);
    // In surroundings a test or a benchmark gives.
    explicit frmVideo(VideoSurroundings& surroundings, QWidget* parent = nullptr);
    ~frmVideo() override;

    VideoControl& Steps() { return m_steps; }
    const VideoControl& Steps() const { return m_steps; }
    // The play window while it is loaded.
    frmVideoPlayWindow* PlayWindow() const { return m_playWindow; }

    void Form_Load() { m_steps.Form_Load(); }
    std::optional<VideoControl::Error> OpenMovie(const QString& path,
                                                 VideoControl::LateError late = {}) {
        return m_steps.OpenMovie(path, std::move(late));
    }
    void Command1_Click() { m_steps.Command1_Click(); }
    void Command2_Click() { m_steps.Command2_Click(); }
    void Command3_Click() { m_steps.Command3_Click(); }
    void Command4_Click() { m_steps.Command4_Click(); }
    void Form_OLEDragDrop(const QStringList& files, bool holdsFiles) {
        m_steps.Form_OLEDragDrop(files, holdsFiles);
    }

    // VideoControlView
    // The caption and the labels name the file shown, whatever its name holds.
    void SetCaption(const QString& caption) override { setWindowTitle(OneLine(caption)); }
    void SetLabel1(const QString& text) override { ui.Label1->setText(OneLine(text)); }
    void SetLabel2(const QString& text) override { ui.Label2->setText(OneLine(text)); }
    void SetCommand1Caption(const QString& caption) override;
    void EnablePlay(bool enabled) override { ui.Command1->setEnabled(enabled); }
    void EnableBar(bool enabled) override { ui.Picture3->setEnabled(enabled); }
    void EnableBackForward(bool enabled) override;
    void SetChecks(bool loop, bool hideWhenPaused, bool preview) override;
    void ShowBar(int columns) override;
    int BarWidth() const override { return ui.Picture3->contentsRect().width(); }
    void ShowVolume(int y) override;
    QRect PanelGeometry() const override { return isVisible() ? frameGeometry() : QRect(); }
    void MovePanel(const QPoint& topLeft) override { move(topLeft); }
    void FocusPanel() override;
    void Unload() override;
    PlayWindowView& LoadPlayWindow() override;
    void UnloadPlayWindow() override;
    void DoEvents() override;

    const Ui::frmVideo& Form() const { return ui; }

protected:
    void reject() override { Command4_Click(); }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmVideo(std::unique_ptr<MediaSurroundings> own, VideoSurroundings* given, QWidget* parent);
    void ApplySettings();
    bool IsCloseKey(const QKeyEvent& key) const;

    Ui::frmVideo ui;
    std::unique_ptr<MediaSurroundings> m_ownSurroundings;
    VideoControl m_steps;
    QPointer<frmVideoPlayWindow> m_playWindow;
    QImage m_fill;
    QImage m_scale;
    bool m_unloaded = false;
};
