/*
 * Builds the edit-event dialog for one event index. The dialog holds player and action combo
 * boxes, outcome radios, position and time fields, and a button that opens a PositionChooser whose
 * picked point fills x and y. fillLists loads the event's values at construction. accept reads
 * every widget into EditEventFields, lets editedEvent build the new record, and runs editEventAt
 * through the document only when that record differs. An index past the session's events leaves
 * the dialog empty, and OK then only closes it.
 */
#include "input/edit_event_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "app/desk.h"
#include "input/edit_event.h"
#include "input/position_chooser_widget.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

QLineEdit* numberField(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// The lists are sorted by their texts, as the scout reads them.
void fillSorted(QComboBox* list, std::vector<std::pair<QString, QVariant>> items) {
    // stable_sort keeps roster order among texts that compare equal ignoring case. findData then
    // selects the first item with the event's number in this sorted order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    for (auto& [text, data] : items) list->addItem(text, data);
}

int fieldPixel(const QString& text) {
    // Clamps to INT_MAX because fields parse as 32-bit unsigned: "3000000000" becomes 2147483647,
    // and unreadable text gives 0.
    return static_cast<int>(std::min<std::uint32_t>(readUnsignedField(utf8(text)), INT_MAX));
}

}  // namespace

EditEventDialog::EditEventDialog(Desk& desk, std::size_t editIndex, QWidget* owner)
    : QDialog(owner), desk_(desk), editIndex_(editIndex) {
    setWindowTitle(QStringLiteral("Editar Evento"));

    players_ = new QComboBox(this);
    players_->setObjectName(QStringLiteral("list101"));
    actions_ = new QComboBox(this);
    actions_->setObjectName(QStringLiteral("list102"));
    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel(QStringLiteral("Jogador:"), this));
    lists->addWidget(players_);
    lists->addWidget(new QLabel(QStringLiteral("Evento:"), this));
    lists->addWidget(actions_);

    auto* status = new QGroupBox(QStringLiteral("Status do Evento"), this);
    status->setObjectName(QStringLiteral("group501"));
    correct_ = new QRadioButton(QStringLiteral("Correto"), status);
    correct_->setObjectName(QStringLiteral("radio502"));
    wrong_ = new QRadioButton(QStringLiteral("Errado"), status);
    wrong_->setObjectName(QStringLiteral("radio503"));
    auto* statusLayout = new QVBoxLayout(status);
    statusLayout->addWidget(correct_);
    statusLayout->addWidget(wrong_);

    auto* position = new QGroupBox(QStringLiteral("Posição"), this);
    position->setObjectName(QStringLiteral("group200"));
    x_ = numberField(QStringLiteral("edit201"), position);
    y_ = numberField(QStringLiteral("edit202"), position);
    choose_ = new QPushButton(QStringLiteral("Escolher Visualmente"), position);
    choose_->setObjectName(QStringLiteral("button203"));
    // Not auto-default, so focusing the button does not make it the Enter key's target.
    choose_->setAutoDefault(false);
    connect(choose_, &QPushButton::clicked, this, &EditEventDialog::chooseVisually);
    auto* positionLayout = new QGridLayout(position);
    positionLayout->addWidget(new QLabel(QStringLiteral("X"), position), 0, 0);
    positionLayout->addWidget(x_, 0, 1);
    positionLayout->addWidget(new QLabel(QStringLiteral("Y"), position), 0, 2);
    positionLayout->addWidget(y_, 0, 3);
    positionLayout->addWidget(choose_, 1, 0, 1, 4);

    auto* moment = new QGroupBox(QStringLiteral("Momento"), this);
    moment->setObjectName(QStringLiteral("group300"));
    period_ = numberField(QStringLiteral("edit301"), moment);
    minutes_ = numberField(QStringLiteral("edit302"), moment);
    seconds_ = numberField(QStringLiteral("edit303"), moment);
    auto* momentLayout = new QGridLayout(moment);
    momentLayout->addWidget(new QLabel(QStringLiteral("Período:"), moment), 0, 0);
    momentLayout->addWidget(new QLabel(QStringLiteral("Minutos:"), moment), 0, 1);
    momentLayout->addWidget(new QLabel(QStringLiteral("Segundos:"), moment), 0, 2);
    momentLayout->addWidget(period_, 1, 0);
    momentLayout->addWidget(minutes_, 1, 1);
    momentLayout->addWidget(seconds_, 1, 2);

    auto* buttons = okCancelRow(this);

    auto* groups = new QHBoxLayout;
    groups->addWidget(status);
    groups->addWidget(position, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(lists);
    all->addLayout(groups);
    all->addWidget(moment);
    all->addLayout(buttons);

    fillLists();
}

