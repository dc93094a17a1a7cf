#pragma once
// Small sessions for the counting and report tests. Names are given in UTF-8 and stored as
// the model keeps them (CP1252).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/cp1252.h"
#include "model/session.h"

namespace vexto::test {

inline Session sampleSession(std::initializer_list<std::pair<const char*, std::uint32_t>> actions,
                             std::initializer_list<std::pair<const char*, std::int32_t>> players) {
    Session s;
    s.actions.clear();
    for (const auto& [name, code] : actions) s.actions.push_back({cp(name), code});
    for (const auto& [name, number] : players) {
        s.roster[static_cast<std::size_t>(s.roster.count)] = Player{cp(name), number, {}};
        ++s.roster.count;
    }
    return s;
}

inline void addEvents(Session& s, std::uint32_t code, std::uint32_t player, std::uint8_t outcome,
                      int times) {
    for (int i = 0; i < times; ++i) {
        EventRecord e;
        e.actionCode = code;
        e.player = player;
        e.outcome = outcome;
        s.events.append(e);
    }
}

}  // namespace vexto::test
