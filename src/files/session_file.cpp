#include "files/session_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "files/atomic_file.h"
#include "files/binary_io.h"
#include "files/file_stamp.h"
#include "files/file_reading.h"
#include "files/large_pages.h"
#include "files/records.h"
#include "files/session_lock.h"
#include "files/system_errors.h"
#include "files/team_file.h"
#include "model/cp1252.h"
#include "journal/crc32.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

FileDialogRequest sessionDialog(const char* title, bool overwritePrompt) {
    return {title, "Vexto Scouting Data (*.vxs)", "*.vxs", "vxs", overwritePrompt};
}

std::string loadingTitle(const char* what) { return std::string(kProductTitle) + " - Lendo... " + what; }

}  // namespace

namespace {

// Writes the file image into `w`, handing each piece of at least `pieceBytes` to `flush`
// (which empties the writer): a large session goes to disk without a second copy of it in
// memory.
template <typename Flush>
void emitSession(const Session& s, ByteWriter& w, std::size_t pieceBytes, Flush&& flush) {
    const std::size_t actions = std::min(s.actions.size(), kMaxActions);
    w.u32(sportIndex(s.sport));
    w.text(s.comments, kCommentsFieldSize);
    w.u32(static_cast<std::uint32_t>(actions));
    for (std::size_t i = 0; i < actions; ++i) {
        w.text(s.actions[i].name, kActionNameFieldSize);
        w.u32(s.actions[i].code);
    }
    w.u32(static_cast<std::uint32_t>(s.events.size()));
    constexpr std::size_t kEventsPerPiece = 3276;
    for (std::size_t i = 0; i < s.events.size();) {
        const std::size_t n = std::min(kEventsPerPiece, s.events.size() - i);
        unsigned char* record = w.extend(n * kEventRecordSize);
        for (const std::size_t end = i + n; i < end; ++i, record += kEventRecordSize) encodeEvent(s.events[i], record);
        if (w.size() >= pieceBytes) flush();
    }
    writeTeamSections(w, s.roster, s.buttons.buttons);
    flush();
}

constexpr std::size_t kWritePiece = std::size_t{1} << 16;

}  // namespace

std::string serializeSession(const Session& s) {
    ByteWriter w;
    w.reserve(3 * kCountFieldSize + kCommentsFieldSize + std::min(s.actions.size(), kMaxActions) * kActionRecordSize +
              s.events.size() * kEventRecordSize + teamSectionsSize(s.roster, s.buttons.buttons));
    emitSession(s, w, SIZE_MAX, [] {});
    return w.take();
}

namespace {

// Where the parser takes its bytes from: a buffer in memory, or a file read piece by piece,
// so that a large event block is decoded while it is still in the cache and never held
// twice in memory.
class Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t remaining() const = 0;
    // The next n bytes, or false when fewer remain.
    virtual bool take(std::size_t n, const unsigned char*& p) = 0;
};

