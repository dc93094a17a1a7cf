#include "journal/recovery.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>

#include "files/large_pages.h"
#include "files/session_file.h"
#include "files/system_errors.h"
#include "journal/crc32.h"
#include "journal/journal_file.h"
#include "model/change_log.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

// A journal is never larger than its frames allow several times over; a bigger file is not one.
constexpr std::uint64_t kMaxJournalBytes = std::uint64_t{16} << 30;
constexpr std::size_t kPopulateBytes = std::size_t{256} << 20;

// The journal's bytes, mapped rather than copied: a long match's journal is large.
class JournalBytes {
public:
    ~JournalBytes() {
        if (map_) munmap(map_, size_);
    }
    bool open(const std::string& path, std::string& error) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            error = "não foi possível abrir \"" + path + "\": " + systemErrorText(errno);
            return false;
        }
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kMaxJournalBytes) {
            error = "\"" + path + "\" não é um diário de recuperação";
            close(fd);
            return false;
        }
        size_ = static_cast<std::size_t>(st.st_size);
        if (size_ > 0) {
            // A journal of an ordinary match is mapped in whole at once; a huge one page by
            // page as the frames are read, so that it never sits in memory whole.
            const int populate = size_ <= kPopulateBytes ? MAP_POPULATE : 0;
            void* m = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | populate, fd, 0);
            if (m == MAP_FAILED) {
                error = "não foi possível ler \"" + path + "\": " + systemErrorText(errno);
                close(fd);
                size_ = 0;
                return false;
            }
            map_ = m;
            madvise(m, size_, MADV_SEQUENTIAL);  // read once, front to back; the pages can go
        }
        close(fd);
        return true;
    }
    std::string_view view() const { return {static_cast<const char*>(map_), size_}; }

private:
    void* map_ = nullptr;
    std::size_t size_ = 0;
};

// Walks the frames from `pos`; a frame is usable when it is whole and its CRC holds.
struct FrameCursor {
    std::string_view bytes;
    std::size_t pos = 0;

    // The next whole frame's payload, or false at the end or at damage.
    bool next(std::string_view& payload) {
        if (bytes.size() - pos < kFrameHeaderSize) return false;
        const auto* h = reinterpret_cast<const unsigned char*>(bytes.data() + pos);
        std::uint32_t length = loadU32(h), crc = loadU32(h + 4);
        if (length == 0 || length > kMaxFramePayload || length > bytes.size() - pos - kFrameHeaderSize) return false;
        std::string_view p = bytes.substr(pos + kFrameHeaderSize, length);
        if (crc32c(p) != crc) return false;
        payload = p;
        pos += kFrameHeaderSize + length;
        return true;
    }
    // Steps over a frame whose length is plausible, whatever its bytes.
    bool skip() {
        if (bytes.size() - pos < kFrameHeaderSize) return false;
        std::uint32_t length = loadU32(reinterpret_cast<const unsigned char*>(bytes.data() + pos));
        if (length == 0 || length > kMaxFramePayload || length > bytes.size() - pos - kFrameHeaderSize) return false;
        pos += kFrameHeaderSize + length;
        return true;
    }
    // How many frames seem to follow a damaged one, going by their lengths alone.
    std::size_t countRest() const {
        std::size_t n = 0, p = pos;
        while (bytes.size() - p >= kFrameHeaderSize) {
            std::uint32_t length = loadU32(reinterpret_cast<const unsigned char*>(bytes.data() + p));
            ++n;
            if (length == 0 || length > bytes.size() - p - kFrameHeaderSize) break;
            p += kFrameHeaderSize + length;
        }
        return n;
    }
};

void damagedAt(const FrameCursor& cur, RecoveryReport& report, std::size_t total) {
    report.damaged = true;
    report.lostChanges = cur.countRest();
    report.lostBytes = total - cur.pos;
}

BaseState checkBase(const JournalBase& base) {
    if (!base.hasFile) return BaseState::None;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    if (!fileStamp(base.path, size, crc)) return BaseState::Missing;
    return size == base.size && crc == base.crc ? BaseState::Unchanged : BaseState::Changed;
}

bool installImage(std::string_view image, Session& out) {
    SessionData d;
    std::string why;
    if (!parseSessionFile(image, d, why)) return false;
    installSessionData(out, std::move(d));
    return true;
}

