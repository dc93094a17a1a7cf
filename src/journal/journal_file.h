#pragma once
// The journal of one running program: an append-only file in the user's data folder that
// holds the session as it stood at the last checkpoint and every change since, each flushed
// to disk before the windows show it. The file is held with an exclusive lock while the
// program runs, so a journal whose lock is free belongs to a program that died.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/change_log.h"

namespace vexto {

class Journal final : public JournalSink {
public:
    ~Journal() override;
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // A new journal in `folder` (made when missing). Nothing on failure, with the reason.
    static std::unique_ptr<Journal> create(const std::string& folder, std::string& error);

    // Takes over the journal a dead program left, to go on after its recovered session:
    // locked, cut back to its last usable frame (`goodSize`). Nothing when another program
    // holds it or it is shorter than that.
    static std::unique_ptr<Journal> resume(const std::string& path, std::uint64_t goodSize, std::string& error);

    bool append(const Change& c, std::string& error) override;
    bool checkpoint(const Session& s, bool fromFile, std::string& error) override;
    // Nothing is left to recover: the file goes.
    void remove();
    const std::string& path() const { return path_; }

private:
    Journal(std::string folder, std::string path, int fd);

    std::string folder_;
    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;  // bytes known good; a failed append is cut back to it
    std::string buffer_;
};

// The size and CRC-32C of a regular file's bytes; false when it cannot be read.
bool fileStamp(const std::string& path, std::uint64_t& size, std::uint32_t& crc);
// Where a journal keeps a copy of the session file it started from.
inline std::string baseCopyPath(const std::string& journalPath) { return journalPath + ".base"; }

// Journals in `folder` whose program is gone (their lock is free), oldest first. Unfinished
// checkpoint files of dead programs are removed on the way.
std::vector<std::string> findOrphanJournals(const std::string& folder);
// Renames a journal out of the way with the date and time it was set aside; never deletes
// it. Returns the new path, or nothing when it could not be renamed.
std::string setJournalAside(const std::string& path, std::int64_t now, std::string& error);

}  // namespace vexto
