#include "projector/ProjectorTransitionWindow.h"

#include "projector/ProjectorMessage.h"
#include "projector/ProjectorScene.h"

#include <QPainter>

int ProjectorTransitionWindow::Width() const {
    return m_scene.Width();
}

int ProjectorTransitionWindow::Height() const {
    return m_scene.Height();
}

int ProjectorTransitionWindow::BufferWidth() const {
    return m_scene.Buffer().Width();
}

int ProjectorTransitionWindow::BufferHeight() const {
    return m_scene.Buffer().Height();
}

void ProjectorTransitionWindow::Copy(const QRect& area) {
    const QImage& buffer = m_scene.Buffer().Image();
    QImage& surface = m_scene.Picture();
    const QRect part = area.normalized() & surface.rect() & buffer.rect();
    if (part.isEmpty())
        return;
    if (part == surface.rect() && buffer.size() == surface.size() &&
        buffer.format() == surface.format() && buffer.dotsPerMeterX() == surface.dotsPerMeterX() &&
        buffer.dotsPerMeterY() == surface.dotsPerMeterY()) {
        // The whole picture: the window shares the buffer's pixels (often a
        // page taken from the page cache) until either is drawn on again.
        surface = buffer;
        return;
    }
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
    if (!area.isEmpty())
        m_scene.ChangedNow(area);
}

void ProjectorTransitionWindow::HideMessage() {
    m_message.HideForTransition();
}

void ProjectorTransitionWindow::MoveOverlay(int left, int top) {
    m_scene.MoveOverlay(left, top);
}

void ProjectorTransitionWindow::SetOverlayVisible(bool visible) {
    m_scene.Buffer().SetVisible(visible);
}

void ProjectorTransitionWindow::ClearWindow(const QColor& color) {
    m_scene.SetGroundColor(color);
    m_scene.Picture().fill(color);
}
