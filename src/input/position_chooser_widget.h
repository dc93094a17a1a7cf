#pragma once
// "Seleção de Posição" (ZarnoWd): the sport's field at one pixel per stored unit, with a mark
// on the point it opened with. One click inside picks the point and closes it; a click
// outside is ignored while it holds the mouse.
#include <QWidget>

#include "input/pixel_geometry.h"
#include "model/sport.h"

namespace vexto {

class PositionChooser : public QWidget {
    Q_OBJECT
public:
    PositionChooser(SportKind sport, PixelPoint marker, QWidget* owner);
    QSize clientSize() const { return {width() - 2, height() - 2}; }

Q_SIGNALS:
    // The point picked, in stored field units.
    void pointPicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    SportKind sport_;
    PixelPoint marker_;
};

}  // namespace vexto
