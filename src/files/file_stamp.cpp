/*
 * Records what a regular file is (device, inode, size, modification time, CRC-32C) and decides
 * later whether it holds other bytes. readFileStamp fills every field with fstat and a full read,
 * while statFileStamp and fromStat supply only the file system's part. fileChangedSince compares
 * the cheap stat fields first and rereads the bytes only when the sizes agree but identity or time
 * differ.
 */
#include "files/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "journal/crc32.h"

namespace vexto {

namespace {

void fromStat(const struct stat& st, FileStamp& out) {
    out.device = static_cast<std::uint64_t>(st.st_dev);
    out.inode = static_cast<std::uint64_t>(st.st_ino);
    out.size = static_cast<std::uint64_t>(st.st_size);
    // Two seconds and 5 ns give 2,000,000,005.
    out.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

}  // namespace

bool statFileStamp(int fd, FileStamp& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    fromStat(st, out);
    return true;
}

bool readFileStamp(const std::string& path, FileStamp& out) {
    // Not blocking, so opening a FIFO does not wait for a writer before statFileStamp refuses
    // anything that is not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    FileStamp stamp;
    bool ok = statFileStamp(fd, stamp);
    constexpr std::size_t kPiece = std::size_t{1} << 17;
    const auto buffer = ok ? std::make_unique_for_overwrite<char[]>(kPiece) : nullptr;
    std::uint64_t total = 0;
    while (ok) {
        const ssize_t n = ::read(fd, buffer.get(), kPiece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        // The CRC starts from the stamp's 0 and is chained over 128 KiB pieces.
        stamp.crc = crc32c(stamp.crc, buffer.get(), static_cast<std::size_t>(n));
        total += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    if (!ok) return false;
    // The size comes from the bytes actually read, so it matches the CRC even if the file changed
    // after fstat.
    stamp.size = total;
    out = stamp;
    return true;
}

bool fileChangedSince(const std::string& path, const FileStamp& then) {
    struct stat st {};
    // A missing file, or a path part that is not a folder, counts as no change; any other stat
    // failure counts as a change.
    if (::stat(path.c_str(), &st) != 0) return errno != ENOENT && errno != ENOTDIR;
    FileStamp now;
    fromStat(st, now);
    // A different size is a change without reading anything.
    if (now.size != then.size) return true;
    if (now.device == then.device && now.inode == then.inode && now.modifiedNs == then.modifiedNs) return false;
    // Unreadable now: it cannot be checked, so it is taken as changed.
    return !readFileStamp(path, now) || now.size != then.size || now.crc != then.crc;
}

}  // namespace vexto
