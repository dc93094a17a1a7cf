#pragma once
// The field pane's picture and the position chooser's.
#include "input/field_pane.h"
#include "paint/canvas.h"

namespace vexto {

// The field of the sport, the insert badge, the click trail, the carry path and the ring on
// the selected event, on the pane's client area.
void paintFieldPane(Canvas& canvas, const FieldPaneView& view);
// What paintFieldPane draws over the field and the badge: the trail, the carry path and the
// ring. A drag draws its new points with it over the picture already shown.
void paintFieldPaneMarks(Canvas& canvas, const FieldPaneView& view);
// The field without attack indication and the chooser's mark centred on `marker` (client
// pixels, one per stored unit).
void paintPositionChooser(Canvas& canvas, SportKind sport, PixelPoint marker);

}  // namespace vexto
