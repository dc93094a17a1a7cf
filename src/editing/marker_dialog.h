#pragma once
// "Marcadores": shape and colour of one marker. The program's current marker is what it
// edits: the team dialog lends it a row's marker, the analysis wizard uses its own.
#include <QDialog>

#include <cstdint>
#include <vector>

#include "model/roster.h"

class QRadioButton;

namespace vexto {

struct ProgramState;

class MarkerDialog : public QDialog {
    Q_OBJECT
public:
    MarkerDialog(const Marker& current, QWidget* owner);
    // The checked shape and colour; the colour it opened with when no colour is checked.
    Marker chosen() const;

private:
    Marker opened_;
    std::vector<std::pair<QRadioButton*, std::uint32_t>> shapes_, colours_;
};

// Runs the dialog over `owner` on the current marker; OK keeps the choice. True on OK.
bool editMarker(ProgramState& program, QWidget* owner);

}  // namespace vexto
