#pragma once
// Drawing of the marked events on a field picture, and of single markers.
#include <cstdint>

#include "analysis/marked_events.h"
#include "model/sport.h"
#include "paint/canvas.h"

namespace vexto {

// Draws every mark on the whole canvas (the client area of an analysis view): a mark at
// field units (x, y) lands on pixel (trunc(x W / 330), trunc(y H / units Y)). A mark linked to
// the next draws that line before its own shape. A canvas with W + H below 100 gets nothing.
// Pen, brush and font of the canvas are left as they were.
void paintMarkers(Canvas& canvas, const MarkedEventList& marks, SportKind sport);

// One marker centred on (px, py), as paintMarkers draws it (without any link line).
void paintMarker(Canvas& canvas, const Marker& marker, int px, int py);

// Sprite image index of a colour: 1 yellow, 2 red, 3 blue, 5 white, 4 any other colour.
int spriteIndex(Colour colour);
// Outline colour of the square, circle, plus and number: dark red for red, else black.
Colour outlineColour(Colour colour);

// The number marker: the decimal text in the label font, ringed by the outline colour, its
// top-left corner at (px - 5, py - 5).
void paintMarkerNumber(Canvas& canvas, std::int32_t number, int px, int py, Colour fill,
                       Colour outline);

}  // namespace vexto
