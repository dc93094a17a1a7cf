#pragma once
// "Editar Evento": every field of one recorded event (player, action, outcome, position,
// time). "Escolher Visualmente" opens the position chooser over it; OK writes the event back
// through the core, Cancel leaves it as it was.
#include <QDialog>
#include <QPointer>

#include <cstddef>

#include "input/position_chooser_widget.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexto {

class Desk;

class EditEventDialog : public QDialog {
    Q_OBJECT
public:
    EditEventDialog(Desk& desk, std::size_t editIndex, QWidget* owner);
    // The chooser while it is open.
    PositionChooser* chooser() const { return chooser_; }

    void accept() override;

private:
    void fillLists();
    void chooseVisually();
    // Command 700: the chooser picked a point.
    void pointPicked(int x, int y);

    Desk& desk_;
    std::size_t editIndex_;
    QComboBox* players_ = nullptr;
    QComboBox* actions_ = nullptr;
    QRadioButton* correct_ = nullptr;
    QRadioButton* wrong_ = nullptr;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QPushButton* choose_ = nullptr;
    QLineEdit* period_ = nullptr;
    QLineEdit* minutes_ = nullptr;
    QLineEdit* seconds_ = nullptr;
    QPointer<PositionChooser> chooser_;
};

}  // namespace vexto
