/*
 * A frameless popup that paints the sport's field with a mark on the point it opened with. The
 * first left press inside its client area emits pointPicked and closes it, which also deletes it.
 * Its size is fixed to the chooser's client size plus the one-pixel border on each side.
 */
#include "input/position_chooser_widget.h"

#include <QMouseEvent>

#include "app/canvas_widget.h"
#include "input/field_pane_painter.h"
#include "input/position_chooser.h"

namespace vexto {

PositionChooser::PositionChooser(SportKind sport, PixelPoint marker, QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint), sport_(sport), marker_(marker) {
    setObjectName(QStringLiteral("ZarnoWd"));
    setWindowTitle(QStringLiteral("Seleção de Posição"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    const PixelSize client = positionChooserClientSize(sport);
    // Two extra pixels in each direction hold the border drawn by paintBorderedThroughCanvas.
    setFixedSize(client.width + 2, client.height + 2);
}

void PositionChooser::paintEvent(QPaintEvent*) {
    paintBorderedThroughCanvas(this, [&](Canvas& c) { paintPositionChooser(c, sport_, marker_); });
}

void PositionChooser::mousePressEvent(QMouseEvent* event) {
    // As a popup it sees every press; one outside it leaves it open (no base handling, which
    // would close it).
    if (event->button() != Qt::LeftButton) return;
    // Removing the border makes the right edge count as inside. With a widget 332 wide, a press at
    // x 331 becomes 330, equal to the client width, which is still inside.
    const QPoint p = event->position().toPoint() - QPoint(1, 1);
    const QSize c = clientSize();
    if (!chooserClickInside(p.x(), p.y(), c.width(), c.height())) return;
    Q_EMIT pointPicked(p.x(), p.y());
    close();
}

}  // namespace vexto
