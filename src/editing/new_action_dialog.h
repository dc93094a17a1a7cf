#pragma once
// "Novo Fundamento": the name and code of a new action. Nothing is checked against the
// guidance lines: every name and code is taken.
#include <QDialog>

#include "model/action_table.h"

class QLineEdit;

namespace vexto {

class NewActionDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewActionDialog(QWidget* owner);
    // The new action as OK takes it: the name cut to 19 characters, the code as a number.
    ActionDef action() const;

private:
    QLineEdit* name_ = nullptr;
    QLineEdit* code_ = nullptr;
};

}  // namespace vexto
