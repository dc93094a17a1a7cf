#pragma once
// The game clock: period and the time elapsed in it, from the system time.
#include <cstdint>
#include <string>

namespace vexto {

class GameClock {
public:
    std::uint32_t period = 1;
    std::uint32_t minutes = 0;
    std::uint32_t seconds = 0;
    bool running = false;
    bool paused = false;
    std::int64_t startTime = 0;
    std::uint32_t baseMinutes = 0;
    std::uint32_t baseSeconds = 0;

    // Recomputes minutes and seconds while running and not paused.
    void update(std::int64_t now);
    void start(std::int64_t now);
    void togglePause(std::int64_t now);
    void reset() { *this = GameClock{}; }
    // Next period from 00:00; running and paused stay as they are.
    void nextPeriod(std::int64_t now);
    void set(std::uint32_t newPeriod, std::uint32_t newMinutes, std::uint32_t newSeconds, std::int64_t now);

    // The state text of the title while the clock pane is hidden (UTF-8), empty for none.
    std::string stateText() const;

    bool operator==(const GameClock&) const = default;
};

}  // namespace vexto
