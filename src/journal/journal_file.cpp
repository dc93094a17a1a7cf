#include "journal/journal_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <ctime>

#include "files/binary_io.h"
#include "files/system_errors.h"
#include "files/session_file.h"
#include "journal/crc32.h"
#include "journal/journal_codec.h"
#include "model/session.h"

namespace vexto {

namespace {

constexpr const char* kExtension = ".vxj";
constexpr const char* kCheckpointSuffix = ".tmp";

std::string systemReason(int err) { return systemErrorText(err); }

std::string stamp(std::int64_t t, const char* format) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool makeFolder(const std::string& folder, std::string& error) {
    std::string partial;
    for (std::size_t i = 0; i <= folder.size(); ++i) {
        if (i == folder.size() || (folder[i] == '/' && i > 0)) {
            partial = folder.substr(0, i);
            if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
                error = "não foi possível criar a pasta \"" + partial + "\": " + systemReason(errno);
                return false;
            }
        }
    }
    return true;
}

void syncFolder(const std::string& folder) {
    int d = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return;
    fsync(d);
    close(d);
}

bool writeAll(int fd, std::string_view bytes, std::string& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = systemReason(n < 0 ? errno : EIO);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A frame whose payload is a kind byte and a body, written without copying the body.
bool writeFrame(int fd, FrameKind kind, std::string_view body, std::string& error) {
    const auto k = static_cast<char>(kind);
    char header[kFrameHeaderSize + 1];
    storeU32(reinterpret_cast<unsigned char*>(header), static_cast<std::uint32_t>(body.size() + 1));
    storeU32(reinterpret_cast<unsigned char*>(header) + 4, crc32c(crc32c(0, &k, 1), body.data(), body.size()));
    header[kFrameHeaderSize] = k;
    return writeAll(fd, {header, sizeof header}, error) && writeAll(fd, body, error);
}

// The bytes of `from` into a new file `to`: shared extents where the file system can, an
// in-kernel copy where it can, plain reads and writes otherwise.
bool copyFileBytes(const std::string& from, const std::string& to) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return false;
    struct stat st {};
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        return false;
    }
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = ioctl(out, FICLONE, in) == 0;
    if (!ok) {
        off_t done = 0;
        ok = true;
        while (ok && done < st.st_size) {
            ssize_t n = copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(st.st_size - done), 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += n;
        }
        if (done < st.st_size) {
            // No in-kernel copy here (or the file grew): start over with reads and writes.
            ok = ftruncate(out, 0) == 0 && lseek(in, 0, SEEK_SET) == 0;
            std::unique_ptr<char[]> buf(new char[1 << 17]);
            for (;;) {
                if (!ok) break;
                ssize_t n = read(in, buf.get(), 1 << 17);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) ok = false;
                if (n <= 0) break;
                std::string why;
                ok = writeAll(out, {buf.get(), static_cast<std::size_t>(n)}, why);
            }
        }
    }
    close(in);
    if (close(out) != 0) ok = false;
    return ok;
}

bool lockIsFree(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool free = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);  // releases the lock taken for the test
    return free;
}

}  // namespace

Journal::Journal(std::string folder, std::string path, int fd)
    : folder_(std::move(folder)), path_(std::move(path)), fd_(fd) {}

Journal::~Journal() {
    if (fd_ >= 0) close(fd_);
}

std::unique_ptr<Journal> Journal::create(const std::string& folder, std::string& error) {
    if (!makeFolder(folder, error)) return nullptr;
    const std::int64_t now = std::time(nullptr);
    std::string base = folder + "/vexto-" + std::to_string(getpid()) + "-" + stamp(now, "%Y%m%d-%H%M%S");
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = base + (attempt ? "-" + std::to_string(attempt) : "") + kExtension;
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            error = "não foi possível criar \"" + path + "\": " + systemReason(errno);
            return nullptr;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error = "não foi possível reservar \"" + path + "\": " + systemReason(errno);
            close(fd);
            unlink(path.c_str());
            return nullptr;
        }
        return std::unique_ptr<Journal>(new Journal(folder, std::move(path), fd));
    }
    error = "não foi possível criar um diário em \"" + folder + "\"";
    return nullptr;
}

std::unique_ptr<Journal> Journal::resume(const std::string& path, std::uint64_t goodSize, std::string& error) {
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        error = "não foi possível abrir \"" + path + "\": " + systemReason(errno);
        return nullptr;
    }
    struct stat st {};
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) < goodSize) {
        error = "o diário \"" + path + "\" está em uso ou mudou";
        close(fd);
        return nullptr;
    }
    // Whatever follows the last usable frame would hide the frames written after it.
    if (static_cast<std::uint64_t>(st.st_size) > goodSize && ftruncate(fd, static_cast<off_t>(goodSize)) != 0) {
        error = systemReason(errno);
        close(fd);
        return nullptr;
    }
    const auto slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    auto j = std::unique_ptr<Journal>(new Journal(std::move(folder), path, fd));
    j->size_ = goodSize;
    return j;
}

bool Journal::append(const Change& c, std::string& error) {
    if (fd_ < 0) {
        error = "o diário está fechado";
        return false;
    }
    ByteWriter w;
    encodeChange(w, c);
    buffer_.clear();
    appendFrame(buffer_, w.view());
    if (!writeAll(fd_, buffer_, error) || fdatasync(fd_) != 0) {
        if (error.empty()) error = systemReason(errno);
        // A torn frame would hide every later one from recovery: cut it off.
        if (ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
        }
        return false;
    }
    size_ += buffer_.size();
    return true;
}

