#pragma once
// Recorded events for the benchmarks: n events with varied players, actions, outcomes, times
// and positions, with room for `room` more.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/event_list.h"

namespace vexto::bench {

inline std::vector<EventRecord> recordedEvents(std::size_t n, std::size_t room = 0) {
    std::vector<EventRecord> events;
    events.reserve(n + room);
    for (std::size_t k = 0; k < n; ++k)
        events.push_back({static_cast<std::uint32_t>(k % 23), 1, static_cast<std::uint8_t>(k % 60),
                          static_cast<std::uint8_t>(k % 59), 7000u + static_cast<std::uint32_t>(k % 9),
                          static_cast<std::uint8_t>(k % 3 ? 3 : 4), static_cast<std::uint32_t>(k % 330),
                          static_cast<std::uint32_t>(k % 210)});
    return events;
}

}  // namespace vexto::bench
