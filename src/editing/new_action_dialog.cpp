/*
 * Lays out the new-action dialog: a name field, a code field, OK and Cancel, and a framed box of
 * guidance text. action() converts the name to CP1252 and the code text to UTF-8 and passes both
 * to newActionDef, which cuts the name and reads the code as a dialog number. Out-of-range or
 * non-numeric input is therefore not refused here.
 */
#include "editing/new_action_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editing/action_lists.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

NewActionDialog::NewActionDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Novo Fundamento"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("edit101"));
    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("edit102"));
    const auto [ok, cancel] = okCancel(this);

    auto* nameLabel = new QLabel(QStringLiteral("Nome"), this);
    nameLabel->setBuddy(name_);
    auto* codeLabel = new QLabel(QStringLiteral("Código:"), this);
    codeLabel->setBuddy(code_);
    auto* fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(name_, 1, 0);
    fields->addWidget(codeLabel, 0, 1);
    fields->addWidget(code_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* guidance = new QFrame(this);
    guidance->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* lines = new QVBoxLayout(guidance);
    lines->addWidget(new QLabel(QStringLiteral("Nomes: Máximo de 20 caracteres"), guidance));
    lines->addWidget(new QLabel(QStringLiteral("Códigos: Números maiores que 8000, menores que 32768"), guidance));

    auto* all = new QVBoxLayout(this);
    all->addLayout(fields);
    all->addLayout(buttons);
    all->addWidget(guidance);
    setFixedSize(sizeHint());
}

// A code typed as "abc" or "99999999999" becomes 0. One typed as "500" is kept as 500, even though
// the guidance asks for more than 8000.
ActionDef NewActionDialog::action() const { return newActionDef(toCp1252(name_->text()), utf8(code_->text())); }

}  // namespace vexto
