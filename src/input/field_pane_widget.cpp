#include "input/field_pane_widget.h"

#include "app/desk.h"

namespace vexto {

// Built in full on the input branch.
FieldPane::FieldPane(Desk& desk, QWidget* parent) : QWidget(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoW2"));
}
QSize FieldPane::clientSize() const { return {width() - 2, height() - 2}; }
void FieldPane::paintEvent(QPaintEvent*) {}
void FieldPane::mousePressEvent(QMouseEvent*) {}
void FieldPane::mouseMoveEvent(QMouseEvent*) {}
void FieldPane::mouseReleaseEvent(QMouseEvent*) {}

}  // namespace vexto
