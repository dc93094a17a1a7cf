#pragma once
// Push buttons of the dialogs, named after their resource ids ("button1" is OK, "button2"
// Cancel) so that tests find them. Laid out by the caller in the order given, whatever the
// desktop's own button order.
#include <QPushButton>

namespace vexto {

inline QPushButton* dialogButton(QWidget* parent, const QString& text, int id) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("button%1").arg(id));
    return b;
}

}  // namespace vexto
