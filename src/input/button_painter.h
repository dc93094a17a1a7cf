#pragma once
// The action and player buttons' pictures, each on its button's client area.
#include <cstdint>
#include <string>

#include "paint/canvas.h"

namespace vexto {

struct ActionButtonLook {
    std::string name;              // CP1252
    std::uint32_t spacing = 50;    // the column's action spacing: the label sits at half of it
    int pressedHalf = 0;           // 0 none, 4 the left (wrong) half, 3 the right (correct) half
    int screenDepth = 32;          // bits per pixel: up to 8 takes the palette colours
};
// Two halves (the pressed one lit), the name in white, and a raised or (pressed) sunken edge.
void paintActionButton(Canvas& canvas, const ActionButtonLook& look);
// Face colour of a half: left (wrong, 4) or right (correct, 3), normal or pressed.
Colour actionHalfColour(int half, bool pressed, int screenDepth);

struct PlayerButtonLook {
    bool ready = true;       // buttons being rebuilt show their bare face
    std::string name;        // CP1252
    std::string numberText;  // CP1252; shown from a client height of 32
    bool sunken = false;     // held down
    bool anonymous = false;  // anonymous-player mode: the badge over the top left corner
};
void paintPlayerButton(Canvas& canvas, const PlayerButtonLook& look);

}  // namespace vexto
