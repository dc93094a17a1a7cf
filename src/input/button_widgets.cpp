#include "input/button_widgets.h"

#include "app/desk.h"

namespace vexto {

// Built in full on the input branch.
ActionButtonWidget::ActionButtonWidget(Desk& desk, std::size_t index, QWidget* parent) : QWidget(parent), desk_(desk), index_(index) {
    setObjectName(QStringLiteral("ZarnoW4"));
}
void ActionButtonWidget::paintEvent(QPaintEvent*) {}
void ActionButtonWidget::mousePressEvent(QMouseEvent*) {}
void ActionButtonWidget::mouseReleaseEvent(QMouseEvent*) {}

PlayerButtonWidget::PlayerButtonWidget(Desk& desk, std::size_t index, QWidget* parent) : QWidget(parent), desk_(desk), index_(index) {
    setObjectName(QStringLiteral("ZarnoW3"));
}
void PlayerButtonWidget::paintEvent(QPaintEvent*) {}
void PlayerButtonWidget::mousePressEvent(QMouseEvent*) {}
void PlayerButtonWidget::mouseReleaseEvent(QMouseEvent*) {}

}  // namespace vexto
