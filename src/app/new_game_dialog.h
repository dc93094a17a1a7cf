#pragma once
// "Dados para Novo Jogo": the file for the new game, the attack direction of the first
// period and what to do next. It changes nothing itself; the caller acts on OK.
#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace vexto {

class Desk;

class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    NewGameDialog(Desk& desk, QWidget* owner);
    QString fileName() const;
    std::uint32_t attackDirection() const;  // 0 left to right, 1 right to left
    int nextStep() const;                    // 1 "Novo Time", 2 load a team, 0 nothing

private:
    void browse();

    Desk& desk_;
    QLineEdit* file_ = nullptr;
    QRadioButton* leftToRight_ = nullptr;
    QRadioButton* rightToLeft_ = nullptr;
    QRadioButton* newTeam_ = nullptr;
    QRadioButton* loadTeam_ = nullptr;
    QRadioButton* nothing_ = nullptr;
};

}  // namespace vexto
