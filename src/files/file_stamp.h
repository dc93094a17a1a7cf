#pragma once
// What a file was when this program last read or wrote it, to notice that something else has
// written it since: a save must not silently replace another program's work.
#include <cstdint>
#include <string>

namespace vexto {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // modification time, nanoseconds since the epoch
    std::uint32_t crc = 0;        // CRC-32C of the bytes
};

// The stamp of a regular file as it is now; false when it cannot be read.
bool readFileStamp(const std::string& path, FileStamp& out);

// The file system's part of a stamp (all but the CRC) from an open descriptor.
bool statFileStamp(int fd, FileStamp& out);

// Whether the file at `path` holds other bytes than those of `then`. A safe write by any
// program makes a new file, so the same file, size and time mean the same bytes without
// reading them; otherwise the bytes decide, and a file rewritten with the bytes it had is no
// change. A file that is gone is no change either: nothing of anyone's would be lost.
bool fileChangedSince(const std::string& path, const FileStamp& then);

}  // namespace vexto
