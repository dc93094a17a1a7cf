/*
 * Fills the left list with one rosterLine text per roster player and lets the operator copy
 * selected lines to the right list and remove them again. The lists hold only display text. On OK,
 * chosen() converts each right-hand line back with toCp1252, and choosePlayerButtons passes those
 * lines to rebuildPlayerButtons through the document.
 */
#include "editing/player_buttons_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/desk.h"
#include "editing/team_rules.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

// Caps how many lines one press of Add copies. Selected lines are counted in list order, so with
// 60 selected only the first 50 are copied.
constexpr int kMaxAddedAtOnce = 50;

QListWidget* playerList(QWidget* parent, int id) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("list%1").arg(id));
    // Extended selection lets several players be added or removed in one press.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setMinimumSize(170, 200);
    return list;
}

}  // namespace

PlayerButtonsDialog::PlayerButtonsDialog(Desk& desk, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Dados do Time (Botões)"));
    team_ = playerList(this, 101);
    QPushButton* add = dialogButton(this, QStringLiteral(">>> Adicionar >>>"), 201);
    QPushButton* remove = dialogButton(this, QStringLiteral("<<<< Remover <<<<"), 202);
    onScreen_ = playerList(this, 102);
    QPushButton* ok = dialogButton(this, QStringLiteral("&OK"), 1);
    QPushButton* cancel = dialogButton(this, QStringLiteral("&Cancelar"), 2);
    // With the side buttons kept from being default, Enter always goes to OK.
    add->setAutoDefault(false);
    remove->setAutoDefault(false);
    ok->setDefault(true);

    const TeamRoster& roster = desk.session().roster;
    for (std::size_t i = 0; i < roster.size(); ++i) team_->addItem(fromCp1252(rosterLine(roster[i])));

    connect(add, &QPushButton::clicked, this, &PlayerButtonsDialog::addSelected);
    connect(remove, &QPushButton::clicked, this, &PlayerButtonsDialog::removeSelected);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* middle = new QVBoxLayout;
    middle->addWidget(add);
    middle->addSpacing(24);
    middle->addWidget(remove);
    middle->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Jogadores do Time"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Botões na Tela (MAX=12)"), this), 0, 2);
    grid->addWidget(team_, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(onScreen_, 1, 2);
    grid->addLayout(buttons, 2, 0, 1, 3);
    setFixedSize(sizeHint());
}

void PlayerButtonsDialog::addSelected() {
    // The lines stay on the left and may be added again; the twelve-button cut comes at OK.
    int added = 0;
    for (int i = 0; i < team_->count() && added < kMaxAddedAtOnce; ++i)
        if (team_->item(i)->isSelected()) {
            onScreen_->addItem(team_->item(i)->text());
            ++added;
        }
}

void PlayerButtonsDialog::removeSelected() {
    // Walking backwards means taking an item out never shifts the index of a line still to be
    // checked.
    for (int i = onScreen_->count() - 1; i >= 0; --i)
        if (onScreen_->item(i)->isSelected()) delete onScreen_->takeItem(i);
}

std::vector<std::string> PlayerButtonsDialog::chosen() const {
    std::vector<std::string> lines;
    // Lines come out in right-hand list order, which is the order they were added, duplicates
    // included.
    for (int i = 0; i < onScreen_->count(); ++i) lines.push_back(toCp1252(onScreen_->item(i)->text()));
    return lines;
}

void choosePlayerButtons(Desk& desk, QWidget* owner) {
    PlayerButtonsDialog dialog(desk, owner);
    if (dialog.exec() != QDialog::Accepted) return;
    // OK with an empty right-hand list still runs the rebuild, with no lines.
    desk.document().run(rebuildPlayerButtons, dialog.chosen());
}

}  // namespace vexto
