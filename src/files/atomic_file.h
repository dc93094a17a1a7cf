#pragma once
// Whole-file reads and safe writes: a write goes to a temporary file in the same folder,
// is flushed to disk and renamed over the target, so a failed or interrupted save never
// destroys the previous file.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vexto {

// The bytes of a whole file. The buffer is not cleared before the read fills it: a large
// session is touched once, by the read itself.
class FileBytes {
public:
    std::string_view view() const { return {data_.get(), size_}; }
    std::size_t size() const { return size_; }

private:
    friend bool readWholeFile(const std::string&, FileBytes&, std::string&);
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

// A file descriptor open for reading, or -1 with the reason in `error` (a folder is refused).
int openForReading(const std::string& path, std::string& error);
// On failure `error` holds a Portuguese reason (UTF-8) and false is returned.
bool readWholeFile(const std::string& path, FileBytes& bytes, std::string& error);
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// The same safe write for a file produced piece by piece. Nothing reaches `path` until
// commit succeeds; a writer dropped without a commit leaves no trace.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool write(std::string_view bytes);    // false once anything failed
    bool commit(std::string& error);       // flush to disk and rename over the target

private:
    std::string path_;
    std::string temp_;
    int fd_ = -1;
    int failed_ = 0;  // errno of the first failure
    bool created_ = false;
    bool committed_ = false;
};

}  // namespace vexto
