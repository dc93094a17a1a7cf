#pragma once
// Push buttons of the dialogs, named after their resource ids ("button1" is OK, "button2"
// Cancel) so that tests find them. Laid out by the caller in the order given, whatever the
// desktop's own button order.
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace vexto {

inline QPushButton* dialogButton(QWidget* parent, const QString& text, int id) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("button%1").arg(id));
    return b;
}

// OK (the default button) and Cancel of a dialog, wired to its accept() and reject(); the
// caller places them.
struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};

inline OkCancel okCancel(QDialog* dialog, const QString& okText = QStringLiteral("OK"),
                         const QString& cancelText = QStringLiteral("Cancelar")) {
    OkCancel b{dialogButton(dialog, okText, 1), dialogButton(dialog, cancelText, 2)};
    b.ok->setDefault(true);
    QObject::connect(b.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

// The same pair in a row at the right, OK first.
inline QHBoxLayout* okCancelRow(QDialog* dialog, const QString& okText = QStringLiteral("OK"),
                                const QString& cancelText = QStringLiteral("Cancelar")) {
    const OkCancel b = okCancel(dialog, okText, cancelText);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(b.ok);
    row->addWidget(b.cancel);
    return row;
}

}  // namespace vexto
