#pragma once

#include "projector/TransitionWindow.h"

class frmProjector;

// The projector window and its composition buffer picTrans as the
// transition engine sees them.
class ProjectorTransitionWindow : public TransitionWindow {
public:
    explicit ProjectorTransitionWindow(frmProjector& window) : m_window(window) {}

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
    frmProjector& m_window;
};
