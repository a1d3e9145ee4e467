#pragma once

#include "projector/PictureBox.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorLabel.h"
#include "projector/ProjectorShape.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <memory>
#include <vector>

class SceneObserver;

// What the projector engine draws and keeps between drawings, apart from
// any window: the picture the audience sees, the composition buffer (which
// can stand over the picture as an overlay while a fly-out moves it away),
// the held pictures, the labels that carry the song information captions and
// their look, the message line, and the sketch of the console's mini view.
// The projector window and the mini view observe it and paint it; only the
// engine and its helpers change it, and they tell the observers.
class ProjectorScene {
public:
    // The size the scene is designed at; the engine scales the labels from
    // it to the monitor's width.
    static constexpr int DesignWidth = 640;
    static constexpr int DesignHeight = 480;

    ProjectorScene();
    ProjectorScene(const ProjectorScene&) = delete;
    ProjectorScene& operator=(const ProjectorScene&) = delete;

    // Back to the design state (a projector set up afresh); the observers
    // and the mini view stay.
    void ResetToDesign();

    // The picture the audience sees, the size of the projector window.
    QImage& Picture() { return m_parts.picture; }
    const QImage& Picture() const { return m_parts.picture; }
    int Width() const { return m_parts.picture.width(); }
    int Height() const { return m_parts.picture.height(); }
    QRect Rect() const { return m_parts.picture.rect(); }
    // Takes a new size; what was drawn stays where the new size still reaches.
    void Fit(const QSize& size);
    // The colour the window's ground is cleared to.
    QColor GroundColor() const { return m_parts.groundColor; }
    void SetGroundColor(const QColor& color) { m_parts.groundColor = color; }
    // The colour gradients run toward (red + 256 green + 65536 blue).
    qint32 NewBackColor() const { return m_parts.newBackColor; }
    void SetNewBackColor(qint32 color) { m_parts.newBackColor = color; }

    // The composition buffer picTrans.
    PictureBox& Buffer() { return m_parts.buffer; }
    const PictureBox& Buffer() const { return m_parts.buffer; }
    // Gives the buffer the size of the picture when it has another.
    void SizeBufferToPicture();
    // Lays a copy of the picture over it in the buffer, so that a fly-out can
    // take the old picture away while the new one is drawn underneath.
    void CoverWithItsPicture();
    // Moves the buffer standing over the picture; while it is visible, what
    // it left and what it now covers are repainted at once.
    void MoveOverlay(int left, int top);

    // The background picture of the look.
    PictureBox& Background() { return m_parts.background; }
    const PictureBox& Background() const { return m_parts.background; }
    // The slide that a freeze holds for putting back.
    PictureBox& Slide() { return m_parts.slide; }
    // The icon the pointer over the window is made from.
    PictureBox& Icon() { return m_parts.icon; }
    const PictureBox& Icon() const { return m_parts.icon; }

    // The song information captions and their look.
    ProjectorLabel& Title() { return m_parts.title; }
    ProjectorLabel& Author() { return m_parts.author; }
    ProjectorLabel& Copyright() { return m_parts.copyright; }
    const ProjectorLabel& Title() const { return m_parts.title; }
    const ProjectorLabel& Author() const { return m_parts.author; }
    const ProjectorLabel& Copyright() const { return m_parts.copyright; }
    ProjectorShape& TitleAuthorFrame() { return m_parts.titleAuthorFrame; }
    // The message line, drawn over the picture while visible.
    ProjectorLabel& Message() { return m_parts.message; }
    const ProjectorLabel& Message() const { return m_parts.message; }
    ProjectorLabel& MessageWidth() { return m_parts.messageWidth; }
    // The label a font test sets its font on.
    ProjectorLabel& FontTest() { return m_parts.fontTest; }

    // The sketch of the console's mini view, kept at the size the mini view
    // has; nullptr while there is none. A new size starts a fresh drawing.
    PreviewBox* MiniView() { return m_miniView.get(); }
    const PreviewBox* MiniView() const { return m_miniView.get(); }
    PreviewBox* MiniViewOfSize(const QSize& pixels);

    void AddObserver(SceneObserver* observer);
    void RemoveObserver(SceneObserver* observer);
    // Tells the observers: a part of the picture changed, to be painted in
    // due course (Changed) or before the call returns (ChangedNow).
    void Changed(const QRegion& area);
    void Changed() { Changed(QRegion(Rect())); }
    void ChangedNow(const QRegion& area);
    void MiniViewChanged();

private:
    struct Parts {
        Parts();
        QImage picture;
        QColor groundColor = Qt::black;
        qint32 newBackColor = 0;
        PictureBox buffer;
        PictureBox background;
        PictureBox slide;
        PictureBox icon;
        ProjectorLabel title;
        ProjectorLabel author;
        ProjectorLabel copyright;
        ProjectorLabel message;
        ProjectorLabel messageWidth;
        ProjectorLabel fontTest;
        ProjectorShape titleAuthorFrame;
    };

    Parts m_parts;
    std::unique_ptr<PreviewBox> m_miniView;
    std::vector<SceneObserver*> m_observers;
};
