/*
 * Finds the journals set aside in a folder by their stamped names, describes each through a full
 * recovery, and deletes old ones. setAsideIn is the shared scan behind both the listing and the
 * pruning: it returns regular files with a matching name, newest modification first.
 */
#include "journal/set_aside.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <tuple>

#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "model/session.h"

namespace vexto {

namespace {

// True only when all `count` characters from `from` are digits. A range running past the end is
// false, and a count of zero is true.
bool digits(const std::string& s, std::size_t from, std::size_t count) {
    if (from + count > s.size()) return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from),
                       s.begin() + static_cast<std::ptrdiff_t>(from + count),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

struct Found {
    std::int64_t modified = 0;
    std::string path;
};

// The set-aside journals of a folder, newest file first.
std::vector<Found> setAsideIn(const std::string& folder) {
    std::vector<Found> found;
    DIR* d = opendir(folder.c_str());
    if (!d) return found;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (!isSetAsideJournalName(name)) continue;
        std::string path = folder + "/" + name;
        struct stat st {};
        // Never through a link: only the folder's own files are listed or deleted.
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        found.push_back({static_cast<std::int64_t>(st.st_mtime), std::move(path)});
    }
    closedir(d);
    // Directory order is unspecified. Sorting on modification time, then on path, both descending,
    // gives one fixed order, so pruning always keeps the same ten.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return std::tie(a.modified, a.path) > std::tie(b.modified, b.path);
    });
    return found;
}

}  // namespace

bool isSetAsideJournalName(const std::string& name) {
    const std::string mark = ".vxj.";
    const std::size_t at = name.rfind(mark);
    if (at == std::string::npos || at == 0) return false;
    const std::size_t stamp = at + mark.size();
    // YYYYmmdd-HHMMSS
    if (!digits(name, stamp, 8) || name.size() < stamp + 15 || name[stamp + 8] != '-' || !digits(name, stamp + 9, 6))
        return false;
    // For "s.vxj.12345678-123456-2": the mark is at 1, the stamp at 6 and rest at 21, and "-2"
    // passes. A base copy ending "-123456.base" fails because '.' is not '-'.
    const std::size_t rest = stamp + 15;
    if (rest == name.size()) return true;
    // -n, when two were set aside in one second
    return name[rest] == '-' && rest + 1 < name.size() && digits(name, rest + 1, name.size() - rest - 1);
}

std::vector<SetAsideJournal> listSetAsideJournals(const std::string& folder) {
    std::vector<SetAsideJournal> list;
    for (const Found& f : setAsideIn(folder)) {
        Session s;
        RecoveryReport report;
        std::string why;
        if (!recoverJournal(f.path, s, report, why)) continue;  // nothing in it to recover
        const std::string& file = report.sessionFileName;
        const std::size_t slash = file.find_last_of('/');
        list.push_back({f.path, file.empty() ? "sessão sem nome" : file.substr(slash == std::string::npos ? 0 : slash + 1),
                        report.events, report.lastChangeTime});
    }
    // Stable, so journals with equal last change times keep the scan's newest-file-first order. An
    // unknown time of 0 sorts last.
    std::stable_sort(list.begin(), list.end(),
                     [](const SetAsideJournal& a, const SetAsideJournal& b) { return a.lastChange > b.lastChange; });
    return list;
}

std::size_t pruneSetAsideJournals(const std::string& folder, std::int64_t now) {
    const std::vector<Found> found = setAsideIn(folder);
    std::size_t removed = 0;
    // Entries 0 to 9 of the newest-first scan are kept whatever their age. Of the rest, one
    // exactly 2,592,000 seconds old is kept too.
    for (std::size_t i = kSetAsideKeepNewest; i < found.size(); ++i) {
        if (now - found[i].modified <= kSetAsideKeepSeconds) continue;
        // A journal that cannot be deleted keeps its base copy and is not counted.
        if (unlink(found[i].path.c_str()) != 0) continue;
        unlink(baseCopyPath(found[i].path).c_str());  // when there is one
        ++removed;
    }
    return removed;
}

}  // namespace vexto
