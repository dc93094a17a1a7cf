#pragma once
// Reading the sessions of a season: one worker per core, each reading one file at a time,
// counting it and dropping its events, so memory stays that of a few sessions however many
// files there are. A file that cannot be read is noted and the others still count.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/sport.h"
#include "numbers/season_totals.h"

namespace vexto {

struct SeasonFile {
    std::string path;           // as given, UTF-8
    std::int64_t modified = 0;  // seconds since the epoch; orders the sessions by age
    bool ok = false;
    std::string error;          // UTF-8, naming the file, when not ok
    SportKind sport = SportKind::Soccer;
    std::size_t events = 0;
};

struct Season {
    std::vector<SeasonFile> files;  // in the order given
    SeasonTotals totals;
    bool allRead() const;
};

// Reads and adds up the sessions. The newest session is the one modified last; of two
// modified in the same second, the one given later. `workers` 0 means one per core.
Season readSeason(const std::vector<std::string>& paths, bool perMatch, unsigned workers = 0);

// The session files of a folder (names ending in .vxs, any case), sorted by name; false with
// the reason when the folder cannot be listed.
bool listSessionFiles(const std::string& folder, std::vector<std::string>& paths, std::string& error);

}  // namespace vexto
