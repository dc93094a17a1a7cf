#pragma once
// One program per session file: a lock file beside the session (".jogo.vxs.lock" for
// "jogo.vxs") names the computer and the process that hold it. Two programs saving one file
// would each overwrite the other's events without a word.
#include <cstdint>
#include <string>

namespace vexto {

// Who holds a session file.
struct LockHolder {
    std::string host;
    std::int64_t pid = 0;
};

// The lock file of a session file: beside the file its links lead to, so that every name of
// one file shares one lock.
std::string sessionLockPath(const std::string& sessionPath);

// This computer's name, as lock files give it.
std::string thisHostName();

class SessionLock {
public:
    enum class Result {
        Taken,   // this program holds it now (also when it already did)
        Held,    // another live program holds it: see holder()
        Failed,  // no lock file can be made there (a read-only folder): see error()
    };

    SessionLock() = default;
    ~SessionLock() { release(); }
    SessionLock(SessionLock&& other) noexcept;
    SessionLock& operator=(SessionLock&& other) noexcept;
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    // Takes the lock of `sessionPath`, letting go of the one held before only when it is
    // taken. A lock left by a process of this computer that is gone is taken over.
    Result take(const std::string& sessionPath);
    // Removes the lock file, when it is still this program's.
    void release();

    bool held() const { return !lockPath_.empty(); }
    // Whether the lock held is the one of `sessionPath`.
    bool holds(const std::string& sessionPath) const;
    // After Held: who holds it. After Failed: why not (Portuguese).
    const LockHolder& holder() const { return holder_; }
    const std::string& error() const { return error_; }

private:
    bool stillOurs() const;

    std::string lockPath_;
    std::uint64_t device_ = 0, inode_ = 0;  // of the lock file this program made
    LockHolder holder_;
    std::string error_;
};

}  // namespace vexto
