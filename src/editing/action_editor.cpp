/*
 * Runs the action editor dialog. Two working copies of the session's action table, one for
 * available actions and one for screen buttons, are edited through two list widgets kept in step
 * with them. Each line carries its raw CP1252 name, so a selection maps back to the first table
 * entry with that name. On OK, editActions compares the screen table, after moveCarryLast, with
 * the session's table and runs applyScreenActions through the document only when they differ.
 */
#include "editing/action_editor.h"

#include <QCollator>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "app/desk.h"
#include "editing/action_lists.h"
#include "editing/new_action_dialog.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

QListWidget* actionList(QWidget* parent, int id) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("list%1").arg(id));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setMinimumSize(180, 170);
    return list;
}

QPushButton* sideButton(QWidget* parent, const QString& text, int id) {
    QPushButton* b = dialogButton(parent, text, id);
    // Without auto-default, a side button that has focus does not take over the Enter key from the
    // dialog's default button.
    b->setAutoDefault(false);
    return b;
}

// A line shows an action's name and keeps its bytes, which tie it to the table behind.
void addLine(QListWidget* list, int row, const ActionDef& def) {
    auto* item = new QListWidgetItem(fromCp1252(def.name));
    // The UserRole data holds the name's bytes unconverted. selectedName therefore returns exactly
    // the table's bytes instead of converting the shown text back.
    item->setData(Qt::UserRole, QByteArray::fromStdString(def.name));
    list->insertItem(row, item);
}

// The selected line's action name (CP1252), or nothing.
std::optional<std::string> selectedName(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    if (items.isEmpty()) return std::nullopt;
    return items.first()->data(Qt::UserRole).toByteArray().toStdString();
}

// Callers call this only after selectedName found a selection, so first() has an item. With single
// selection, that item is the one selected line.
void deleteSelectedLine(QListWidget* list) { delete list->takeItem(list->row(list->selectedItems().first())); }

}  // namespace

ActionEditor::ActionEditor(Desk& desk, QWidget* owner)
    : QDialog(owner), desk_(desk), available_(desk.session().actions), screen_(desk.session().actions) {
    setWindowTitle(QStringLiteral("Editar Fundamentos"));
    availableList_ = actionList(this, 101);
    QPushButton* create = sideButton(this, QStringLiteral("Novo"), 102);
    QPushButton* deleteAvailable = sideButton(this, QStringLiteral("Deletar"), 103);
    QPushButton* copy = sideButton(this, QStringLiteral(">> Copiar >>"), 104);
    screenList_ = actionList(this, 105);
    QPushButton* deleteScreen = sideButton(this, QStringLiteral("Deletar"), 106);
    const auto [ok, cancel] = okCancel(this);

    // Available lines are sorted as they are inserted, while screen lines are appended in table
    // order, which is button order.
    for (const ActionDef& def : available_) addAvailableLine(def);
    for (const ActionDef& def : screen_) addLine(screenList_, screenList_->count(), def);

    connect(create, &QPushButton::clicked, this, &ActionEditor::newAction);
    connect(deleteAvailable, &QPushButton::clicked, this, &ActionEditor::deleteAvailable);
    connect(copy, &QPushButton::clicked, this, &ActionEditor::copyToScreen);
    connect(deleteScreen, &QPushButton::clicked, this, &ActionEditor::deleteFromScreen);

    auto* availableButtons = new QHBoxLayout;
    availableButtons->addWidget(create);
    availableButtons->addWidget(deleteAvailable);
    auto* screenButtons = new QHBoxLayout;
    screenButtons->addStretch();
    screenButtons->addWidget(deleteScreen);
    auto* rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok);
    closing->addWidget(cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Fundamentos Disponíveis:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Botões na Tela:"), this), 0, 2);
    grid->addWidget(availableList_, 1, 0);
    grid->addWidget(copy, 1, 1, Qt::AlignVCenter);
    grid->addWidget(screenList_, 1, 2);
    grid->addLayout(availableButtons, 2, 0);
    grid->addLayout(screenButtons, 2, 2);
    grid->addWidget(rule, 3, 0, 1, 3);
    grid->addLayout(closing, 4, 0, 1, 3);
    setFixedSize(sizeHint());
}

void ActionEditor::addAvailableLine(const ActionDef& def) {
    // The available list keeps alphabetical order, ignoring case as the desktop's sorted
    // lists do; a name equal to others goes after them.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const QString name = fromCp1252(def.name);
    int row = availableList_->count();
    while (row > 0 && collator.compare(name, availableList_->item(row - 1)->text()) < 0) --row;
    addLine(availableList_, row, def);
}

void ActionEditor::newAction() {
    if (available_.size() >= kMaxActions) {
        desk_.prompter().message(MessageIcon::Error, "Erro", "Impossível criar mais ações. Delete algumas.");
        return;
    }
    NewActionDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The entry is appended to the end of the table while its line goes to its sorted row. The two
    // orders may differ, because lines are matched to entries by name.
    available_.push_back(dialog.action());
    addAvailableLine(available_.back());
}

void ActionEditor::deleteAvailable() {
    const auto name = selectedName(availableList_);
    if (!name) return;
    // Lines stand for the first entry of their name, so which of several equal-named lines
    // disappears makes no difference: the first table entry with that name is the one erased.
    deleteSelectedLine(availableList_);
    eraseFirstNamed(available_, *name);
}

void ActionEditor::copyToScreen() {
    // The limit comes first: it is reported even with nothing selected.
    if (screen_.size() >= kMaxActions) {
        desk_.prompter().message(MessageIcon::Error, "Erro", "Impossível copiar mais ações. Delete algumas.");
        return;
    }
    const auto name = selectedName(availableList_);
    if (!name) return;
    const ActionDef* def = firstNamed(available_, *name);
    if (!def) return;
    // The whole definition, name and code, is appended as a new button. The same action can be
    // copied more than once.
    screen_.push_back(*def);
    addLine(screenList_, screenList_->count(), *def);
}

void ActionEditor::deleteFromScreen() {
    const auto name = selectedName(screenList_);
    if (!name) return;
    deleteSelectedLine(screenList_);
    eraseFirstNamed(screen_, *name);
}

void editActions(Desk& desk, QWidget* owner) {
    ActionEditor editor(desk, owner);
    if (editor.exec() != QDialog::Accepted) return;
    // OK on the table as it stands is no change: no step to undo, nothing new to save.
    ActionTable installed = editor.screenActions();
    // The carry reordering is applied before the comparison, so a button list that differs from
    // the session's only in that reordering counts as unchanged.
    moveCarryLast(installed);
    if (installed != desk.session().actions) desk.document().run(applyScreenActions, editor.screenActions());
}

}  // namespace vexto
