#pragma once

#include "projector/TransitionWindow.h"

class ProjectorMessage;
class ProjectorScene;

// The projector's scene as the transition engine sees it: the picture the
// audience sees and the composition buffer picTrans.
class ProjectorTransitionWindow : public TransitionWindow {
public:
    ProjectorTransitionWindow(ProjectorScene& scene, ProjectorMessage& message)
        : m_scene(scene), m_message(message) {}

    int Width() const override;
    int Height() const override;
    int BufferWidth() const override;
    int BufferHeight() const override;
    void Copy(const QRect& area) override;
    void Refresh(const QRegion& area) override;
    void HideMessage() override;
    void MoveOverlay(int left, int top) override;
    void SetOverlayVisible(bool visible) override;
    void ClearWindow(const QColor& color) override;

private:
    ProjectorScene& m_scene;
    ProjectorMessage& m_message;
};
