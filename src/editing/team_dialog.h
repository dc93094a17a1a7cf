#pragma once
// "Dados do Time": names, shirt numbers and markers of up to 23 players. OK hands the rows
// to the core as the new roster; the buttons dialog follows.
#include <QDialog>

#include <array>

#include "model/roster.h"

class QLineEdit;

namespace vexto {

class Desk;

class TeamDialog : public QDialog {
    Q_OBJECT
public:
    TeamDialog(Desk& desk, QWidget* owner);
    // The roster the rows make, as OK takes it.
    TeamRoster roster() const;

private:
    void editRowMarker(std::size_t row);

    Desk& desk_;
    std::array<QLineEdit*, kRosterSlots> names_{};
    std::array<QLineEdit*, kRosterSlots> numbers_{};
    std::array<Marker, kRosterSlots> markers_{};  // each row's marker while the dialog is open
};

// "&Dados do Time...": the team dialog and, on its OK, the buttons dialog.
void editTeamData(Desk& desk, QWidget* owner);

}  // namespace vexto
