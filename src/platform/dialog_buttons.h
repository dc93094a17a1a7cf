#pragma once
// Push buttons of the dialogs, named after their resource ids ("button1" is OK, "button2"
// Cancel) so that tests find them. Laid out by the caller in the order given, whatever the
// desktop's own button order.
#include <QDialog>
#include <QDialogButtonBox>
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
inline QHBoxLayout* okCancelRow(QDialog* dialog) {
    const OkCancel b = okCancel(dialog);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(b.ok);
    row->addWidget(b.cancel);
    return row;
}

// The pair in a button box, in the desktop's own order.
inline QDialogButtonBox* okCancelButtons(QDialog* dialog, const QString& okText = QStringLiteral("OK"),
                                         const QString& cancelText = QStringLiteral("Cancelar")) {
    auto* box = new QDialogButtonBox(dialog);
    QPushButton* ok = box->addButton(okText, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(cancelText, QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("button1"));
    cancel->setObjectName(QStringLiteral("button2"));
    ok->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

}  // namespace vexto
