#pragma once
// "Acertar Relógio": the period, minutes and seconds of the game clock set by hand.
// Running and paused stay as they are.
#include <QDialog>

#include <cstdint>

class QLineEdit;

namespace vexto {

class Desk;

class SetClockDialog : public QDialog {
    Q_OBJECT
public:
    SetClockDialog(Desk& desk, QWidget* owner);
    void accept() override;

private:
    Desk& desk_;
    QLineEdit* period_ = nullptr;
    QLineEdit* minutes_ = nullptr;
    QLineEdit* seconds_ = nullptr;
};

// A field read as an unsigned number; anything else (empty, signs, letters, too large) is 0.
std::uint32_t unsignedField(const QString& text);

}  // namespace vexto
