#pragma once
// The pending selection of live recording and the commit that turns it into events.
#include <cstdint>
#include <optional>
#include <vector>

namespace vexto {

struct Session;
struct Ports;

// One point of a carry path with the clock time it was dragged at: window pixels while the
// field pane drags it, field units once the drag ends and it waits for its actions.
struct CarryPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t period = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    bool operator==(const CarryPoint&) const = default;
};
using CarryPath = std::vector<CarryPoint>;

struct RecordingState {
    bool playerGiven = false;
    bool positionGiven = false;
    bool actionGiven = false;
    std::int32_t pendingPlayer = 0;
    std::uint32_t pendingAction = 0;
    std::uint8_t pendingOutcome = 0;
    std::int32_t pendingX = 0;
    std::int32_t pendingY = 0;
    std::uint8_t pendingPeriod = 0;
    std::uint8_t pendingMinutes = 0;
    std::uint8_t pendingSeconds = 0;
    std::uint32_t secondAction = 0;
    std::uint8_t secondOutcome = 0;
    bool anonymousPlayerMode = false;
    bool insertMode = false;
    bool clockPromptArmed = false;
    std::optional<CarryPath> carry;  // pending while present, in field units

    void clearSelection() { playerGiven = positionGiven = actionGiven = false; }
};

// A player button is pressed / released.
void choosePlayer(Session& s, Ports& ports, std::int32_t number);
void releasePlayer(Session& s, Ports& ports);
// An action button is pressed (outcome 3 on its right half, 4 on its left); may commit.
void chooseAction(Session& s, Ports& ports, std::uint32_t code, std::uint8_t outcome);
// An action button is released; may offer to start the clock.
void releaseAction(Session& s, Ports& ports);
// Event sheet "Inserir novo evento após este": the next commit goes after the selected row.
void startInsertMode(Session& s, Ports& ports);

}  // namespace vexto
