#pragma once
// "Substituição": a right click on a player button offers the roster players not on any
// button to take its place.
#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace vexto {

class Desk;

class SubstitutionDialog : public QDialog {
    Q_OBJECT
public:
    // `targetNumber`: shirt number of the button that was clicked.
    SubstitutionDialog(Desk& desk, std::int32_t targetNumber, QWidget* owner);
    // After OK: the roster line chosen ("name, number", CP1252), or none when no line was
    // selected (then nothing changes).
    const std::optional<std::string>& chosenLine() const { return chosen_; }

    void accept() override;

private:
    QListWidget* list_ = nullptr;
    std::vector<std::string> lines_;
    std::optional<std::string> chosen_;
};

}  // namespace vexto
