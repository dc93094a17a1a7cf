#pragma once
// The field input pane (ZarnoW2): the field picture of the sport, clicks and carry drags
// forwarded to the core, the click trail, the carry path, the insert badge and the ring on
// the event selected in the sheet.
#include <QImage>
#include <QWidget>

#include <cstdint>

#include "model/sport.h"

namespace vexto {

class Desk;

class FieldPane : public QWidget {
    Q_OBJECT
public:
    FieldPane(Desk& desk, QWidget* parent);
    // The client area: the widget less its one-pixel border on each side.
    QSize clientSize() const;
    // The client area's picture as the pane shows it now.
    const QImage& picture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Something the picture shows changed: draw it again at the next paint.
    void invalidatePicture();
    void renderPicture();
    // A drag's new point: trail and path drawn over the picture and shown at once.
    void drawDragAtOnce();

    Desk& desk_;
    // The field and the insert badge, kept while size, sport and badge stay: every repaint
    // draws only the marks over a copy of it.
    QImage base_;
    SportKind baseSport_ = SportKind::Soccer;
    std::uint32_t baseIndication_ = 0;
    bool baseInsert_ = false;
    QImage picture_;
    bool stale_ = true;
};

}  // namespace vexto
