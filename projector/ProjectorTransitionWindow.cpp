#include "projector/ProjectorTransitionWindow.h"

#include "projector/frmProjector.h"

#include <QPainter>

int ProjectorTransitionWindow::Width() const {
    return m_window.ScaleWidth();
}

int ProjectorTransitionWindow::Height() const {
    return m_window.ScaleHeight();
}

int ProjectorTransitionWindow::BufferWidth() const {
    return m_window.picTrans.Width();
}

int ProjectorTransitionWindow::BufferHeight() const {
    return m_window.picTrans.Height();
}

void ProjectorTransitionWindow::Copy(const QRect& area) {
    const QImage& buffer = m_window.picTrans.Image();
    QImage& surface = m_window.Surface();
    const QRect part = area.normalized() & surface.rect() & buffer.rect();
    if (part.isEmpty())
        return;
    if (buffer.format() == surface.format()) {
        // A plain block copy, row by row.
        const qsizetype bytes = qsizetype(part.width()) * (surface.depth() / 8);
        const qsizetype offset = qsizetype(part.left()) * (surface.depth() / 8);
        for (int y = part.top(); y <= part.bottom(); ++y)
            memcpy(surface.scanLine(y) + offset, buffer.constScanLine(y) + offset, size_t(bytes));
        return;
    }
    QPainter p(&surface);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(part.topLeft(), buffer, part);
}

void ProjectorTransitionWindow::Refresh(const QRegion& area) {
    if (m_window.isVisible() && !area.isEmpty())
        m_window.repaint(area);
}

void ProjectorTransitionWindow::HideMessage() {
    m_window.HideMessageForTransition();
}

void ProjectorTransitionWindow::MoveOverlay(int left, int top) {
    if (m_window.isVisible())
        m_window.MoveTransOverlay(left, top);
    else
        m_window.picTrans.Move(left, top);
}

void ProjectorTransitionWindow::SetOverlayVisible(bool visible) {
    m_window.picTrans.SetVisible(visible);
}

void ProjectorTransitionWindow::ClearWindow(const QColor& color) {
    QPalette palette = m_window.palette();
    palette.setColor(QPalette::Window, color);
    m_window.setPalette(palette);
    m_window.Surface().fill(color);
}
