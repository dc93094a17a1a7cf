#pragma once
// Colours the panes share.
#include "paint/canvas.h"

namespace vexto::pane {

constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kLightGrey = rgb(192, 192, 192);  // pane and button faces
constexpr Colour kGrey = rgb(128, 128, 128);
constexpr Colour kNavy = rgb(0, 0, 128);
constexpr Colour kOrange = rgb(255, 128, 0);

}  // namespace vexto::pane
