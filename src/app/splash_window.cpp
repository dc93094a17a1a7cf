/*
 * A frameless tool window that shows the splash and tracks one held button from press to release.
 * A press records the button under the pointer and repaints it held. A release repaints it normal
 * and, only when the release lands on the same button, closes the window and emits the command for
 * button 1 or 2.
 */
#include "app/splash_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "app/canvas_widget.h"
#include "app/desk.h"
#include "app/main_layout.h"
#include "app/splash.h"
#include "app/splash_painter.h"

namespace vexto {

SplashWindow::SplashWindow(Desk& desk, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoW7"));
    setWindowTitle(QStringLiteral("Overture"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSplashWidth, kSplashHeight);
    // Without a primary screen the window keeps its default position. Otherwise splashRect places
    // it relative to that screen's geometry.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect d = screen->geometry();
        const PixelRect r = splashRect(d.width(), d.height());
        move(d.x() + r.x, d.y() + r.y);
    }
}

void SplashWindow::paintEvent(QPaintEvent*) {
    paintThroughCanvas(this, [&](Canvas& c) { paintSplash(c, desk_.screenDepth, held_); });
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A press outside every button sets held_ to 0, so the release that follows does nothing.
    held_ = splashButtonAt(event->position().toPoint().x(), event->position().toPoint().y());
    update();
}

void SplashWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || held_ == 0) return;
    const int held = held_;
    // held_ is cleared and the window repainted before the position check, so the button pops back
    // up even when the release lands elsewhere.
    held_ = 0;
    update();
    if (splashButtonAt(event->position().toPoint().x(), event->position().toPoint().y()) != held) return;
    // Button 3 only closes. With WA_DeleteOnClose the widget is deleted later, so it still exists
    // when the signal is emitted below.
    close();
    if (held == 1) Q_EMIT commandChosen(101);
    if (held == 2) Q_EMIT commandChosen(102);
}

}  // namespace vexto
