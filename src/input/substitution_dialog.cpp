/*
 * Builds the substitution dialog: the clicked button's current name above a list of roster lines
 * from substitutionLines, with OK and Cancel. On OK the selected line is kept for chosenLine.
 */
#include "input/substitution_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/desk.h"
#include "model/substitution.h"
#include "platform/qt_text.h"

namespace vexto {

SubstitutionDialog::SubstitutionDialog(Desk& desk, std::int32_t targetNumber, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Substituição"));
    const Session& s = desk.session();
    const auto& buttons = s.buttons.buttons;
    lines_ = substitutionLines(s.roster, buttons);

    auto* current = new QLabel(this);
    current->setObjectName(QStringLiteral("static101"));
    // Skipped with no buttons, as substitutionTargetIndex picks an index into them; the label then
    // stays empty.
    if (!buttons.empty()) current->setText(fromCp1252(buttons[substitutionTargetIndex(buttons, targetNumber)].nameText()));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("list102"));
    // List rows follow lines_ in order, which accept relies on to map a row back to its line.
    for (const std::string& line : lines_) list_->addItem(fromCp1252(line));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Substituir"), this), 0, 0);
    grid->addWidget(current, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("com"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(list_, 1, 1);

    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("button1"));
    cancel->setObjectName(QStringLiteral("button2"));
    ok->setDefault(true);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addWidget(box);
    list_->setFocus();
}

void SubstitutionDialog::accept() {
    const int row = list_->currentRow();
    // A line is taken only when a row is current, selected and within lines_; otherwise chosen_
    // stays none, as with currentRow -1 when nothing was clicked, yet the dialog still accepts.
    if (row >= 0 && list_->currentItem()->isSelected() && static_cast<std::size_t>(row) < lines_.size())
        chosen_ = lines_[static_cast<std::size_t>(row)];
    QDialog::accept();
}

}  // namespace vexto
