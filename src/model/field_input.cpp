/*
 * Turns mouse presses, moves and releases on the field pane into the session's recording state. A
 * press stamps the clock and sets the pending position. Moves farther than kMinCarryStep build a
 * drag path of window points, each stamped with the clock. The release converts that path to field
 * units as the carry and marks the position as given. The calls must come in the order press,
 * moves, release: without buttonDown, move and release do nothing. A click trail of window points
 * is kept for display and aged by ageClickTrail, which the view gates with trailAgeingAllowed.
 */
#include "model/field_input.h"

#include <algorithm>
#include <cmath>

#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

void addTrailPoint(FieldInput& f, Ports& ports, int x, int y) {
    auto& trail = f.trail;
    // A full trail drops its oldest point to make room; a trail below the limit turns the
    // highlight off instead.
    if (trail.size() >= static_cast<std::size_t>(kMaxTrailPoints)) {
        trail.erase(trail.begin());
    } else {
        f.highlightOn = false;
    }
    trail.push_back({x, y, ports.time.now()});
}

void replaceLastTrailPoint(FieldInput& f, Ports& ports, int x, int y) {
    if (f.trail.empty()) return;
    f.trail.back() = {x, y, ports.time.now()};
}

CarryPoint stampedPoint(const Session& s, int x, int y) {
    return {x, y, static_cast<std::uint8_t>(s.clock.period), static_cast<std::uint8_t>(s.clock.minutes),
            static_cast<std::uint8_t>(s.clock.seconds)};
}

}  // namespace

FieldPoint windowToField(int x, int y, int cw, int ch, SportKind sport, std::uint32_t attackDirection) {
    const SportInfo& info = sportInfo(sport);
    // The pane keeps the mouse during a drag, so points may lie outside it: they go to the
    // nearest edge rather than becoming positions off the field.
    x = std::clamp(x, 0, std::max(cw, 0));
    // max(cw, 0) keeps the clamp's upper bound from falling below 0 when the pane has no width.
    // The cw > 0 check below likewise avoids dividing by zero.
    y = std::clamp(y, 0, std::max(ch, 0));
    // With cw 660 and unitsX 330, x = 100 gives round(100 * 330 / 660) = 50. An attack direction
    // of 1 mirrors both axes, so 50 becomes 280.
    double fx = cw > 0 ? std::round(x * info.unitsX / cw) : 0.0;
    double fy = ch > 0 ? std::round(y * info.unitsY / ch) : 0.0;
    if (attackDirection == 1) {
        fx = info.unitsX - fx;
        fy = info.unitsY - fy;
    }
    return {static_cast<std::int32_t>(fx), static_cast<std::int32_t>(fy)};
}

void fieldPress(Session& s, FieldInput& f, Ports& ports, int x, int y, int cw, int ch) {
    f.buttonDown = true;
    f.pressSeen = true;
    f.dragging = false;
    // A press while a carry is held drops that carry and its trail, so a new position starts.
    if (s.recording.carry) {
        s.recording.carry.reset();
        f.trail.clear();
    }
    f.dragPath.clear();
    f.lastX = x;
    f.lastY = y;
    // The clock is brought up to date first, so the press stamps are current; fieldMove uses them
    // as the drag path's first point.
    s.clock.update(ports.time.now());
    f.pressPeriod = static_cast<std::uint8_t>(s.clock.period);
    f.pressMinutes = static_cast<std::uint8_t>(s.clock.minutes);
    f.pressSeconds = static_cast<std::uint8_t>(s.clock.seconds);
    FieldPoint p = windowToField(x, y, cw, ch, s.sport, s.attackDirection);
    s.recording.pendingX = p.x;
    s.recording.pendingY = p.y;
    // When a position is already given, a new press moves the last trail point instead of adding
    // another one.
    if (!s.recording.positionGiven || f.trail.empty())
        addTrailPoint(f, ports, x, y);
    else
        replaceLastTrailPoint(f, ports, x, y);
    ports.observer.recordingChanged();
    ports.observer.fieldRepaint();
}

bool fieldMove(Session& s, FieldInput& f, Ports& ports, int x, int y) {
    if (!f.buttonDown) return false;
    double dx = x - f.lastX, dy = y - f.lastY;
    // The distance is truncated to an int; dx 3 and dy 4 give 5. lastX and lastY stay put on a
    // rejected move, so small moves add up until the pointer is far enough from the last accepted
    // point.
    if (static_cast<int>(std::sqrt(dx * dx + dy * dy)) < kMinCarryStep) return false;
    if (!f.dragging) {
        f.dragging = true;
        // The first accepted move starts the drag. It drops any carry and seeds the path with the
        // press point and the press-time stamps.
        s.recording.carry.reset();
        f.dragPath = {{f.lastX, f.lastY, f.pressPeriod, f.pressMinutes, f.pressSeconds}};
    }
    f.lastX = x;
    f.lastY = y;
    s.clock.update(ports.time.now());
    f.dragPath.push_back(stampedPoint(s, x, y));
    return true;
}

bool fieldRelease(Session& s, FieldInput& f, Ports& ports, int cw, int ch) {
    // A release needs both a seen press and a held button; a stray release changes nothing.
    if (!(f.pressSeen && f.buttonDown)) return false;
    RecordingState& r = s.recording;
    r.actionGiven = false;
    if (f.dragging) {
        // The path is stored in window points and converted here with the pane size at release
        // time. The copy leaves dragPath in window points for carryPathShown's display.
        CarryPath path = f.dragPath;
        for (CarryPoint& p : path) {
            FieldPoint q = windowToField(p.x, p.y, cw, ch, s.sport, s.attackDirection);
            p.x = q.x;
            p.y = q.y;
        }
        r.carry = std::move(path);
        f.trail.clear();
        ports.observer.fieldRepaint();
    }
    f.buttonDown = false;
    f.dragging = false;
    r.positionGiven = true;
    // In anonymous mode the release also fills in player 0, so the event needs no player choice.
    if (r.anonymousPlayerMode) {
        r.pendingPlayer = 0;
        r.playerGiven = true;
    }
    ports.observer.recordingChanged();
    return true;
}

bool ageClickTrail(FieldInput& f, Ports& ports) {
    auto& trail = f.trail;
    if (trail.empty()) return false;
    std::int64_t now = ports.time.now();
    auto before = trail.size();
    // Points that are kTrailSeconds old or older go; a repaint is asked for only when at least one
    // point was removed.
    trail.erase(std::remove_if(trail.begin(), trail.end(),
                               [now](const TrailPoint& p) { return now - p.time >= kTrailSeconds; }),
                trail.end());
    if (trail.size() == before) return false;
    ports.observer.fieldRepaint();
    return true;
}

bool trailAgeingAllowed(const Session& s, const FieldInput& f) {
    // The trail stays while a carry is held, while dragging, or while a given position still waits
    // for its player.
    return !s.recording.carry && !f.dragging && (!s.recording.positionGiven || s.recording.playerGiven);
}

bool carryPathShown(const Session& s, const FieldInput& f) {
    return !f.dragPath.empty() && (f.dragging || s.recording.carry.has_value());
}

}  // namespace vexto
