#pragma once
// What the field pane shows, and where it rings the event selected in the sheet.
#include <cstdint>
#include <span>

#include "input/pixel_geometry.h"
#include "model/field_input.h"
#include "model/recording.h"
#include "model/sport.h"

namespace vexto {

struct Session;

// Pixel of a stored point on a client area of cw x ch, in single precision, rounded. The
// stored point is drawn as stored (no turn for the attack direction).
PixelPoint highlightPixel(int clientWidth, int clientHeight, SportKind sport, std::uint32_t x, std::uint32_t y);
// The area to repaint so that the ring drawn for a previous point disappears.
PixelRect highlightEraseRect(int clientWidth, int clientHeight, SportKind sport, std::uint32_t oldX,
                             std::uint32_t oldY);

// Everything the pane draws. Trail and carry points are in the pane's client pixels.
struct FieldPaneView {
    SportKind sport = SportKind::Soccer;
    std::uint32_t attackIndication = 0;  // soccer: 0 left, 1 right, 2 none
    bool insertMode = false;
    std::span<const TrailPoint> trail;
    const CarryPath* carry = nullptr;  // the dragged path, in window points
    bool highlightOn = false;
    std::uint32_t highlightX = 0;  // stored units
    std::uint32_t highlightY = 0;
};
// The view of a session and of the pane's own state (both must outlive the view).
FieldPaneView fieldPaneView(const Session& s, const FieldInput& pane, std::uint32_t attackIndication);
// The live field's "ATAQUE" arrow points where the session's team attacks, as the status pane
// says (left to right: to the right); the analysis pictures keep their own indication.
std::uint32_t liveAttackIndication(const Session& s);

}  // namespace vexto
