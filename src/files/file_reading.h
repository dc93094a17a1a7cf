#pragma once
// Opening and reading document files. Only regular files are read: a folder, a device, a FIFO
// or a socket is refused at once (a FIFO without a writer would block forever, a device such
// as /dev/zero never ends), and no read goes past the largest file its format can have.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vexto {

// A descriptor open for reading a regular file, or -1 with the reason in `error`
// (Portuguese, UTF-8). `size` receives the file's size.
int openForReading(const std::string& path, std::uint64_t& size, std::string& error);

enum class ReadStatus {
    Ok,
    Unreadable,  // missing, not a regular file, a read error, no memory: "cannot open"
    TooLarge,    // more bytes than the format allows: a bad file
};

// The bytes of a whole file. The buffer is not cleared before the read fills it: a large
// file is touched once, by the read itself.
class FileBytes {
public:
    std::string_view view() const { return {data_.get(), size_}; }
    std::size_t size() const { return size_; }

private:
    friend ReadStatus readWholeFile(const std::string&, std::uint64_t, FileBytes&, std::string&);
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

// Reads a whole regular file of at most `maxBytes` bytes. On failure `error` holds the
// Portuguese reason (UTF-8).
ReadStatus readWholeFile(const std::string& path, std::uint64_t maxBytes, FileBytes& bytes, std::string& error);

// The reason given for a file past its format's largest size.
std::string reasonTooLarge(std::uint64_t maxBytes);

}  // namespace vexto
