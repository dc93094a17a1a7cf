#pragma once
// Painting a window through the Canvas: the picture is drawn into an RGB32 image by the
// pane's own painting function and the widget shows that image, so what a window shows and
// what is exported come from the same code.
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "paint/canvas.h"

namespace vexto {

// Draws `paint(Canvas&)` into an image of the widget's size and puts it on the widget.
template <typename Paint>
void paintThroughCanvas(QWidget* w, Paint&& paint) {
    QImage image(w->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        Canvas canvas(image);
        paint(canvas);
    }
    QPainter(w).drawImage(0, 0, image);
}

// The same for a window with a one-pixel black border: `paint` draws its client area only.
template <typename Paint>
void paintBorderedThroughCanvas(QWidget* w, Paint&& paint) {
    QPainter painter(w);
    painter.fillRect(w->rect(), Qt::black);
    if (w->width() <= 2 || w->height() <= 2) return;
    QImage client(w->width() - 2, w->height() - 2, QImage::Format_RGB32);
    client.fill(Qt::black);
    {
        Canvas canvas(client);
        paint(canvas);
    }
    painter.drawImage(1, 1, client);
}

}  // namespace vexto
