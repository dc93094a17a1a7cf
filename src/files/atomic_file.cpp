#include "files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "files/system_errors.h"
#include "files/temporary_names.h"

namespace vexto {

namespace {

constexpr int kMaxLinks = 40;  // as the system allows in a path
constexpr int kNameAttempts = 100;

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows the symbolic links at the end of `path` to the file they name, which need not exist
// yet (a dangling link names the file to create). Returns 0 or an errno.
int followLinks(std::string& path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        // Anything but a link (or nothing at all) ends the walk; the write reports errors.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) >= target.size()) return ENAMETOOLONG;
        target.resize(static_cast<std::size_t>(n));
        if (target.empty()) return ENOENT;
        path = target[0] == '/' ? target : folderOf(path) + "/" + target;
    }
    return ELOOP;
}

// Whether `name` in `dir` is still the file open as `fd` (a cleaner may have removed it).
bool stillNamed(int dir, const char* name, int fd) {
    struct stat byName {}, byFd {};
    return ::fstatat(dir, name, &byName, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &byFd) == 0 &&
           byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino;
}

void lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Temporaries of the same target whose writer is gone (killed, or the machine stopped):
// their lock is free. A live writer holds its lock until its temporary is renamed.
void removeStaleTemporaries(int dir, const std::string& stem, const std::string& own) {
    const int listingFd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listingFd < 0) return;
    DIR* listing = ::fdopendir(listingFd);
    if (!listing) {
        ::close(listingFd);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (!isTemporaryOf(name, stem) || own == name) continue;
        const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            stillNamed(dir, name, fd))
            ::unlinkat(dir, name, 0);
        ::close(fd);
    }
    ::closedir(listing);
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file marked read-only is not replaced, even by a user the system would let write it.
bool isReadOnly(int dir, const std::string& name, const struct stat& st) {
    if ((st.st_mode & 0222) == 0) return true;
    return ::faccessat(dir, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path, Temporary kind) { open(path, kind); }

void AtomicFileWriter::open(const std::string& path, Temporary kind) {
    std::string target = path;
    if (const int err = followLinks(target)) return fail(err);
    folder_ = folderOf(target);
    name_ = nameOf(target);
    if (name_.empty() || name_ == "." || name_ == "..") return fail(EISDIR);
    dir_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir_ < 0) return fail(errno);

    // A replaced file keeps its permissions and owner; a new one gets the usual permissions.
    mode_t mode = newFileMode();
    struct stat st {};
    const bool replacing = ::fstatat(dir_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT) return fail(errno);
    if (replacing) {
        problem_ = fileTypeProblem(st.st_mode);
        if (problem_.empty() && isReadOnly(dir_, name_, st)) problem_ = "o arquivo é somente leitura";
        if (!problem_.empty()) return;
        mode = st.st_mode & 07777;
    }

    const long longest = ::fpathconf(dir_, _PC_NAME_MAX);
    stem_ = temporaryStem(name_, longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX);
    if (kind == Temporary::Unnamed) {
        fd_ = ::openat(dir_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            lock(fd_);
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return fail(errno);
        }
    }
    if (fd_ < 0 && !createNamed(mode)) return;
    if (replacing && ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
        // Only the owner's own files keep their owner; the permissions are kept regardless.
    }
    ::fchmod(fd_, mode);
    removeStaleTemporaries(dir_, stem_, temp_);
}

bool AtomicFileWriter::createNamed(unsigned mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = temporaryName(stem_);
        const int fd = ::openat(dir_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            fail(errno);
            return false;
        }
        // Locked from its first moment; a cleaner that came in between is noticed.
        lock(fd);
        if (stillNamed(dir_, name.c_str(), fd)) {
            fd_ = fd;
            temp_ = std::move(name);
            return true;
        }
        ::close(fd);
    }
    fail(EEXIST);
    return false;
}

// The unnamed temporary gets its name only now, just before it replaces the target.
bool AtomicFileWriter::linkUnnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = temporaryName(stem_);
        int linked = ::linkat(AT_FDCWD, self.c_str(), dir_, name.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT) linked = ::linkat(fd_, "", dir_, name.c_str(), AT_EMPTY_PATH);
        if (linked == 0) {
            temp_ = std::move(name);
            return true;
        }
        if (errno != EEXIST) {
            fail(errno);
            return false;
        }
    }
    fail(EEXIST);
    return false;
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temp_.empty()) ::unlinkat(dir_, temp_.c_str(), 0);
    if (dir_ >= 0) ::close(dir_);
}

bool AtomicFileWriter::write(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (!failed() && left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fail(errno);
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return !failed();
}

bool AtomicFileWriter::commit(std::string& error) {
    if (!failed() && ::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
    if (!failed() && temp_.empty()) linkUnnamed();
    if (!failed() && ::renameat(dir_, temp_.c_str(), dir_, name_.c_str()) != 0) fail(errno);
    // Closed only now: the lock keeps cleaners away until the temporary is the target.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (failed()) {
        if (!temp_.empty()) ::unlinkat(dir_, temp_.c_str(), 0);
        temp_.clear();
        error = problem_.empty() ? systemErrorText(failed_) : problem_;
        return false;
    }
    committed_ = true;
    // Make the rename itself durable.
    const int dir = ::openat(dir_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    AtomicFileWriter file(path);
    file.write(bytes);
    return file.commit(error);
}

}  // namespace vexto
