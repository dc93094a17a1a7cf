#pragma once
// Journals on disk as a program leaves them when it dies.
#include <cstdint>
#include <string>

namespace vexto::test {

// A program recorded `events` events (players 10, 11, ...; the last at `changeTime`) with
// its journal in `folder`, then died. The session is named `fileName`; when that file exists
// the session starts from it, so the journal keeps a base copy. Returns the journal's path.
std::string diedWithJournal(const std::string& folder, int events, const std::string& fileName,
                            std::int64_t changeTime);

}  // namespace vexto::test
