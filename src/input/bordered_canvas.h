#pragma once
// Painting a bordered window through the Canvas: a one-pixel black frame, and inside it the
// client area, which the pane's painting function draws from (0, 0). Mouse positions go
// through clientPoint so that hit tests see the same client coordinates.
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QWidget>

#include "paint/canvas.h"

namespace vexto {

inline QSize borderedClientSize(const QWidget* w) { return (w->size() - QSize(2, 2)).expandedTo(QSize(0, 0)); }
inline QPoint clientPoint(const QPointF& widgetPosition) { return widgetPosition.toPoint() - QPoint(1, 1); }

template <typename Paint>
void paintBorderedThroughCanvas(QWidget* w, Paint&& paint) {
    QPainter painter(w);
    painter.fillRect(w->rect(), Qt::black);
    const QSize client = borderedClientSize(w);
    if (client.isEmpty()) return;
    QImage image(client, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        Canvas canvas(image);
        paint(canvas);
    }
    painter.drawImage(1, 1, image);
}

}  // namespace vexto
