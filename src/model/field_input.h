#pragma once
// What a press, a drag and a release on the field picture do to the session.
// The field pane owns its view state (FieldInput) and forwards its mouse events here;
// everything is in window pixels of the pane's client area except the stored points, which
// are field units.
#include <cstdint>
#include <vector>

#include "model/recording.h"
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

// The field pane's own state: its mouse, its click trail, the path being dragged (window
// pixels, kept for drawing after the release) and the ring on the selected event.
struct FieldInput {
    bool pressSeen = false;  // cleared before file dialogs: their left-over release is ignored
    bool buttonDown = false;
    bool dragging = false;
    int lastX = 0;
    int lastY = 0;
    std::uint8_t pressPeriod = 0;
    std::uint8_t pressMinutes = 0;
    std::uint8_t pressSeconds = 0;
    std::vector<TrailPoint> trail;  // at most 10, oldest first
    CarryPath dragPath;             // window pixels of the carry being or last dragged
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
// Points outside the client area count as on its nearest edge.
FieldPoint windowToField(int x, int y, int clientWidth, int clientHeight, SportKind sport,
                         std::uint32_t attackDirection);
void fieldPress(Session& s, FieldInput& f, Ports& ports, int x, int y, int clientWidth, int clientHeight);
// Returns true when the move added a carry path point.
bool fieldMove(Session& s, FieldInput& f, Ports& ports, int x, int y);
// Returns false when the release was ignored (no press seen on the pane).
bool fieldRelease(Session& s, FieldInput& f, Ports& ports, int clientWidth, int clientHeight);
// Drops trail points 10 seconds old; returns whether any went.
bool ageClickTrail(FieldInput& f, Ports& ports);
// Whether the clock tick should age the trail now: no carry pending or being dragged, and
// either no position pending or a player already given.
bool trailAgeingAllowed(const Session& s, const FieldInput& f);
// The dragged path is drawn while it is dragged and while its carry waits for its actions.
bool carryPathShown(const Session& s, const FieldInput& f);

}  // namespace vexto
