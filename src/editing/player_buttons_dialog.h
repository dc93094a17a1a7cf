#pragma once
// "Dados do Time (Botões)": which roster players get a button for live recording. The
// right-hand list starts empty every time; OK makes the buttons from it.
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

namespace vexto {

class Desk;

class PlayerButtonsDialog : public QDialog {
    Q_OBJECT
public:
    PlayerButtonsDialog(Desk& desk, QWidget* owner);
    // The chosen lines in list order, as the core reads them ("Goleiro, 7", CP1252).
    std::vector<std::string> chosen() const;

private:
    void addSelected();
    void removeSelected();

    QListWidget* team_ = nullptr;
    QListWidget* onScreen_ = nullptr;
};

// Runs the buttons dialog; OK replaces the player buttons.
void choosePlayerButtons(Desk& desk, QWidget* owner);

}  // namespace vexto
