#include "files/session_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

#include "files/system_errors.h"

namespace vexto {

namespace {

std::string realPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> p(::realpath(path.c_str(), nullptr), &std::free);
    return p ? std::string(p.get()) : std::string();
}

bool statPath(const std::string& path, std::uint64_t& device, std::uint64_t& inode) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    device = static_cast<std::uint64_t>(st.st_dev);
    inode = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The holder named by a lock file, with the identity of the file read; false when there is
// no lock file any more.
enum class Reading { Gone, Unreadable, Holder };
Reading readHolder(const std::string& lockPath, LockHolder& holder, std::uint64_t& device, std::uint64_t& inode) {
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? Reading::Gone : Reading::Unreadable;
    struct stat st {};
    char text[512];
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        device = static_cast<std::uint64_t>(st.st_dev);
        inode = static_cast<std::uint64_t>(st.st_ino);
        n = ::read(fd, text, sizeof text - 1);
    }
    ::close(fd);
    if (n <= 0) return Reading::Unreadable;
    // "host\npid\n"
    const std::string content(text, static_cast<std::size_t>(n));
    const auto newline = content.find('\n');
    if (newline == std::string::npos || newline == 0) return Reading::Unreadable;
    holder.host = content.substr(0, newline);
    char* end = nullptr;
    const long long pid = std::strtoll(content.c_str() + newline + 1, &end, 10);
    if (end == content.c_str() + newline + 1 || (*end != '\n' && *end != '\0') || pid <= 0 || pid > INT_MAX)
        return Reading::Unreadable;
    holder.pid = pid;
    return Reading::Holder;
}

// A lock no live program stands behind: an unreadable one (ours are written whole before
// they appear, so it is no lock of this program's), one of this very process id (a program
// that died and whose number came round again), or one whose process is gone from this
// computer. Another computer's processes cannot be asked about: its lock stands.
bool isStale(Reading reading, const LockHolder& h, const std::string& host) {
    if (reading != Reading::Holder) return true;
    if (h.host != host) return false;
    if (h.pid == static_cast<std::int64_t>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(h.pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string sessionLockPath(const std::string& sessionPath) {
    std::string full = realPath(sessionPath);
    if (full.empty()) {
        // A file still to be made: the folder's real place, and the name as given.
        const auto slash = sessionPath.find_last_of('/');
        const std::string folder =
            slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : sessionPath.substr(0, slash));
        const std::string name = slash == std::string::npos ? sessionPath : sessionPath.substr(slash + 1);
        const std::string realFolder = realPath(folder);
        full = (realFolder.empty() ? folder : realFolder) + (realFolder == "/" ? "" : "/") + name;
    }
    const auto slash = full.find_last_of('/');
    if (slash == std::string::npos) return "." + full + ".lock";
    return full.substr(0, slash + 1) + "." + full.substr(slash + 1) + ".lock";
}

std::string thisHostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
    return name;
}

SessionLock::SessionLock(SessionLock&& other) noexcept { *this = std::move(other); }

SessionLock& SessionLock::operator=(SessionLock&& other) noexcept {
    if (this == &other) return *this;
    release();
    lockPath_ = std::exchange(other.lockPath_, {});
    device_ = other.device_;
    inode_ = other.inode_;
    holder_ = std::move(other.holder_);
    error_ = std::move(other.error_);
    return *this;
}

bool SessionLock::holds(const std::string& sessionPath) const {
    return held() && sessionLockPath(sessionPath) == lockPath_;
}

SessionLock::Result SessionLock::take(const std::string& sessionPath) {
    const std::string lockPath = sessionLockPath(sessionPath);
    if (lockPath == lockPath_ && stillOurs()) return Result::Taken;
    std::uint64_t device = 0, inode = 0;

    const std::string host = thisHostName();
    const std::string pid = std::to_string(::getpid());
    // Written whole under a name of its own, then linked into place: the lock appears with
    // its holder in it, and the link fails when a lock is there already.
    const std::string temp = lockPath + "." + host + "." + pid;
    ::unlink(temp.c_str());  // left by a process of this number that died
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = systemErrorText(errno);
        return Result::Failed;
    }
    const bool written = writeAll(fd, host + "\n" + pid + "\n");
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        error_ = systemErrorText(savedErrno);
        return Result::Failed;
    }

    Result result = Result::Failed;
    // A few rounds: a stale lock removed here may be replaced by another program meanwhile.
    for (int round = 0; round < 4; ++round) {
        if (::link(temp.c_str(), lockPath.c_str()) == 0) {
            result = statPath(lockPath, device, inode) ? Result::Taken : Result::Failed;
            break;
        }
        if (errno != EEXIST) {
            error_ = systemErrorText(errno);
            break;
        }
        LockHolder found;
        std::uint64_t foundDevice = 0, foundInode = 0;
        const Reading reading = readHolder(lockPath, found, foundDevice, foundInode);
        if (reading == Reading::Gone) continue;
        if (!isStale(reading, found, host)) {
            holder_ = found;
            result = Result::Held;
            break;
        }
        // Only the file judged stale goes, not one another program has put there since.
        std::uint64_t nowDevice = 0, nowInode = 0;
        if (statPath(lockPath, nowDevice, nowInode) && nowDevice == foundDevice && nowInode == foundInode)
            ::unlink(lockPath.c_str());
        holder_ = found;
        result = Result::Held;  // when the rounds run out, someone keeps taking it
    }
    ::unlink(temp.c_str());
    if (result != Result::Taken) return result;
    release();
    lockPath_ = lockPath;
    device_ = device;
    inode_ = inode;
    return Result::Taken;
}

bool SessionLock::stillOurs() const {
    // The file and its words both: a file number comes round again once its file is gone.
    LockHolder found;
    std::uint64_t device = 0, inode = 0;
    return !lockPath_.empty() && readHolder(lockPath_, found, device, inode) == Reading::Holder &&
           device == device_ && inode == inode_ && found.host == thisHostName() &&
           found.pid == static_cast<std::int64_t>(::getpid());
}

void SessionLock::release() {
    if (stillOurs()) ::unlink(lockPath_.c_str());
    lockPath_.clear();
}

}  // namespace vexto