bool Journal::checkpoint(const Session& s, bool fromFile, std::string& error) {
    if (fd_ < 0) {
        error = "o diário está fechado";
        return false;
    }
    // The new start goes into a file of its own, locked before it takes the journal's name,
    // so that a crash half way leaves the old journal whole.
    const std::string temp = path_ + kCheckpointSuffix;
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = systemReason(errno);
        return false;
    }
    bool ok = flock(fd, LOCK_EX | LOCK_NB) == 0;
    JournalBase base;
    base.time = std::time(nullptr);
    base.hasFile = fromFile && !s.sessionFileName.empty();
    base.unsavedStart = !fromFile && s.modified;
    // A session that is its file's image needs no image in the journal: a copy of the file's
    // bytes beside the journal keeps them however the file is later rewritten, in place or
    // not (a reflink or an in-kernel copy where the file system has one). Where no copy can
    // be made, the journal holds the image itself.
    // The old journal keeps its own copy until the new one has taken its name.
    bool copied = false;
    std::string image;
    const std::string copy = baseCopyPath(path_), copyTemp = copy + kCheckpointSuffix;
    unlink(copyTemp.c_str());
    if (base.hasFile) {
        base.path = s.sessionFileName;
        copied = copyFileBytes(base.path, copyTemp) && fileStamp(copyTemp, base.size, base.crc);
        if (!copied) unlink(copyTemp.c_str());
    }
    if (!copied) {
        image = serializeSession(s);
        // The stamp of the file itself, so that recovery can still start from it while it
        // has not changed; without a file, the image's own.
        if (!base.hasFile || !fileStamp(base.path, base.size, base.crc)) {
            base.size = image.size();
            base.crc = crc32c(image);
        }
    }
    ByteWriter bw;
    encodeBase(bw, base);
    ByteWriter sw;
    encodeState(sw, s);
    std::string head(kJournalMagic);
    appendFrame(head, bw.view());
    std::string tail;
    appendFrame(tail, sw.view());
    ok = ok && writeAll(fd, head, error) && (copied || writeFrame(fd, FrameKind::Image, image, error)) &&
         writeAll(fd, tail, error);
    // A session that lives in its file is safe there; anything else must reach the disk now.
    if (ok && !base.hasFile && fdatasync(fd) != 0) {
        error = systemReason(errno);
        ok = false;
    }
    if (ok && rename(temp.c_str(), path_.c_str()) != 0) {
        error = systemReason(errno);
        ok = false;
    }
    if (!ok) {
        if (error.empty()) error = systemReason(errno);
        close(fd);
        unlink(temp.c_str());
        unlink(copyTemp.c_str());
        return false;
    }
    // A crash before the copy takes its name leaves the new journal with the old copy: its
    // stamp does not match, and recovery starts from the file itself, just saved.
    if (copied)
        rename(copyTemp.c_str(), copy.c_str());
    else
        unlink(copy.c_str());
    if (!base.hasFile) syncFolder(folder_);
    close(fd_);
    fd_ = fd;
    size_ = head.size() + (copied ? 0 : kFrameHeaderSize + 1 + image.size()) + tail.size();
    return true;
}

void Journal::remove() {
    if (fd_ < 0) return;
    unlink(baseCopyPath(path_).c_str());
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

std::vector<std::string> findOrphanJournals(const std::string& folder) {
    std::vector<std::pair<std::int64_t, std::string>> found;
    DIR* d = opendir(folder.c_str());
    if (!d) return {};
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        std::string path = folder + "/" + name;
        if (endsWith(name, std::string(kExtension) + kCheckpointSuffix)) {
            if (lockIsFree(path)) unlink(path.c_str());
            continue;
        }
        if (!endsWith(name, kExtension) || !lockIsFree(path)) continue;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) continue;
        found.emplace_back(static_cast<std::int64_t>(st.st_mtime), std::move(path));
    }
    closedir(d);
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& f : found) paths.push_back(std::move(f.second));
    return paths;
}

bool fileStamp(const std::string& path, std::uint64_t& size, std::uint32_t& crc) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    std::unique_ptr<char[]> buf(new char[1 << 17]);
    std::uint64_t total = 0;
    std::uint32_t c = 0;
    bool ok = true;
    for (;;) {
        ssize_t n = read(fd, buf.get(), 1 << 17);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        c = crc32c(c, buf.get(), static_cast<std::size_t>(n));
        total += static_cast<std::uint64_t>(n);
    }
    close(fd);
    size = total;
    crc = c;
    return ok;
}

std::string setJournalAside(const std::string& path, std::int64_t now, std::string& error) {
    std::string target = path + "." + stamp(now, "%Y%m%d-%H%M%S");
    for (int attempt = 1; access(target.c_str(), F_OK) == 0 && attempt < 100; ++attempt)
        target = path + "." + stamp(now, "%Y%m%d-%H%M%S") + "-" + std::to_string(attempt);
    if (rename(path.c_str(), target.c_str()) != 0) {
        error = systemReason(errno);
        return {};
    }
    rename(baseCopyPath(path).c_str(), baseCopyPath(target).c_str());  // when there is one
    return target;
}

}  // namespace vexto
