#pragma once

#include "projector/MessageLine.h"
#include "projector/PictureBox.h"
#include "projector/ProjectorLabel.h"
#include "projector/ProjectorShape.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

class ProjectorConsole;
class ProjectorKeys;

// The window the audience sees: borderless, over the whole projector
// monitor, kept out of the task bar. What is drawn on it stays in an image
// of its own (Surface), so nothing is lost when it is covered. Its hidden
// controls are held off screen: the composition buffer picTrans (which can
// stand over the window as an overlay while a fly-out moves it away), the
// picture holders, and the labels that carry the look of the song
// information lines. The message line is the one label it paints itself.
//
// The engine makes a fresh window each time it sets the projector up, so a
// new window is always in its design state.
class frmProjector : public QWidget {
    Q_OBJECT
public:
    // doingTransition tells whether a stepwise transition is running now.
    frmProjector(ProjectorConsole& console, std::function<bool()> doingTransition);
    ~frmProjector() override;

    // Public variables.
    bool PreviewingBverse = false;
    bool Previewing = false;
    bool ClearAfterPreview = false;
    qint32 NewBackColor = 0; // the colour gradients run toward (red + 256 green + 65536 blue)

    // The hidden controls.
    PictureBox picTrans;
    PictureBox Picture1;
    PictureBox Picture2;
    PictureBox picTemp;
    PictureBox picImage;
    PictureBox picIcon;
    PictureBox picAutoSize;
    ProjectorLabel lblSongName;
    ProjectorLabel lblAuthor;
    ProjectorLabel lblCopyright;
    ProjectorLabel lblMessage;
    ProjectorLabel lblMessageWidth;
    ProjectorLabel lblTestFontValidity;
    ProjectorShape shpTitleAuthorFrame;

    // Covers the rectangle (pixels of the virtual desktop); the drawing
    // takes the new size at once, shown or not.
    void PlaceOver(const QRect& area);

    // The window's own drawing, the size of the window.
    QImage& Surface() { return m_surface; }
    int ScaleWidth() const { return m_surface.width(); }
    int ScaleHeight() const { return m_surface.height(); }

    // Moves the composition buffer, standing over the window, to a new
    // place and repaints at once only what it left and what it now covers.
    void MoveTransOverlay(int left, int top);
    // Repaints a rectangle of the window at once from its drawing.
    void RepaintArea(const QRect& area);

    // The message window's Display: the text goes up over the full width of
    // the window, with the console's copy, for the given number of seconds.
    void StartMessage(const QString& text, int durationSeconds);
    // Takes the message down at once (the console's message label clicked).
    void EndMessage();
    const MessageLine& Message() const { return m_message; }
    // A stepwise transition hides the message line when it starts.
    void HideMessageForTransition();

    // Lays a copy of the window's picture over it in picTrans, so that a
    // fly-out can take the old picture away from a window drawn underneath.
    void CoverWithItsPicture();

    // Makes the image in picIcon the pointer over the window; a box that
    // holds only its black ground gives a blank pointer.
    void UsePointerFromIcon();

    // Where the keys and mouse buttons pressed on the window go.
    void SetInput(ProjectorKeys* input) { m_input = input; }

public slots:
    // Runs the message timings that are due by the clock's present time.
    void MessageTimerTick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FitSurface();
    void ScheduleMessageTimer();
    void ShowMessageState();

    ProjectorConsole& m_console;
    ProjectorKeys* m_input = nullptr;
    std::function<bool()> m_doingTransition;
    QImage m_surface;
    MessageLine m_message;
    QTimer tmrMessage;
};
