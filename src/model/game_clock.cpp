/*
 * Turns the system time into the game time of the current period. start records when counting
 * began, update adds the seconds since then to the base time kept from the last pause or set, and
 * togglePause freezes the shown time into that base so that resuming counts on from it.
 */
#include "model/game_clock.h"

namespace vexto {

void GameClock::update(std::int64_t now) {
    if (!running || paused) return;
    // For example, with a base of 12:30, startTime 1000 and now 1045, e = 45 + 750 = 795, which
    // gives 13:15.
    std::int64_t e = now - startTime + static_cast<std::int64_t>(baseMinutes) * 60 + baseSeconds;
    // A system clock set back would give a negative count; the game time never runs backwards
    // past the start of the period.
    if (e < 0) e = 0;
    minutes = static_cast<std::uint32_t>(e / 60);
    seconds = static_cast<std::uint32_t>(e % 60);
}

void GameClock::start(std::int64_t now) {
    if (running) return;
    startTime = now;
    running = true;
}

void GameClock::togglePause(std::int64_t now) {
    if (paused) {
        paused = false;
        // Resuming restarts the count from now, because the base already holds the time frozen at
        // the pause.
        startTime = now;
    } else {
        // Stores the current minutes and seconds as the base, so the caller must update first for
        // the pause to hold the time of the press.
        baseMinutes = minutes;
        baseSeconds = seconds;
        paused = true;
    }
}

void GameClock::nextPeriod(std::int64_t now) {
    ++period;
    minutes = seconds = baseMinutes = baseSeconds = 0;
    startTime = now;
}

void GameClock::set(std::uint32_t newPeriod, std::uint32_t newMinutes, std::uint32_t newSeconds, std::int64_t now) {
    period = newPeriod;
    minutes = baseMinutes = newMinutes;
    seconds = baseSeconds = newSeconds;
    startTime = now;
}

std::string GameClock::stateText() const {
    if (running) return paused ? "relógio pausado) ]" : "relógio ativado) ]";
    return paused ? "" : "relógio parado) ]";
}

}  // namespace vexto
