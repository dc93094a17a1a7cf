/*
 * Builds the marker dialog from two constant choice tables, one radio button per entry, and pairs
 * each button with its shape or colour value. The constructor checks the buttons matching the
 * marker it opened with, and chosen() reads the checks back over a copy of that marker. editMarker
 * opens the dialog on the program's current marker and, on OK, stores the chosen shape and colour
 * in the program's analysis settings.
 */
#include "editing/marker_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/program_state.h"
#include "platform/dialog_buttons.h"
#include "platform/radio_group.h"

namespace vexto {

namespace {

// id becomes the widget's object name ("radio" plus id), and value is the number stored in the
// marker.
struct Choice {
    int id;
    const char* label;
    std::uint32_t value;
};

constexpr Choice kShapes[] = {
    {101, "Cruz", kShapeCross},         {102, "Triângulo", kShapeTriangle},
    {103, "Quadrado", kShapeSquare},    {104, "Círculo", kShapeCircle},
    {105, "Triângulo Inverso", kShapeInvertedTriangle}, {106, "Estrela", kShapeStar},
    {107, "Losango", kShapeRhombus},    {108, "Mais", kShapePlus},
    {109, "Núm. do Jogador", kShapePlayerNumber},
};

constexpr Choice kColours[] = {
    {201, "Preto", 0x000000}, {202, "Branco", 0xFFFFFF}, {203, "Amarelo", 0x00FFFF},
    {204, "Vermelho", 0x0000FF}, {205, "Azul", 0xFF0000},
};

}  // namespace

MarkerDialog::MarkerDialog(const Marker& current, QWidget* owner) : QDialog(owner), opened_(current) {
    setWindowTitle(QStringLiteral("Marcadores"));

    // The lambda is generic, so one body fills both button vectors from tables of different
    // lengths.
    auto fill = [this](QGroupBox* box, const auto& choices, auto& buttons) {
        auto* column = new QVBoxLayout(box);
        for (const Choice& c : choices) {
            auto* radio = new QRadioButton(QString::fromUtf8(c.label), box);
            radio->setObjectName(QStringLiteral("radio%1").arg(c.id));
            column->addWidget(radio);
            buttons.emplace_back(radio, c.value);
        }
        column->addStretch();
    };
    auto* shapeBox = new QGroupBox(QStringLiteral("Forma"), this);
    shapeBox->setObjectName(QStringLiteral("group100"));
    fill(shapeBox, kShapes, shapes_);
    auto* colourBox = new QGroupBox(QStringLiteral("Cor"), this);
    colourBox->setObjectName(QStringLiteral("group200"));
    fill(colourBox, kColours, colours_);

    // A shape outside the eight symbols (the number, the analysis' "roster markers", anything
    // read from a file) shows as the number; a colour outside the five shows no button.
    QRadioButton* shape = shapes_.back().first;
    // The player-number button is the fallback because kShapes lists it last, which makes it
    // shapes_.back().
    for (const auto& [radio, value] : shapes_)
        if (value == current.shape) shape = radio;
    shape->setChecked(true);
    for (const auto& [radio, value] : colours_)
        if (value == current.colour) radio->setChecked(true);
    for (const auto* group : {&shapes_, &colours_}) {
        std::vector<QRadioButton*> radios;
        for (const auto& [radio, value] : *group) radios.push_back(radio);
        tabToCheckedRadio(radios);
    }
    // Focus starts on the checked shape, which is always set because of the fallback.
    shape->setFocus();

    const auto [ok, cancel] = okCancel(this);

    auto* right = new QVBoxLayout;
    right->addWidget(colourBox);
    right->addStretch();
    right->addWidget(ok, 0, Qt::AlignRight);
    right->addWidget(cancel, 0, Qt::AlignRight);
    auto* all = new QHBoxLayout(this);
    all->addWidget(shapeBox);
    all->addLayout(right);
    setFixedSize(sizeHint());
}

Marker MarkerDialog::chosen() const {
    // Starting from the opened marker keeps its remaining fields, and keeps its colour when no
    // colour button is checked.
    Marker m = opened_;
    for (const auto& [radio, value] : shapes_)
        if (radio->isChecked()) m.shape = value;
    for (const auto& [radio, value] : colours_)
        if (radio->isChecked()) m.colour = value;
    return m;
}

bool editMarker(ProgramState& program, QWidget* owner) {
    MarkerDialog dialog(program.currentMarker(), owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    const Marker m = dialog.chosen();
    // Only shape and colour are written back. Cancel returns false before anything changes.
    program.analysis.markerShape = m.shape;
    program.analysis.markerColour = m.colour;
    return true;
}

}  // namespace vexto
