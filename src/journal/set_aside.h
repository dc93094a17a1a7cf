#pragma once
// Journals set aside (declined at start-up, unusable, or already recovered): listed for a
// later recovery, and pruned so that they do not pile up forever.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vexto {

struct SetAsideJournal {
    std::string path;
    std::string session;  // the session file's name (UTF-8), or "sessão sem nome"
    std::size_t events = 0;
    std::int64_t lastChange = 0;  // seconds since the epoch; 0 when unknown
};

// Whether a file name is that of a set-aside journal: "<journal>.vxj.<YYYYmmdd-HHMMSS>[-n]".
bool isSetAsideJournalName(const std::string& name);

// The set-aside journals of `folder` that still hold a session, newest change first.
std::vector<SetAsideJournal> listSetAsideJournals(const std::string& folder);

// How long a set-aside journal is kept, and how many of the newest are kept however old.
constexpr std::int64_t kSetAsideKeepSeconds = 30 * 24 * 60 * 60;
constexpr std::size_t kSetAsideKeepNewest = 10;

// Deletes the set-aside journals (with their base copies) last modified more than 30 days
// before `now`, always keeping the ten newest. Live journals are never touched. Returns how
// many journals went.
std::size_t pruneSetAsideJournals(const std::string& folder, std::int64_t now);

}  // namespace vexto
