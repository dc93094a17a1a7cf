/*
 * Reads a set of session files in parallel and adds their counts into season totals; it also lists
 * the session files in a folder. Each file is loaded as a session, counted, and added under a
 * mutex together with its age rank, where rank 0 is the newest by modification time. A failed file
 * keeps its error and adds nothing.
 */
#include "numbers/season_reading.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <numeric>
#include <thread>

#include "files/session_file.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

bool Season::allRead() const {
    return std::all_of(files.begin(), files.end(), [](const SeasonFile& f) { return f.ok; });
}

namespace {

std::int64_t modifiedTime(const std::string& path) {
    struct stat st {};
    // A file that cannot be stat'ed gets time 0, so it sorts as the oldest.
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_mtime) : 0;
}

// Reads one file the way a load does and keeps only its counts.
bool countFile(SeasonFile& file, SessionCounts& counts) {
    SessionData data;
    if (!readSessionFile(file.path, data, file.error)) return false;
    QuietPorts quiet;
    Session s;
    s.sessionFileName = file.path;
    applySessionData(s, quiet.ports, std::move(data));
    file.sport = s.sport;
    file.events = s.events.size();
    counts = countSession(s);
    return true;
}

}  // namespace

Season readSeason(const std::vector<std::string>& paths, bool perMatch, unsigned workers) {
    const std::size_t n = paths.size();
    Season season{std::vector<SeasonFile>(n), SeasonTotals(n, perMatch)};
    for (std::size_t i = 0; i < n; ++i) {
        season.files[i].path = paths[i];
        season.files[i].modified = modifiedTime(paths[i]);
    }
    // Rank 0 is the newest session.
    std::vector<std::size_t> byAge(n);
    std::iota(byAge.begin(), byAge.end(), std::size_t{0});
    std::sort(byAge.begin(), byAge.end(), [&](std::size_t a, std::size_t b) {
        const auto ma = season.files[a].modified, mb = season.files[b].modified;
        // Equal times fall back to the larger index as the newer, so ranks stay distinct and
        // repeatable: files 0 and 1 with the same time give file 1 rank 0 and file 0 rank 1.
        return ma != mb ? ma > mb : a > b;
    });
    std::vector<std::size_t> rank(n);
    for (std::size_t r = 0; r < n; ++r) rank[byAge[r]] = r;

    std::atomic<std::size_t> next{0};
    std::mutex adding;
    auto work = [&] {
        // Each worker claims the next index with fetch_add, so every file is counted once whatever
        // the thread count.
        for (std::size_t i; (i = next.fetch_add(1)) < n;) {
            SeasonFile& file = season.files[i];  // each file is touched by one worker only
            SessionCounts counts;
            file.ok = countFile(file, counts);
            if (!file.ok) continue;
            // Only adding into the shared totals is serialised; reading and counting run in
            // parallel.
            const std::lock_guard<std::mutex> lock(adding);
            season.totals.add(i, rank[i], counts);
        }
    };
    if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());
    // There are never more threads than files, and the calling thread is one of them, so with one
    // file or one worker no thread is started.
    const std::size_t threads = std::min<std::size_t>(workers, n);
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return season;
}

bool listSessionFiles(const std::string& folder, std::vector<std::string>& paths, std::string& error) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        error = folder + ": não foi possível ler a pasta";
        return false;
    }
    paths.clear();
    // Only the error_code overloads: an entry that cannot even be looked at (a loop of
    // symbolic links, a name removed meanwhile) is listed and the reader names it as
    // unreadable, while the others still count.
    for (const std::filesystem::directory_iterator end{}; it != end; it.increment(ec)) {
        const std::filesystem::directory_entry& entry = *it;
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        std::error_code typeError;
        // The extension is compared in lowercase, so .VXS counts too; a failed type check reads as
        // not a directory, so that entry is listed.
        if (ext == ".vxs" && !entry.is_directory(typeError)) paths.push_back(entry.path().string());
    }
    if (ec) {
        error = folder + ": não foi possível ler a pasta";
        return false;
    }
    // Sorting makes the listing independent of directory order.
    std::sort(paths.begin(), paths.end());
    return true;
}

}  // namespace vexto
