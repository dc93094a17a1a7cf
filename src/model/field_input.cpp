#include "model/field_input.h"

#include <algorithm>
#include <cmath>

#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

void addTrailPoint(Session& s, Ports& ports, int x, int y) {
    auto& trail = s.field.trail;
    if (trail.size() >= static_cast<std::size_t>(kMaxTrailPoints)) {
        trail.erase(trail.begin());
    } else {
        s.field.highlightOn = false;
    }
    trail.push_back({x, y, ports.time.now()});
    ports.observer.fieldRepaint();
}

void replaceLastTrailPoint(Session& s, Ports& ports, int x, int y) {
    if (s.field.trail.empty()) return;
    s.field.trail.back() = {x, y, ports.time.now()};
    ports.observer.fieldRepaint();
}

}  // namespace

FieldPoint windowToField(int x, int y, int cw, int ch, SportKind sport, std::uint32_t attackDirection) {
    const SportInfo& info = sportInfo(sport);
    double fx = cw > 0 ? std::round(x * info.unitsX / cw) : 0.0;
    double fy = ch > 0 ? std::round(y * info.unitsY / ch) : 0.0;
    if (attackDirection == 1) {
        fx = info.unitsX - fx;
        fy = info.unitsY - fy;
    }
    return {static_cast<std::int32_t>(fx), static_cast<std::int32_t>(fy)};
}

void fieldPress(Session& s, Ports& ports, int x, int y, int cw, int ch) {
    FieldInput& f = s.field;
    f.buttonDown = true;
    f.pressSeen = true;
    if (s.recording.carry) {
        s.recording.carry.reset();
        f.trail.clear();
    }
    f.lastX = x;
    f.lastY = y;
    s.clock.update(ports.time.now());
    f.pressPeriod = static_cast<std::uint8_t>(s.clock.period);
    f.pressMinutes = static_cast<std::uint8_t>(s.clock.minutes);
    f.pressSeconds = static_cast<std::uint8_t>(s.clock.seconds);
    FieldPoint p = windowToField(x, y, cw, ch, s.sport, s.attackDirection);
    s.recording.pendingX = p.x;
    s.recording.pendingY = p.y;
    if (!s.recording.positionGiven || f.trail.empty())
        addTrailPoint(s, ports, x, y);
    else
        replaceLastTrailPoint(s, ports, x, y);
    ports.observer.fieldRepaint();
}

bool fieldMove(Session& s, Ports& ports, int x, int y) {
    FieldInput& f = s.field;
    if (!f.buttonDown) return false;
    double dx = x - f.lastX, dy = y - f.lastY;
    if (static_cast<int>(std::sqrt(dx * dx + dy * dy)) < kMinCarryStep) return false;
    if (!f.dragging) {
        f.dragging = true;
        s.recording.carry = CarryPath{{f.lastX, f.lastY, f.pressPeriod, f.pressMinutes, f.pressSeconds, f.lastX, f.lastY}};
    }
    f.lastX = x;
    f.lastY = y;
    s.clock.update(ports.time.now());
    s.recording.carry->push_back({x, y, static_cast<std::uint8_t>(s.clock.period),
                                  static_cast<std::uint8_t>(s.clock.minutes),
                                  static_cast<std::uint8_t>(s.clock.seconds), x, y});
    return true;
}

bool fieldRelease(Session& s, Ports& ports, int cw, int ch) {
    FieldInput& f = s.field;
    if (!(f.pressSeen && f.buttonDown)) return false;
    RecordingState& r = s.recording;
    r.actionGiven = false;
    if (f.dragging && r.carry) {
        for (CarryPoint& p : *r.carry) {
            FieldPoint q = windowToField(p.x, p.y, cw, ch, s.sport, s.attackDirection);
            p.x = q.x;
            p.y = q.y;
        }
        f.trail.clear();
        ports.observer.fieldRepaint();
    }
    f.buttonDown = false;
    f.dragging = false;
    r.positionGiven = true;
    if (r.anonymousPlayerMode) {
        r.pendingPlayer = 0;
        r.playerGiven = true;
    }
    return true;
}

void ageClickTrail(Session& s, Ports& ports) {
    auto& trail = s.field.trail;
    if (trail.empty()) return;
    std::int64_t now = ports.time.now();
    auto before = trail.size();
    trail.erase(std::remove_if(trail.begin(), trail.end(),
                               [now](const TrailPoint& p) { return now - p.time >= kTrailSeconds; }),
                trail.end());
    if (trail.size() != before) ports.observer.fieldRepaint();
}

bool trailAgeingAllowed(const Session& s) {
    return !s.recording.carry && (!s.recording.positionGiven || s.recording.playerGiven);
}

}  // namespace vexto
