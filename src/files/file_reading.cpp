#include "files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "files/system_errors.h"

namespace vexto {

int openForReading(const std::string& path, std::uint64_t& size, std::string& error) {
    // Not blocking: opening a FIFO must not wait for a writer before its type is known.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // A socket, or a device without its driver, cannot even be opened: say what it is.
        struct stat st {};
        std::string problem;
        if ((err == ENXIO || err == ENODEV) && ::stat(path.c_str(), &st) == 0) problem = fileTypeProblem(st.st_mode);
        error = problem.empty() ? systemErrorText(err) : std::move(problem);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = systemErrorText(errno);
        ::close(fd);
        return -1;
    }
    if (std::string problem = fileTypeProblem(st.st_mode); !problem.empty()) {
        error = std::move(problem);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    return fd;
}

std::string reasonTooLarge(std::uint64_t maxBytes) {
    return "o arquivo tem mais de " + std::to_string(maxBytes) + " bytes, mais do que um arquivo deste tipo pode ter";
}

ReadStatus readWholeFile(const std::string& path, std::uint64_t maxBytes, FileBytes& bytes, std::string& error) {
    std::uint64_t size = 0;
    const int fd = openForReading(path, size, error);
    if (fd < 0) return ReadStatus::Unreadable;
    auto fail = [&](ReadStatus status, std::string why) {
        ::close(fd);
        error = std::move(why);
        return status;
    };
    if (size > maxBytes) return fail(ReadStatus::TooLarge, reasonTooLarge(maxBytes));
    // One byte more than the size, so that the end of the file is seen without growing; a
    // file that grows meanwhile grows the buffer, up to one byte past the largest size.
    const std::uint64_t limit = maxBytes + 1;
    std::uint64_t capacity = std::min<std::uint64_t>(size + 1, limit);
    std::unique_ptr<char[]> data;
    std::size_t used = 0;
    try {
        data = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(capacity));
        for (;;) {
            if (used == capacity) {
                if (capacity == limit) return fail(ReadStatus::TooLarge, reasonTooLarge(maxBytes));
                const std::uint64_t bigger = std::min(capacity * 2, limit);
                auto grown = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(bigger));
                std::memcpy(grown.get(), data.get(), used);
                data = std::move(grown);
                capacity = bigger;
            }
            const ssize_t n = ::read(fd, data.get() + used, static_cast<std::size_t>(capacity - used));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return fail(ReadStatus::Unreadable, systemErrorText(errno));
            if (n == 0) break;
            used += static_cast<std::size_t>(n);
        }
    } catch (const std::bad_alloc&) {
        return fail(ReadStatus::Unreadable, systemErrorText(ENOMEM));
    }
    ::close(fd);
    bytes.data_ = std::move(data);
    bytes.size_ = used;
    return ReadStatus::Ok;
}

}  // namespace vexto