class MemorySource : public Source {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t remaining() const override { return bytes_.size() - pos_; }
    bool take(std::size_t n, const unsigned char*& p) override {
        if (remaining() < n) return false;
        p = reinterpret_cast<const unsigned char*>(bytes_.data() + pos_);
        pos_ += n;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

class FileSource : public Source {
public:
    // With `crc`, the CRC-32C of every byte read is kept there.
    FileSource(int fd, std::uint64_t size, std::uint32_t* crc = nullptr) : fd_(fd), left_(size), crc_(crc) {}
    std::uint64_t remaining() const override { return left_; }
    bool take(std::size_t n, const unsigned char*& p) override {
        if (left_ < n) return false;
        if (end_ - begin_ < n && !fill(n)) return false;
        p = buffer_.get() + begin_;
        begin_ += n;
        left_ -= n;
        return true;
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    bool fill(std::size_t n) {
        const std::size_t kept = end_ - begin_;
        const std::size_t want = std::max(n, kChunk);
        if (want > capacity_) {
            auto bigger = std::make_unique_for_overwrite<unsigned char[]>(want);
            if (kept) std::memcpy(bigger.get(), buffer_.get() + begin_, kept);
            buffer_ = std::move(bigger);
            capacity_ = want;
        } else if (kept) {
            std::memmove(buffer_.get(), buffer_.get() + begin_, kept);
        }
        begin_ = 0;
        end_ = kept;
        // Read no further than the file's size said: what follows is not ours to read.
        const std::size_t target = static_cast<std::size_t>(std::min<std::uint64_t>(capacity_, left_));
        while (end_ < target) {
            ssize_t got = ::read(fd_, buffer_.get() + end_, target - end_);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;  // the file shrank or cannot be read: too short
            if (crc_) *crc_ = crc32c(*crc_, buffer_.get() + end_, static_cast<std::size_t>(got));
            end_ += static_cast<std::size_t>(got);
        }
        return end_ >= n;
    }

    int fd_;
    std::uint64_t left_;
    std::uint32_t* crc_;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t capacity_ = 0, begin_ = 0, end_ = 0;
};

bool takeU32(Source& src, std::uint32_t& v) {
    const unsigned char* p = nullptr;
    if (!src.take(4, p)) return false;
    v = loadU32(p);
    return true;
}

bool takeText(Source& src, std::size_t size, std::string& out, std::size_t maxLength) {
    const unsigned char* p = nullptr;
    if (!src.take(size, p)) return false;
    std::string_view field(reinterpret_cast<const char*>(p), size);
    out.assign(field.substr(0, std::min({field.find('\0'), field.size(), maxLength})));
    return true;
}

// Events decoded per piece taken from the source.
constexpr std::uint32_t kEventsPerPiece = 3276;

// With `countOnly` the events are checked and passed over, their number put there.
bool parseFrom(Source& src, SessionData& out, std::string& error,
               const std::function<void(const std::string& title)>& progress, std::uint32_t* countOnly = nullptr) {
    auto title = [&](const std::string& t) {
        if (progress) progress(t);
    };
    if (src.remaining() == 0) {
        error = "o arquivo está vazio";
        return false;
    }
    SessionData d;

    title(loadingTitle("esporte e comentários"));
    std::uint32_t sport = 0;
    if (!takeU32(src, sport)) {
        error = reasonEnded("esporte");
        return false;
    }
    if (!isValidSport(sport)) {
        error = "esporte inválido: " + std::to_string(sport) + " (deve ser de 0 a 3)";
        return false;
    }
    d.sport = static_cast<SportKind>(sport);
    if (!takeText(src, kCommentsFieldSize, d.comments, kCommentsMax)) {
        error = reasonEnded("comentários");
        return false;
    }

    title(loadingTitle("configuração das ações"));
    std::uint32_t actionCount = 0;
    if (!takeU32(src, actionCount)) {
        error = reasonEnded("número de ações");
        return false;
    }
    if (actionCount > kMaxActions) {
        error = "número de ações inválido: " + std::to_string(actionCount) + " (o máximo é 18)";
        return false;
    }
    if (src.remaining() < actionCount * kActionRecordSize) {
        error = reasonShortBlock(actionCount, "ações", src.remaining() / kActionRecordSize);
        return false;
    }
    d.actions.resize(actionCount);
    for (ActionDef& a : d.actions) {
        takeText(src, kActionNameFieldSize, a.name, kActionNameMax);
        takeU32(src, a.code);
    }

    std::uint32_t eventCount = 0;
    if (!takeU32(src, eventCount)) {
        error = reasonEnded("número de eventos");
        return false;
    }
    // The count is checked against the bytes present before anything is allocated for it.
    if (std::uint64_t{eventCount} * kEventRecordSize > src.remaining()) {
        error = reasonShortBlock(eventCount, "eventos", src.remaining() / kEventRecordSize);
        return false;
    }
    // A title every 1% of the events (at least every event), the percentage stopping at 99.
    auto step = static_cast<std::uint32_t>(static_cast<float>(eventCount) * 0.01f);
    if (step == 0) step = 1;
    int percent = -1;
    if (!countOnly) {
        // Filled in place, never cleared first, with room for the events the scout records
        // next: the first of them must not move every event the file held.
        const std::size_t room = std::size_t{eventCount} + eventCount / 8 + 4096;
        d.events.reserve(room);
        adviseLargePages(d.events.data(), room * sizeof(EventRecord));
    }
    for (std::uint32_t i = 0; i < eventCount;) {
        if (percent < 99) ++percent;
        if (progress) progress(std::string(kProductTitle) + " - Lendo eventos " + std::to_string(percent) + "%");
        const std::uint32_t stepEnd = i + std::min(step, eventCount - i);
        while (i < stepEnd) {
            const std::uint32_t n = std::min(kEventsPerPiece, stepEnd - i);
            const unsigned char* p = nullptr;
            if (!src.take(std::size_t{n} * kEventRecordSize, p)) {
                error = reasonShortBlock(eventCount, "eventos", i + src.remaining() / kEventRecordSize);
                return false;
            }
            if (!countOnly)
                d.events.insert(d.events.end(), PackedEvents{p}, PackedEvents{p + std::size_t{n} * kEventRecordSize});
            i += n;
        }
    }

    title(loadingTitle("time"));
    // Only as much as valid team sections can take is read; the rest can only be trailing.
    const std::uint64_t tail = src.remaining();
    const unsigned char* p = nullptr;
    const auto teamBytes = static_cast<std::size_t>(std::min<std::uint64_t>(tail, kMaxTeamSectionsSize));
    if (!src.take(teamBytes, p)) {
        error = reasonEnded("número de jogadores");
        return false;
    }
    ByteReader r(std::string_view(reinterpret_cast<const char*>(p), teamBytes));
    if (!readTeamSections(r, d.players, d.buttons, error)) return false;
    if (const std::uint64_t extra = r.remaining() + (tail - teamBytes); extra > 0) {
        error = reasonTrailing(static_cast<std::size_t>(extra));
        return false;
    }
    if (countOnly) *countOnly = eventCount;
    out = std::move(d);
    return true;
}

// With `stamp`, the file as it was read: a parse that succeeds has read every byte.
bool readAndParse(const std::string& path, SessionData& out, std::string& error,
                  const std::function<void(const std::string&)>& progress, std::uint32_t* countOnly = nullptr,
                  FileStamp* stamp = nullptr) {
    std::string why;
    std::uint64_t size = 0;
    const int fd = openForReading(path, size, why);
    if (fd < 0) {
        error = "Não foi possível abrir \"" + path + "\": " + why;
        return false;
    }
    FileStamp read;
    if (stamp) statFileStamp(fd, read);
    FileSource src(fd, size, stamp ? &read.crc : nullptr);
    bool ok = false;
    try {
        ok = parseFrom(src, out, why, progress, countOnly);
    } catch (const std::bad_alloc&) {
        // A valid file of more events than this machine can hold.
        ::close(fd);
        error = "Não foi possível abrir \"" + path + "\": " + systemErrorText(ENOMEM);
        return false;
    }
    ::close(fd);
    if (!ok) {
        error = "O arquivo \"" + path + "\" não é uma sessão válida do Vexto: " + why;
        return false;
    }
    if (stamp) {
        read.size = size;
        *stamp = read;
    }
    return true;
}

}  // namespace

bool fitsSessionFileName(const std::string& path) {
    std::size_t characters = 0;
    for (unsigned char c : path) characters += (c & 0xC0) != 0x80;
    return characters <= kFileNameMax;
}

std::string reasonFileNameTooLong() {
    return "o nome do arquivo tem mais de " + std::to_string(kFileNameMax) + " caracteres";
}

bool parseSessionFile(std::string_view bytes, SessionData& out, std::string& error,
                      const std::function<void(const std::string& title)>& progress) {
    MemorySource src(bytes);
    return parseFrom(src, out, error, progress);
}

bool readSessionFile(const std::string& path, SessionData& out, std::string& error) {
    return readAndParse(path, out, error, {});
}

bool readSessionFileSummary(const std::string& path, SessionData& out, std::uint32_t& eventCount, std::string& error) {
    return readAndParse(path, out, error, {}, &eventCount);
}

namespace {

// With `stamp`, the file as written: its bytes' CRC as they go out, the rest from the file
// (nothing when the file cannot be looked at again).
bool writeSessionImage(const Session& s, const std::string& path, std::string& error,
                       std::optional<FileStamp>* stamp) {
    AtomicFileWriter file(path);
    ByteWriter w;
    w.reserve(kWritePiece + kEventRecordSize * 3276);
    std::uint32_t crc = 0;
    emitSession(s, w, kWritePiece, [&] {
        if (stamp) crc = crc32c(crc, w.view().data(), w.view().size());
        file.write(w.view());
        w.clear();
    });
    if (!file.commit(error)) return false;
    if (stamp) {
        stamp->reset();
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        FileStamp written;
        if (fd >= 0 && statFileStamp(fd, written)) {
            written.crc = crc;
            *stamp = written;
        }
        if (fd >= 0) ::close(fd);
    }
    return true;
}

}  // namespace

bool writeSessionFile(const Session& s, const std::string& path, std::string& error) {
    return writeSessionImage(s, path, error, nullptr);
}

void installSessionData(Session& s, SessionData&& d) {
    // The stored table replaces the sport's defaults, with the carry moved last.
    ActionTable actions = std::move(d.actions);
    if (actions.size() > kMaxActions) actions.resize(kMaxActions);
    for (auto& a : actions) a.name = clampText(a.name, kActionNameMax);
    moveCarryLast(actions);

    s.sport = d.sport;
    s.comments = clampText(d.comments, kCommentsMax);
    s.actions = std::move(actions);
    s.events.clear();
    s.events.swap(d.events);
    s.recording.clearSelection();
    s.sheet.selectedIndex = -1;
    installTeam(s, std::move(d.players), std::move(d.buttons));
    s.modified = false;
    s.watchedAction = 0;
    s.clock.reset();
    if (!s.events.empty()) {
        const EventRecord& last = s.events[s.events.size() - 1];
        s.clock.period = last.period;
        s.clock.minutes = s.clock.baseMinutes = last.minutes;
        s.clock.seconds = s.clock.baseSeconds = last.seconds;
    }
    s.recording.clockPromptArmed = true;
}

void applySessionData(Session& s, Ports& ports, SessionData&& d) {
    installSessionData(s, std::move(d));
    ports.observer.sportChanged();
    ports.observer.actionButtonsRebuilt();
    ports.observer.playerButtonsRebuilt();
    announceNewSession(s, ports, true);
    if (!s.comments.empty()) ports.observer.commentsLoaded();
}

namespace {

std::string fileNameOnly(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string holderText(const LockHolder& h) {
    return "computador " + h.host + ", processo " + std::to_string(h.pid);
}

// Whether `path`, under any spelling of its name, is the guard's file and has changed since
// this program read or wrote it.
bool changedSinceStamped(const SessionFileGuard& guard, const std::string& path) {
    return guard.stamp && (path == guard.path || sessionLockPath(path) == sessionLockPath(guard.path)) &&
           fileChangedSince(path, *guard.stamp);
}

// The lock for a write to `path`: the guard's when it holds that file's already, or a new one
// in `fresh`. False when another program holds it.
bool claimForWrite(SessionFileGuard& guard, const std::string& path, SessionLock& fresh) {
    if (guard.lock.holds(path)) return true;
    return fresh.take(path) != SessionLock::Result::Held;
}

// After a write to `path`: its lock (when one was taken for it) and its stamp are the guard's.
void noteWritten(SessionFileGuard& guard, const std::string& path, SessionLock& fresh,
                 const std::optional<FileStamp>& stamp) {
    if (fresh.held()) guard.lock = std::move(fresh);
    guard.path = path;
    guard.stamp = stamp;
}

bool saveTo(Session& s, Ports& ports, bool askForName, SessionFileGuard* guard) {
    std::string path = s.sessionFileName;
    if (askForName || path.empty()) {
        auto chosen = ports.prompter.chooseSaveFile(sessionDialog("Salvar Sessão do Vexto", true));
        if (!chosen || chosen->empty()) return false;
        path = *chosen;
    }
    bool askIfChanged = true;
    for (;;) {
        std::string why;
        if (!fitsSessionFileName(path)) why = reasonFileNameTooLong();
        SessionLock fresh;
        if (why.empty() && guard && !claimForWrite(*guard, path, fresh)) {
            ports.prompter.message(MessageIcon::Error, "Sessão em Uso",
                                   "O arquivo \"" + fileNameOnly(path) + "\" está aberto em outro Vexto (" +
                                       holderText(fresh.holder()) +
                                       ").\nSalvar nele apagaria o que aquele Vexto salvar. Nada foi salvo.\n"
                                       "Use \"Salvar Sessão Como...\" para salvar com outro nome.");
            return false;
        }
        if (why.empty() && guard && askIfChanged && changedSinceStamped(*guard, path)) {
            // Asked once: a name chosen after this question was chosen knowing it.
            askIfChanged = false;
            const Answer a = ports.prompter.askYesNoCancelWithDefault(
                "Arquivo Alterado",
                "O arquivo \"" + fileNameOnly(path) +
                    "\" foi alterado no disco depois que este Vexto o abriu ou salvou.\n"
                    "Substituí-lo pela sessão desta tela ?\n\n"
                    "Sim: substituir o arquivo.\nNão: salvar com outro nome.\nCancelar: não salvar agora.",
                Answer::Cancel);
            if (a == Answer::Cancel) return false;
            if (a == Answer::No) {
                auto chosen = ports.prompter.chooseSaveFile(sessionDialog("Salvar Sessão do Vexto", true));
                if (!chosen || chosen->empty()) return false;
                path = *chosen;
                continue;
            }
        }
        std::optional<FileStamp> stamp;
        if (!why.empty() || !writeSessionImage(s, path, why, guard ? &stamp : nullptr)) {
            ports.prompter.message(MessageIcon::Error, "Impossível Salvar",
                                   "Não foi possível salvar \"" + path + "\": " + why);
            return false;
        }
        if (guard) noteWritten(*guard, path, fresh, stamp);
        break;
    }
    s.sessionFileName = path;
    announceSaved(s, ports);
    return true;
}

// Reads `path` into the session; `stamp` receives the file as read.
bool loadFrom(Session& s, Ports& ports, const std::string& path, FileStamp* stamp) {
    SessionData data;
    std::string error;
    bool titled = false;
    auto progress = [&](const std::string& t) {
        titled = true;
        ports.observer.titleChanged(t);
    };
    if (!fitsSessionFileName(path)) error = "Não foi possível abrir \"" + path + "\": " + reasonFileNameTooLong();
    if (!error.empty() || !readAndParse(path, data, error, progress, nullptr, stamp)) {
        if (titled) ports.observer.titleChanged(composeTitle(s.sessionFileName));
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir", error);
        return false;
    }
    s.sessionFileName = path;
    applySessionData(s, ports, std::move(data));
    return true;
}

}  // namespace

void SessionFileGuard::forget() {
    lock.release();
    path.clear();
    stamp.reset();
}

std::string sessionInUseQuestion(const std::string& path, const LockHolder& holder) {
    std::string text = "A sessão \"" + fileNameOnly(path) + "\" está aberta em outro Vexto (" + holderText(holder) + ").\n";
    // Whether a program on another computer is still running cannot be checked from here.
    if (holder.host != thisHostName())
        text += "Se aquele Vexto já foi fechado, apague o arquivo \"" + fileNameOnly(sessionLockPath(path)) +
                "\" da mesma pasta.\n";
    return text + "Abrir somente para leitura ?";
}

std::string reasonSessionInUse(const LockHolder& holder) {
    return "o arquivo está aberto em outro Vexto (" + holderText(holder) + ")";
}

std::string reasonChangedOnDisk() { return "o arquivo foi alterado no disco depois que este Vexto o abriu ou salvou"; }

bool saveSession(Session& s, Ports& ports, bool askForName) { return saveTo(s, ports, askForName, nullptr); }

bool saveSession(Session& s, Ports& ports, bool askForName, SessionFileGuard& guard) {
    return saveTo(s, ports, askForName, &guard);
}

bool loadSession(Session& s, Ports& ports) {
    auto chosen = ports.prompter.chooseOpenFile(sessionDialog("Abrir Sessão do Vexto", false));
    if (!chosen || chosen->empty()) return false;
    return loadSessionFile(s, ports, *chosen);
}

bool loadSession(Session& s, Ports& ports, SessionFileGuard& guard) {
    auto chosen = ports.prompter.chooseOpenFile(sessionDialog("Abrir Sessão do Vexto", false));
    if (!chosen || chosen->empty()) return false;
    return loadGuardedSessionFile(s, ports, *chosen, guard);
}

bool loadSessionFile(Session& s, Ports& ports, const std::string& path) { return loadFrom(s, ports, path, nullptr); }

bool loadGuardedSessionFile(Session& s, Ports& ports, const std::string& path, SessionFileGuard& guard) {
    SessionLock fresh;
    // Asked before the file is read: a large file need not be read to be declined.
    if (fitsSessionFileName(path) && !guard.lock.holds(path) && fresh.take(path) == SessionLock::Result::Held &&
        !ports.prompter.askYesNoWithDefault("Sessão em Uso", sessionInUseQuestion(path, fresh.holder()), false))
        return false;
    FileStamp stamp;
    if (!loadFrom(s, ports, path, &stamp)) return false;
    // The session left the file it was in: that file's lock goes. Read-only, no lock is kept.
    if (fresh.held()) guard.lock = std::move(fresh);
    else if (!guard.lock.holds(path)) guard.lock.release();
    guard.path = path;
    guard.stamp = stamp;
    return true;
}

bool autosaveTick(Session& s, Ports& ports, bool autosaveOn, AutosaveState& state) {
    if (++state.ticks < kAutosaveTicks) return false;
    state.ticks = 0;
    if (!autosaveOn || s.sessionFileName.empty()) return false;
    const std::string& path = s.sessionFileName;
    std::string why;
    SessionLock fresh;
    std::optional<FileStamp> stamp;
    // Nobody is asked here: a file another program holds or has changed is left alone, and
    // the scout is told once; "Salvar Sessão" offers the choices.
    if (state.guard && !claimForWrite(*state.guard, path, fresh)) why = reasonSessionInUse(fresh.holder());
    else if (state.guard && changedSinceStamped(*state.guard, path)) why = reasonChangedOnDisk();
    if (!why.empty() || !writeSessionImage(s, path, why, state.guard ? &stamp : nullptr)) {
        if (!state.failureReported) {
            ports.prompter.message(MessageIcon::Warning, "Impossível Salvar",
                                   "O salvamento automático em \"" + path + "\" falhou: " + why +
                                       ".\nOs dados continuam não salvos.");
            state.failureReported = true;
        }
        return false;
    }
    if (state.guard) noteWritten(*state.guard, path, fresh, stamp);
    state.failureReported = false;
    announceSaved(s, ports);
    return true;
}

void autosaveHold(AutosaveState& state) {
    if (state.ticks + 1 < kAutosaveTicks) ++state.ticks;
}

}  // namespace vexto
