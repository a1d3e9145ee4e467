#pragma once

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>

// PDF documents of the tests' own, as a slide deck's conversion gives them:
// page i (from 0) filled with PageColor(i).
inline QColor PageColor(int i) {
    return QColor::fromHsv((i * 47) % 360, 200, 220);
}

// Writes a PDF whose pages have these sizes in points.
inline bool WriteTestPdf(const QString& path, const QList<QSizeF>& pages) {
    if (pages.isEmpty())
        return false;
    QPdfWriter writer(path);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    writer.setPageSize(QPageSize(pages[0], QPageSize::Point));
    QPainter painter(&writer);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(QPageSize(pages[i], QPageSize::Point));
            writer.newPage();
        }
        painter.fillRect(QRectF(QPointF(0, 0), pages[i]), PageColor(i));
    }
    return painter.end();
}
