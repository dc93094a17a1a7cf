#pragma once
// Safe writes: the bytes go to a temporary file in the target's folder, are flushed to disk
// and the temporary is renamed over the target, so a failed or interrupted save never
// destroys the previous file.
//
// What is replaced: a symbolic link is followed and the file it names is replaced (the link
// stays a link). A target that is not a regular file (a folder, a device, a FIFO) or that is
// read-only is refused. A replaced file keeps its permissions and, where allowed, its owner.
//
// No temporary outlives its program: where the file system allows, the temporary has no name
// until the moment it replaces the target; otherwise it is named from the target and held
// locked while it is written, and temporaries of the same target whose writer is gone are
// removed by the next save.
#include <string>
#include <string_view>

namespace vexto {

// For a program's start: past a file-size limit (ulimit -f) a write then fails with EFBIG
// and is reported like any failed save, instead of the signal's default ending the program
// without a word and leaving its temporary file behind.
void ignoreFileSizeSignal();

// On failure `error` holds a Portuguese reason (UTF-8) and false is returned.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// The same safe write for a file produced piece by piece. Nothing reaches `path` until
// commit succeeds; a writer dropped without a commit leaves no trace.
class AtomicFileWriter {
public:
    // Named forces a named temporary even where an unnamed one is possible (for tests).
    enum class Temporary { Unnamed, Named };

    explicit AtomicFileWriter(const std::string& path, Temporary kind = Temporary::Unnamed);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool write(std::string_view bytes);    // false once anything failed
    bool commit(std::string& error);       // flush to disk and rename over the target

private:
    void open(const std::string& path, Temporary kind);
    bool createNamed(unsigned mode);
    bool linkUnnamed();
    void fail(int err) {
        if (failed_ == 0 && problem_.empty()) failed_ = err;
    }
    bool failed() const { return failed_ != 0 || !problem_.empty(); }

    std::string folder_;  // of the target, its links followed
    std::string name_;    // the target's name in that folder
    std::string stem_;    // what its temporaries are named from
    std::string temp_;    // the temporary's name, once it has one
    int dir_ = -1;
    int fd_ = -1;
    int failed_ = 0;       // errno of the first failure
    std::string problem_;  // or a reason that is no errno
    bool committed_ = false;
};

}  // namespace vexto
