/*
 * Converts stored field units to pane pixels for the selection ring, and builds the FieldPaneView
 * the painters draw from. The view takes the session's sport and insert mode plus the pane's
 * trail, drag path and ring. Both conversions scale by client size over the sport's unit counts
 * and round to the nearest pixel.
 */
#include "input/field_pane.h"

#include <cmath>

#include "model/session.h"

namespace vexto {

namespace {
int nearest(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

PixelPoint highlightPixel(int cw, int ch, SportKind sport, std::uint32_t x, std::uint32_t y) {
    const SportInfo& info = sportInfo(sport);
    // It multiplies first, then divides. With cw 660, unitsX 330 and x 100, px is 660 * 100 / 330
    // = 200.
    const float px = static_cast<float>(cw) * static_cast<float>(x) / static_cast<float>(info.unitsX);
    const float py = static_cast<float>(ch) * static_cast<float>(y) / static_cast<float>(info.unitsY);
    return {nearest(px), nearest(py)};
}

PixelRect highlightEraseRect(int cw, int ch, SportKind sport, std::uint32_t oldX, std::uint32_t oldY) {
    const SportInfo& info = sportInfo(sport);
    const float qx = static_cast<float>(oldX) * (static_cast<float>(cw) / static_cast<float>(info.unitsX));
    const float qy = static_cast<float>(oldY) * (static_cast<float>(ch) / static_cast<float>(info.unitsY));
    // Each edge of the 10-pixel box is rounded on its own. With qx 200.4, left is 195 and the
    // width is nearest(205.4) - 195 = 10.
    const int left = nearest(qx - 5), top = nearest(qy - 5);
    return {left, top, nearest(qx + 5) - left, nearest(qy + 5) - top};
}

// Attack direction 0 gives indication 1 (right) and any other value gives 0 (left); 2 (none) is
// never returned.
std::uint32_t liveAttackIndication(const Session& s) { return s.attackDirection == 0 ? 1u : 0u; }

FieldPaneView fieldPaneView(const Session& s, const FieldInput& pane, std::uint32_t attackIndication) {
    FieldPaneView v;
    v.sport = s.sport;
    v.attackIndication = attackIndication;
    v.insertMode = s.recording.insertMode;
    v.trail = pane.trail;
    // The carry is a pointer into pane and is set only when carryPathShown allows it, so pane must
    // outlive the view.
    v.carry = carryPathShown(s, pane) ? &pane.dragPath : nullptr;
    v.highlightOn = pane.highlightOn;
    v.highlightX = pane.highlightX;
    v.highlightY = pane.highlightY;
    return v;
}

}  // namespace vexto