std::string whenText(std::int64_t t) {
    if (t <= 0) return "desconhecido";
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M:%S", &tm);
    return buf;
}

// The edit history as the live program kept it: new entries pushed, undo and redo as moves.
// A move the rebuilt history cannot follow (it reaches before the journal's start) leaves
// it unreliable: it starts over empty.
void followHistory(EditHistory& h, Change&& c) {
    switch (c.move) {
    case HistoryMove::Back:
        if (h.canUndo())
            h.stepBack();
        else
            h.clear();
        break;
    case HistoryMove::Forward:
        if (h.canRedo())
            h.stepForward();
        else
            h.clear();
        break;
    case HistoryMove::None:
        if (c.undoable) h.push(std::move(c));
        break;
    }
    h.forgetSaved();
}

std::string fileNameOnly(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool looksLikeJournal(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    char magic[8] = {};
    struct stat st {};
    bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ssize_t n = regular ? read(fd, magic, sizeof magic) : 0;
    close(fd);
    return n == static_cast<ssize_t>(kJournalMagic.size()) && std::string_view(magic, 8) == kJournalMagic;
}

bool recoverJournal(const std::string& path, Session& out, RecoveryReport& report, std::string& error,
                    EditHistory* history) {
    JournalBytes bytes;
    if (!bytes.open(path, error)) return false;
    return recoverJournalBytes(path, bytes.view(), out, report, error, history);
}

bool recoverJournalBytes(const std::string& path, std::string_view bytes, Session& out, RecoveryReport& report,
                         std::string& error, EditHistory* history) {
    report = RecoveryReport{};
    if (bytes.size() < kJournalMagic.size() || bytes.substr(0, kJournalMagic.size()) != kJournalMagic) {
        error = "\"" + path + "\" não é um diário de recuperação";
        return false;
    }
    FrameCursor cur{bytes, kJournalMagic.size()};
    std::string_view payload;
    if (!cur.next(payload) || !decodeBase(payload, report.base)) {
        error = "o diário \"" + path + "\" está danificado desde o início";
        return false;
    }
    report.baseState = checkBase(report.base);
    report.lastChangeTime = report.base.time;

    // The start: the journal's own image, or the base file when the image did not survive.
    Session start;
    bool haveStart = false;
    const std::size_t imageAt = cur.pos;
    if (cur.next(payload) && !payload.empty() && payload[0] == static_cast<char>(FrameKind::Image)) {
        haveStart = installImage(payload.substr(1), start);
        report.fromImage = haveStart;
    }
    if (!haveStart) {
        cur.pos = imageAt;
        // Without an image frame the journal started from its file: the link it keeps to the
        // file's bytes, or the file itself while it has not changed. A damaged image frame is
        // stepped over, and the start comes from the same places.
        const bool imageFrame = cur.pos + kFrameHeaderSize < bytes.size() &&
                                bytes[cur.pos + kFrameHeaderSize] == static_cast<char>(FrameKind::Image);
        const bool skipped = !imageFrame || cur.skip();
        std::string whyNot;
        for (const std::string& candidate : {baseCopyPath(path), report.base.path}) {
            if (!report.base.hasFile || haveStart) break;
            std::uint64_t size = 0;
            std::uint32_t crc = 0;
            if (!fileStamp(candidate, size, crc) || size != report.base.size || crc != report.base.crc) continue;
            SessionData d;
            if (readSessionFile(candidate, d, whyNot)) {
                installSessionData(start, std::move(d));
                start.sessionFileName = report.base.path;
                haveStart = true;
                report.fromCopy = candidate != report.base.path;
            }
        }
        if (!haveStart) {
            error = "o diário \"" + path + "\" não contém o início da sessão, e o arquivo de base " +
                    (report.base.hasFile ? "\"" + report.base.path + "\" mudou ou não pôde ser lido" : "não existe");
            return false;
        }
        if (!skipped) damagedAt(cur, report, bytes.size());
    }
    if (!report.damaged) {
        const std::size_t stateAt = cur.pos;
        if (!(cur.next(payload) && decodeState(payload, start))) {
            cur.pos = stateAt;
            damagedAt(cur, report, bytes.size());
        }
    }
    if (!report.damaged) {
        // Most frames add an event: room for them all at once.
        const std::size_t room = start.events.size() + (bytes.size() - cur.pos) / 40;
        start.events.reserve(room);
        adviseLargePages(start.events.records().data(), room * sizeof(EventRecord));
        if (history) {
            history->clear();
            history->forgetSaved();
            history->reserve((bytes.size() - cur.pos) / 48);  // a recorded event's frame and more
        }
        Change c;
        while (cur.pos < bytes.size()) {
            const std::size_t at = cur.pos;
            // The same applier as the live path: a frame the program wrote always applies.
            if (!cur.next(payload) || !decodeChange(payload, c) || !applyChange(start, nullptr, c)) {
                cur.pos = at;
                damagedAt(cur, report, bytes.size());
                break;
            }
            ++report.changes;
            report.lastChangeTime = c.time;
            if (history) {
                followHistory(*history, std::move(c));
                c = Change{};
            }
        }
    }
    report.goodSize = cur.pos;
    start.modified = true;
    const bool anonymous = start.recording.anonymousPlayerMode;
    start.recording = RecordingState{};  // a half-made event is not recovered
    start.recording.anonymousPlayerMode = anonymous;
    report.events = start.events.size();
    report.sessionFileName = start.sessionFileName;
    out = std::move(start);
    return true;
}

void adoptRecoveredSession(Session& s, Ports& ports, Session&& recovered, EditHistory&& history,
                           bool journalResumed) {
    s = std::move(recovered);
    s.modified = true;
    ports.observer.sportChanged();
    ports.observer.actionButtonsRebuilt();
    ports.observer.playerButtonsRebuilt();
    if (ports.log && !journalResumed) ports.log->checkpoint(s, false, ports.prompter);
    if (ports.log) {
        ports.log->history = std::move(history);
        ports.log->history.forgetSaved();
    }
    announceSessionReplaced(s, ports);
    if (!s.comments.empty()) ports.observer.commentsLoaded();
}

void adoptRecoveredSession(Session& s, Ports& ports, Session&& recovered) {
    adoptRecoveredSession(s, ports, std::move(recovered), EditHistory{}, false);
}

std::string describeJournal(const std::string& path, const RecoveryReport& r) {
    static const char* const kBase[] = {"nenhuma", "inalterada", "alterada desde então", "ausente"};
    std::string t;
    t += "journal: " + path + "\n";
    t += "base: " + (r.base.hasFile ? r.base.path : std::string("(nenhuma: sessão nova)")) + "\n";
    t += "base state: " + std::string(kBase[static_cast<int>(r.baseState)]) + "\n";
    t += "start: " + std::string(r.fromImage  ? "cópia no diário"
                                 : r.fromCopy ? "cópia do arquivo guardada com o diário"
                                              : "arquivo de base") +
         "\n";
    t += "unsaved start: " + std::string(r.base.unsavedStart ? "yes" : "no") + "\n";
    t += "changes: " + std::to_string(r.changes) + "\n";
    t += "events: " + std::to_string(r.events) + "\n";
    t += "last change: " + whenText(r.lastChangeTime) + "\n";
    t += "session file: " + (r.sessionFileName.empty() ? std::string("(sem nome)") : r.sessionFileName) + "\n";
    t += "damaged: " + std::string(r.damaged ? "yes" : "no") + "\n";
    if (r.damaged)
        t += "lost: " + std::to_string(r.lostChanges) + " registros (" + std::to_string(r.lostBytes) + " bytes)\n";
    return t;
}

std::string recoverySummary(const RecoveryReport& r) {
    std::string name = r.sessionFileName.empty() ? "sessão sem nome" : "\"" + fileNameOnly(r.sessionFileName) + "\"";
    std::string text = name + ", " + std::to_string(r.events) + (r.events == 1 ? " evento" : " eventos") +
                       ", última alteração em " + whenText(r.lastChangeTime);
    if (r.damaged)
        text += "\n(o diário está danificado no fim: " + std::to_string(r.lostChanges) +
                (r.lostChanges == 1 ? " registro perdido)" : " registros perdidos)");
    if (r.baseState == BaseState::Changed)
        text += "\n(o arquivo \"" + r.base.path + "\" mudou desde então" +
                (r.fromImage || r.fromCopy ? "; a cópia guardada no diário foi usada)"
                                            : "; os eventos foram aplicados à versão atual)");
    else if (r.baseState == BaseState::Missing)
        text += "\n(o arquivo \"" + r.base.path + "\" não existe mais; a cópia guardada no diário foi usada)";
    return text;
}

}  // namespace vexto
