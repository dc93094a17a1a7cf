#pragma once
// Import of the event sequence files (*.esf) of earlier versions: an event count and the
// packed 20-byte event records, nothing else.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/event_list.h"

namespace vexto {

struct Session;
struct Ports;

// The largest file the format can have: the count and as many records as it can announce.
constexpr std::uint64_t kMaxEventSequenceSize = 4 + 20 * std::uint64_t{0xFFFFFFFF};

// The size a file of `announced` events has: the count and the records.
constexpr std::uint64_t eventSequenceSize(std::uint32_t announced) { return 4 + 20 * std::uint64_t{announced}; }

struct EventSequence {
    std::uint32_t announced = 0;      // the count the file gives
    std::vector<EventRecord> events;  // the complete records present, at most `announced`
    bool complete() const { return events.size() == announced; }
};

// A file too short to hold its count, or longer than its count says, is refused (false,
// reason in `error`). A file that ends early gives the complete records it has.
bool parseEventSequence(std::string_view bytes, EventSequence& out, std::string& error);

// Replaces the session's events by the imported ones, ties the session to `path`, empties
// the comments, makes soccer the sport and tells the operator so.
void applyEventSequence(Session& s, Ports& ports, const std::string& path, std::vector<EventRecord>&& events);

// "&Importar eventos de outras versões...": the open dialog, then importEventSequenceFile.
bool importEventSequence(Session& s, Ports& ports);
// A file that cannot be read is reported and changes nothing; a short one is imported as
// far as it goes, with a warning. Only the bytes the count announces are read: a longer
// file is refused from its size.
bool importEventSequenceFile(Session& s, Ports& ports, const std::string& path);

}  // namespace vexto