void EditEventDialog::fillLists() {
    const Session& s = desk_.session();
    // An index past the events leaves every field and list empty.
    if (editIndex_ >= s.events.size()) return;
    const EventRecord& e = s.events[editIndex_];
    x_->setText(QString::number(e.x));
    y_->setText(QString::number(e.y));
    period_->setText(QString::number(e.period));
    minutes_->setText(QString::number(e.minutes));
    seconds_->setText(QString::number(e.seconds));
    (e.outcome == kOutcomeCorrect ? correct_ : wrong_)->setChecked(true);

    std::vector<std::pair<QString, QVariant>> players;
    for (std::size_t i = 0; i < s.roster.size(); ++i)
        players.emplace_back(fromCp1252(playerItemText(s.roster[i])),
                             QVariant::fromValue(static_cast<std::uint32_t>(s.roster[i].number)));
    fillSorted(players_, std::move(players));
    // findData returns -1 when no player has the event's number, which leaves nothing selected,
    // and OK then keeps the old player.
    players_->setCurrentIndex(players_->findData(QVariant::fromValue(e.player)));

    std::vector<std::pair<QString, QVariant>> actions;
    for (std::size_t i = 0; i < s.actions.size(); ++i)
        actions.emplace_back(fromCp1252(actionItemText(s.actions[i])), QVariant::fromValue(i));
    fillSorted(actions_, std::move(actions));
    const auto action = actionItemFor(s.actions, e.actionCode);
    // When no entry has the event's code, the list stays unselected.
    actions_->setCurrentIndex(action ? actions_->findData(QVariant::fromValue(*action)) : -1);
}

void EditEventDialog::chooseVisually() {
    // The chooser starts from the fields' current text, not the stored event, so unsaved edits
    // carry over. QPointer becomes null once the chooser is destroyed.
    chooser_ = new PositionChooser(desk_.session().sport, {fieldPixel(x_->text()), fieldPixel(y_->text())}, this);
    connect(chooser_, &PositionChooser::pointPicked, this, &EditEventDialog::pointPicked);
    // Opens at the button's top-left corner on screen.
    chooser_->move(choose_->mapToGlobal(QPoint(0, 0)));
    chooser_->show();
    chooser_->raise();
}

void EditEventDialog::pointPicked(int x, int y) {
    x_->setText(QString::number(x));
    y_->setText(QString::number(y));
}

void EditEventDialog::accept() {
    const Session& s = desk_.session();
    if (editIndex_ < s.events.size()) {
        EditEventFields f;
        // A negative currentIndex means no selection, so the optional stays empty and editedEvent
        // keeps the old value.
        if (players_->currentIndex() >= 0) f.player = players_->currentData().value<std::uint32_t>();
        // Action data is an index into s.actions, as fillLists stored it.
        if (actions_->currentIndex() >= 0) f.actionCode = s.actions[actions_->currentData().value<std::size_t>()].code;
        f.correct = correct_->isChecked();
        f.x = utf8(x_->text());
        f.y = utf8(y_->text());
        f.period = utf8(period_->text());
        f.minutes = utf8(minutes_->text());
        f.seconds = utf8(seconds_->text());
        // A copy, compared with the result so that an unchanged OK runs nothing through the
        // document.
        const EventRecord before = s.events[editIndex_];
        const EventRecord after = editedEvent(before, f);
        if (after != before) desk_.document().run(editEventAt, editIndex_, after);  // nothing to undo otherwise
    }
    // Closes even when the index was past the events.
    QDialog::accept();
}

}  // namespace vexto
