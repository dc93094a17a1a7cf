#pragma once
// What a press, a drag and a release on the field picture do to the session.
// The field pane forwards its mouse events here; everything is in window pixels of the
// pane's client area except the stored points, which are field units.
#include <cstdint>
#include <vector>

#include "model/sport.h"

namespace vexto {

struct Session;
struct Ports;

constexpr int kMaxTrailPoints = 10;
constexpr int kTrailSeconds = 10;
constexpr int kMinCarryStep = 12;  // window pixels between carry path points

struct TrailPoint {
    int x = 0;
    int y = 0;
    std::int64_t time = 0;
};

struct FieldInput {
    bool pressSeen = false;
    bool buttonDown = false;
    bool dragging = false;
    int lastX = 0;
    int lastY = 0;
    std::uint8_t pressPeriod = 0;
    std::uint8_t pressMinutes = 0;
    std::uint8_t pressSeconds = 0;
    std::vector<TrailPoint> trail;  // at most 10, oldest first
    // Ring on the event selected in the sheet (field units).
    bool highlightOn = false;
    std::uint32_t highlightX = 0;
    std::uint32_t highlightY = 0;
    bool eraseOldPending = false;
    std::uint32_t oldX = 0;
    std::uint32_t oldY = 0;
};

struct FieldPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const FieldPoint&) const = default;
};

// Window point to stored field units; turned by 180 degrees while attackDirection is 1.
FieldPoint windowToField(int x, int y, int clientWidth, int clientHeight, SportKind sport,
                         std::uint32_t attackDirection);

void fieldPress(Session& s, Ports& ports, int x, int y, int clientWidth, int clientHeight);
// Returns true when the move added a carry path point.
bool fieldMove(Session& s, Ports& ports, int x, int y);
// Returns false when the release was ignored (no press seen on the pane).
bool fieldRelease(Session& s, Ports& ports, int clientWidth, int clientHeight);
void ageClickTrail(Session& s, Ports& ports);
// Whether the clock tick should age the trail now: no carry pending, and either no
// position pending or a player already given.
bool trailAgeingAllowed(const Session& s);

}  // namespace vexto
