/*
 * The field pane widget draws the field picture inside a one-pixel black border. It forwards left
 * presses, plain left drags and releases to the document in client pixels. The picture is cached
 * in two layers: base_ holds the field and insert badge and is rebuilt only when size, sport,
 * attack indication or insert mode change. picture_ is a copy with the marks drawn on, rebuilt at
 * the next paint after stale_ is set by desk signals or a resize. During a drag, the new marks go
 * straight onto picture_ and only the newest segment is repainted at once.
 */
#include "input/field_pane_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "app/desk.h"
#include "input/field_pane.h"
#include "input/field_pane_painter.h"
#include "model/field_input.h"

namespace vexto {

namespace {

// A cross-hair of black arms in a white outline, hot spot at its centre; `gap` pixels around
// the centre are left open.
QCursor crossHair(int gap) {
    // The image is 32 pixels square, with the hot spot at (15, 15) and arms reaching 10 pixels
    // from it.
    constexpr int kSize = 32, kCentre = 15, kArm = 10;
    QImage arms(kSize, kSize, QImage::Format_ARGB32);
    arms.fill(Qt::transparent);
    auto onArm = [&](int x, int y) {
        const int dx = x - kCentre, dy = y - kCentre;
        // Only pixels on the centre's row or column get their distance from it as along. Every
        // other pixel gets -1, which never counts as arm.
        const int along = dx == 0 ? std::abs(dy) : dy == 0 ? std::abs(dx) : -1;
        // With gap -1 the centre itself (along 0) is black, closing the cross. With gap 3,
        // distances 0 to 3 stay open.
        return along > gap && along <= kArm;
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (onArm(x, y)) {
                arms.setPixel(x, y, qRgba(0, 0, 0, 255));
                continue;
            }
            // A non-arm pixel touching an arm pixel, diagonals included, turns white, which gives
            // the outline.
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    if (onArm(nx, ny)) arms.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    return QCursor(QPixmap::fromImage(arms), kCentre, kCentre);
}

const QCursor& closedCrossHair() {
    static const QCursor c = crossHair(-1);
    return c;
}

// Held while the button is down, so the pressed point itself stays visible.
const QCursor& openCrossHair() {
    static const QCursor c = crossHair(3);
    return c;
}

// Removing the one-pixel border gives client coordinates: a press at widget (1, 1) is client (0,
// 0).
QPoint clientPoint(const QMouseEvent* event) { return event->position().toPoint() - QPoint(1, 1); }

}  // namespace

FieldPane::FieldPane(Desk& desk, QWidget* parent) : QWidget(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoW2"));
    setWindowTitle(QStringLiteral("Field"));
    setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers the whole area it repaints
    setCursor(closedCrossHair());
    // Each of these signals, and selectionChanged, only marks the picture stale and schedules a
    // paint.
    for (auto signal : {&Desk::fieldRepaint, &Desk::sportChanged, &Desk::recordingChanged, &Desk::eventsReset})
        connect(&desk_, signal, this, &FieldPane::invalidatePicture);
    connect(&desk_, &Desk::selectionChanged, this, &FieldPane::invalidatePicture);
}

QSize FieldPane::clientSize() const { return {std::max(width() - 2, 0), std::max(height() - 2, 0)}; }

void FieldPane::invalidatePicture() {
    stale_ = true;
    update();
}

const QImage& FieldPane::picture() {
    if (stale_) renderPicture();
    return picture_;
}

void FieldPane::renderPicture() {
    stale_ = false;
    const QSize c = clientSize();
    FieldInput& f = desk_.field();
    f.eraseOldPending = false;  // the whole picture is drawn again: no old ring survives it
    // An empty client area leaves a null picture, which paintEvent skips.
    if (c.isEmpty()) {
        picture_ = QImage();
        return;
    }
    const FieldPaneView view = fieldPaneView(desk_.session(), f, liveAttackIndication(desk_.session()));
    if (base_.size() != c || baseSport_ != view.sport || baseIndication_ != view.attackIndication ||
        baseInsert_ != view.insertMode) {
        base_ = QImage(c, QImage::Format_RGB32);
        // The base is painted from a view with no trail, carry or ring, so marks never get cached
        // in it.
        FieldPaneView bare;
        bare.sport = baseSport_ = view.sport;
        bare.attackIndication = baseIndication_ = view.attackIndication;
        bare.insertMode = baseInsert_ = view.insertMode;
        Canvas canvas(base_);
        paintFieldPane(canvas, bare);
    }
    picture_ = base_;  // the marks below detach it
    Canvas canvas(picture_);
    paintFieldPaneMarks(canvas, view);
}

void FieldPane::paintEvent(QPaintEvent*) {
    if (stale_) renderPicture();
    QPainter p(this);
    const int w = width(), h = height();
    // The border is painted on the widget's edge rows and columns, and the picture goes inside at
    // (1, 1).
    p.fillRect(0, 0, w, 1, Qt::black);
    p.fillRect(0, h - 1, w, 1, Qt::black);
    p.fillRect(0, 0, 1, h, Qt::black);
    p.fillRect(w - 1, 0, 1, h, Qt::black);
    if (!picture_.isNull()) p.drawImage(1, 1, picture_);
}

void FieldPane::resizeEvent(QResizeEvent* event) {
    // This only marks the picture stale; the paint that follows the resize rebuilds it at the new
    // size.
    stale_ = true;
    QWidget::resizeEvent(event);
}

void FieldPane::drawDragAtOnce() {
    if (stale_ || picture_.isNull()) {
        // With no current picture, the whole pane is rebuilt and painted instead.
        repaint();
        return;
    }
    const FieldInput& f = desk_.field();
    const FieldPaneView view = fieldPaneView(desk_.session(), f, liveAttackIndication(desk_.session()));
    {
        Canvas canvas(picture_);
        // The marks are drawn over the picture already shown, without restoring the base, so
        // earlier trail and path pixels stay.
        paintFieldPaneMarks(canvas, view);
    }
    // Only the newest segment is new on the picture.
    const std::size_t n = f.dragPath.size();
    if (n < 2) return;
    const CarryPoint& a = f.dragPath[n - 2];
    const CarryPoint& b = f.dragPath[n - 1];
    // With a at (10, 20) and b at (14, 12), the box is x 10..14, y 12..20, widened by one to
    // 9..15, 11..21. Shifted past the border, that is widget 10..16, 12..22.
    const QRect segment = QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized().adjusted(-1, -1, 1, 1);
    repaint(segment.translated(1, 1));
}

void FieldPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The open cross-hair keeps the pressed point itself visible while the button is held.
    setCursor(openCrossHair());
    const QPoint p = clientPoint(event);
    const QSize c = clientSize();
    // The press goes to the core in client pixels, together with the client size.
    desk_.document().run(fieldPress, desk_.field(), p.x(), p.y(), c.width(), c.height());
}

void FieldPane::mouseMoveEvent(QMouseEvent* event) {
    // Only a plain left drag draws a carry.
    if (event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) return;
    const QPoint p = clientPoint(event);
    // Only a true result from fieldMove leads to the immediate drag drawing; otherwise nothing is
    // drawn here.
    if (desk_.document().run(fieldMove, desk_.field(), p.x(), p.y())) drawDragAtOnce();
}

void FieldPane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setCursor(closedCrossHair());
    const QSize c = clientSize();
    // The release passes the client size but no point.
    desk_.document().run(fieldRelease, desk_.field(), c.width(), c.height());
}

}  // namespace vexto
