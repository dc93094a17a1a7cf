#include "fuzz_entries.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "files/event_sequence_import.h"
#include "files/session_file.h"
#include "files/team_file.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

class FixedTime : public TimeSource {
public:
    std::int64_t now() override { return 0; }
};

struct Harness {
    QuietPrompter prompter;
    SessionObserver observer;
    FixedTime time;
    Ports ports{prompter, observer, time};
};

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

std::string_view view(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

// A written session must load again and write the same bytes a second time.
void checkSessionRoundTrip(const std::string& written) {
    SessionData again;
    std::string error;
    if (!parseSessionFile(written, again, error)) broken("a written session file is refused");
    Harness h;
    Session s;
    applySessionData(s, h.ports, std::move(again));
    if (serializeSession(s) != written) broken("save, load, save changes the file");
}

}  // namespace

int fuzzSessionFile(const std::uint8_t* data, std::size_t size) {
    SessionData parsed;
    std::string error;
    int titles = 0;
    if (!parseSessionFile(view(data, size), parsed, error, [&](const std::string&) { ++titles; })) {
        if (error.empty()) broken("a session file is refused without a reason");
        return 0;
    }
    if (titles < 3) broken("load progress titles missing");
    Harness h;
    Session s;
    applySessionData(s, h.ports, std::move(parsed));
    checkSessionRoundTrip(serializeSession(s));
    return 1;
}

int fuzzTeamFile(const std::uint8_t* data, std::size_t size) {
    std::vector<Player> players;
    std::vector<PlayerButton> buttons;
    std::string error;
    if (!parseTeamFile(view(data, size), players, buttons, error)) {
        if (error.empty()) broken("a team file is refused without a reason");
        return 0;
    }
    Harness h;
    Session s;
    applyTeam(s, h.ports, std::move(players), std::move(buttons));
    const std::string written = serializeTeam(s);
    if (!parseTeamFile(written, players, buttons, error)) broken("a written team file is refused");
    Session t;
    applyTeam(t, h.ports, std::move(players), std::move(buttons));
    if (serializeTeam(t) != written) broken("team save, load, save changes the file");
    checkSessionRoundTrip(serializeSession(t));
    return 1;
}

int fuzzEventSequence(const std::uint8_t* data, std::size_t size) {
    EventSequence seq;
    std::string error;
    if (!parseEventSequence(view(data, size), seq, error)) {
        if (error.empty()) broken("an event sequence file is refused without a reason");
        return 0;
    }
    if (seq.events.size() > seq.announced || seq.events.size() * 20 + 4 > size)
        broken("more events than the file holds");
    Harness h;
    Session s;
    s.sport = SportKind::Basketball;
    const std::size_t count = seq.events.size();
    applyEventSequence(s, h.ports, "fuzz.esf", std::move(seq.events));
    if (s.events.size() != count || s.sport != SportKind::Soccer || !s.comments.empty())
        broken("import did not install the events");
    checkSessionRoundTrip(serializeSession(s));
    return 1;
}

}  // namespace vexto
