#pragma once

#include <QtGlobal>

// One monitor's geometry in pixels of the virtual desktop: its bounds and its
// work area (the monitor less docked panels). Right and bottom edges are one
// past the last pixel. The fields are plain stores: setting Right does not
// change Width. Held by reference, so a holder keeps its record after the
// monitor list it came from was rebuilt.
class clsMonitor {
public:
    qint32 Handle() const { return m_handle; }
    qint32 Height() const { return m_height; }
    qint32 Width() const { return m_width; }
    qint32 Left() const { return m_left; }
    qint32 Right() const { return m_right; }
    qint32 Top() const { return m_top; }
    qint32 Bottom() const { return m_bottom; }
    qint32 WorkLeft() const { return m_workLeft; }
    qint32 WorkRight() const { return m_workRight; }
    qint32 WorkTop() const { return m_workTop; }
    qint32 WorkBottom() const { return m_workBottom; }

    void SetHandle(qint32 v) { m_handle = v; }
    void SetHeight(qint32 v) { m_height = v; }
    void SetWidth(qint32 v) { m_width = v; }
    void SetLeft(qint32 v) { m_left = v; }
    void SetRight(qint32 v) { m_right = v; }
    void SetTop(qint32 v) { m_top = v; }
    void SetBottom(qint32 v) { m_bottom = v; }
    void SetWorkLeft(qint32 v) { m_workLeft = v; }
    void SetWorkRight(qint32 v) { m_workRight = v; }
    void SetWorkTop(qint32 v) { m_workTop = v; }
    void SetWorkBottom(qint32 v) { m_workBottom = v; }

private:
    qint32 m_handle = 0;
    qint32 m_height = 0;
    qint32 m_width = 0;
    qint32 m_left = 0;
    qint32 m_right = 0;
    qint32 m_top = 0;
    qint32 m_bottom = 0;
    qint32 m_workLeft = 0;
    qint32 m_workRight = 0;
    qint32 m_workTop = 0;
    qint32 m_workBottom = 0;
};
