/*
 * Shows the session's roster as an editable two-sided table with a name, a shirt number and a
 * marker for each slot, and keeps each row's marker in markers_ while the dialog is open. roster()
 * turns the typed rows into a roster. editTeamData applies that roster as a document step only
 * when it differs from the current one, and after any OK it opens the buttons dialog.
 */
#include "editing/team_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/desk.h"
#include "editing/marker_dialog.h"
#include "editing/player_buttons_dialog.h"
#include "editing/team_rules.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {
// Row index r runs from 1: r = 14 lands in grid row 1 at column 5, which is the right half.
constexpr int kLeftRows = 13;     // rows 1-13 on the left, 14-23 on the right
constexpr int kNumberDigits = 11;  // "-2147483648"
}  // namespace

TeamDialog::TeamDialog(Desk& desk, QWidget* owner) : QDialog(owner), desk_(desk) {
    setWindowTitle(QStringLiteral("Dados do Time"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // Only the name, number and marker columns of each half get headers. Columns 0 and 5 hold the
    // row numbers without a header, and column 4 is the gap between the halves.
    for (int side = 0; side < 2; ++side) {
        const int c = side * 5;
        grid->addWidget(new QLabel(QStringLiteral("Nome do Jogador"), this), 0, c + 1);
        grid->addWidget(new QLabel(QStringLiteral("Jogador #"), this), 0, c + 2);
        grid->addWidget(new QLabel(QStringLiteral("Marcador"), this), 0, c + 3);
    }
    grid->setColumnMinimumWidth(4, 18);

    // Made row by row, so that Tab goes name, number, marker and then the next row.
    const TeamRoster& roster = desk.session().roster;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const int row = r <= kLeftRows ? r : r - kLeftRows;
        const int c = r <= kLeftRows ? 0 : 5;
        auto* label = new QLabel(QString::number(r), this);
        label->setEnabled(false);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        names_[i] = new QLineEdit(this);
        names_[i]->setObjectName(QStringLiteral("edit%1").arg(100 + r));
        names_[i]->setMaxLength(static_cast<int>(kPlayerNameMax));
        names_[i]->setMinimumWidth(150);
        numbers_[i] = new QLineEdit(this);
        numbers_[i]->setObjectName(QStringLiteral("edit%1").arg(200 + r));
        numbers_[i]->setMaxLength(kNumberDigits);
        numbers_[i]->setFixedWidth(64);
        QPushButton* marker = dialogButton(this, QStringLiteral("Marcador..."), 300 + r);
        // Not auto-default, so a marker button that takes focus does not become the button Enter
        // presses.
        marker->setAutoDefault(false);
        connect(marker, &QPushButton::clicked, this, [this, i] { editRowMarker(i); });
        grid->addWidget(label, row, c);
        grid->addWidget(names_[i], row, c + 1);
        grid->addWidget(numbers_[i], row, c + 2);
        grid->addWidget(marker, row, c + 3);
        // Slots past the roster's size stay blank. An empty number reads as 0, which ends the
        // roster at that row on OK.
        if (i < roster.size()) {
            names_[i]->setText(fromCp1252(roster[i].name));
            numbers_[i]->setText(QString::number(roster[i].number));
            markers_[i] = roster[i].marker;
        }
    }

    auto* buttons = okCancelRow(this);

    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttons);
    // Fixed to its laid-out size, so the grid cannot be stretched.
    setFixedSize(sizeHint());
}

void TeamDialog::editRowMarker(std::size_t row) {
    // The markers dialog edits the program's current marker: lend it this row's marker and
    // take it back afterwards, so that the analysis keeps its own.
    ProgramState& program = desk_.program();
    const Marker kept = program.currentMarker();
    program.analysis.markerShape = markers_[row].shape;
    program.analysis.markerColour = markers_[row].colour;
    editMarker(program, this);
    // The marker is taken back however the marker dialog ended, and then the saved analysis marker
    // is put back.
    markers_[row] = program.currentMarker();
    program.analysis.markerShape = kept.shape;
    program.analysis.markerColour = kept.colour;
}

TeamRoster TeamDialog::roster() const {
    std::vector<TeamRow> rows;
    for (std::size_t i = 0; i < names_.size(); ++i)
        rows.push_back({toCp1252(names_[i]->text()), utf8(numbers_[i]->text()), markers_[i]});
    // Starts from the current roster, so slots past the new count keep their old players.
    return rosterFromRows(desk_.session().roster, rows);
}

void editTeamData(Desk& desk, QWidget* owner) {
    TeamDialog dialog(desk, owner);
    if (dialog.exec() != QDialog::Accepted) return;
    const TeamRoster roster = dialog.roster();
    const TeamRoster& before = desk.session().roster;
    // OK on an unchanged table is no change: no step to undo, nothing new to save.
    if (roster.count != before.count || roster.slots != before.slots) desk.document().run(setRoster, roster);
    // Reached on any OK, changed or not; Cancel returns before it.
    choosePlayerButtons(desk, owner);
}

}  // namespace vexto
