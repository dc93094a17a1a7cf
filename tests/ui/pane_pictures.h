#pragma once
// What a pane shows, grabbed from the widget, and what its painting function draws, so the
// two can be compared pixel for pixel.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "paint/canvas.h"

namespace vexto::test {

inline QImage shownPicture(QWidget* w) {
    QApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A picture of `size` drawn by paint(Canvas&).
template <typename Paint>
QImage paintedPicture(QSize size, Paint&& paint) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        Canvas c(image);
        paint(c);
    }
    return image;
}

// The same inside a one-pixel black border.
template <typename Paint>
QImage borderedPicture(QSize size, Paint&& paint) {
    QImage whole(size, QImage::Format_RGB32);
    whole.fill(Qt::black);
    QPainter(&whole).drawImage(1, 1, paintedPicture(size - QSize(2, 2), paint));
    return whole;
}

}  // namespace vexto::test
