#include "input/clock_pane_widget.h"

#include "app/desk.h"

namespace vexto {

// Built in full on the clock branch.
ClockPane::ClockPane(Desk& desk, QWidget* parent) : QWidget(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoW5"));
}
void ClockPane::updateDisplay() {}
void ClockPane::tick() {}
void ClockPane::paintEvent(QPaintEvent*) {}
void ClockPane::mousePressEvent(QMouseEvent*) {}
void ClockPane::mouseReleaseEvent(QMouseEvent*) {}

}  // namespace vexto
