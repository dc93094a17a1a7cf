#pragma once
// Field pictures of the four sports. Each fills the whole canvas: field unit (0, 0) at the
// top left, (330, units Y) at the bottom right.
#include <cstdint>
#include <vector>

#include "model/sport.h"
#include "paint/canvas.h"

namespace vexto {

// Soccer attack indication: 0 "Ataque à esquerda", 1 "Ataque à direita", 2 "Sem indicação".
void paintSoccerField(Canvas& canvas, std::uint32_t attackIndication);
void paintBeachVolleyballCourt(Canvas& canvas);
void paintFutsalCourt(Canvas& canvas);
void paintBasketballCourt(Canvas& canvas);
// The picture of the sport (the attack indication only matters for soccer).
void paintField(Canvas& canvas, SportKind sport, std::uint32_t attackIndication);
// The colours of the ground and of the painted areas of the sport's picture, ground first.
// Every other pixel of the picture belongs to a line, a mark or a word.
std::vector<Colour> fieldSurfaceColours(SportKind sport);

}  // namespace vexto
