#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace vexto {

namespace {

std::string reason(int err) {
    switch (err) {
    case ENOENT: return "o arquivo ou a pasta não existe";
    case EACCES:
    case EPERM: return "permissão negada";
    case ENOSPC: return "não há espaço no disco";
    case EISDIR: return "o nome é de uma pasta";
    case EROFS: return "o disco é somente leitura";
    case ENAMETOOLONG: return "o nome do arquivo é longo demais";
    default: return std::strerror(err);
    }
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int openForReading(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = reason(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = reason(EISDIR);
        return -1;
    }
    return fd;
}

bool readWholeFile(const std::string& path, FileBytes& bytes, std::string& error) {
    int fd = openForReading(path, error);
    if (fd < 0) return false;
    struct stat st {};
    ::fstat(fd, &st);
    // One byte more than the size, so that the end of the file is seen without growing;
    // a file that grows meanwhile (or reports no size) grows the buffer.
    std::size_t capacity = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : std::size_t{1} << 16;
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t used = 0;
    for (;;) {
        if (used == capacity) {
            auto bigger = std::make_unique_for_overwrite<char[]>(capacity * 2);
            std::memcpy(bigger.get(), data.get(), used);
            data = std::move(bigger);
            capacity *= 2;
        }
        ssize_t n = ::read(fd, data.get() + used, capacity - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = reason(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.data_ = std::move(data);
    bytes.size_ = used;
    return true;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path) : path_(path), temp_(path + ".tmp-XXXXXX") {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        failed_ = EISDIR;
        return;
    }
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0) {
        failed_ = errno;
        return;
    }
    created_ = true;
    // A new file gets the usual permissions; a replaced one keeps its own.
    mode_t mode = 0666;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd_, mode);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (created_ && !committed_) ::unlink(temp_.c_str());
}

bool AtomicFileWriter::write(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (failed_ == 0 && left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed_ = errno;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return failed_ == 0;
}

bool AtomicFileWriter::commit(std::string& error) {
    if (failed_ == 0 && ::fsync(fd_) != 0 && errno != EINVAL) failed_ = errno;
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && failed_ == 0) failed_ = errno;
        fd_ = -1;
    }
    if (failed_ == 0 && ::rename(temp_.c_str(), path_.c_str()) != 0) failed_ = errno;
    if (failed_ != 0) {
        error = reason(failed_);
        return false;
    }
    committed_ = true;
    // Make the rename itself durable.
    int dir = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    AtomicFileWriter file(path);
    file.write(bytes);
    return file.commit(error);
}

}  // namespace vexto
