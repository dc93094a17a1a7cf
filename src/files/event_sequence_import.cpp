/*
 * Reads an event sequence file, checks its count against its bytes, and replaces the session's
 * events with its records through one Change. importEventSequence asks for a path, and
 * importEventSequenceFile does the rest: it checks the name length, reads no more than the bytes
 * the count announces through readAnnouncedBytes, and parses them with parseEventSequence. It then
 * warns when the file is short and hands the records to applyEventSequence. A file longer than its
 * count is refused from its size, and again if a byte turns up past the records during the read.
 * The parser refuses trailing bytes and keeps only the whole records of a short file.
 */
#include "files/event_sequence_import.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <utility>

#include "files/binary_io.h"
#include "files/file_reading.h"
#include "files/records.h"
#include "files/system_errors.h"
#include "model/change.h"
#include "files/session_file.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

bool parseEventSequence(std::string_view bytes, EventSequence& out, std::string& error) {
    ByteReader r(bytes);
    EventSequence seq;
    // An empty file gets its own reason; one to three bytes means the count itself is cut.
    if (!r.u32(seq.announced)) {
        error = bytes.empty() ? "o arquivo está vazio" : reasonEnded("número de eventos");
        return false;
    }
    // Never more records than the bytes hold, whatever the count says.
    const std::uint64_t present = r.remaining() / kEventRecordSize;
    // For example, a count of 10 with 75 bytes after it gives present = 75 / 20 = 3, so n = 3, and
    // the 15 bytes of a partial fourth record are left unread.
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(seq.announced, present));
    const unsigned char* p = nullptr;
    // Advances past the n whole records; whatever remains afterwards is either trailing bytes or a
    // partial record.
    r.block(n * kEventRecordSize, p);
    // Trailing bytes are an error only when every announced record is present. With a count of 2
    // and 45 bytes after it, n = 2 and the 5 bytes left are reported.
    if (n == seq.announced && r.remaining() > 0) {
        error = reasonTrailing(r.remaining());
        return false;
    }
    // PackedEvents decodes each 20-byte record as the vector builds it.
    seq.events.assign(PackedEvents(p), PackedEvents(p + n * kEventRecordSize));
    // `out` is written only on success and is left as it was on every failure.
    out = std::move(seq);
    return true;
}

namespace {

// Fills `into` with up to `n` bytes from the file's position; `got` says how many came.
bool readUpTo(int fd, char* into, std::uint64_t n, std::uint64_t& got, std::string& error) {
    // A read cut by a signal is retried. A zero-byte read ends the loop with `got` below `n`,
    // which is a short file and not an error.
    got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, into + got, static_cast<std::size_t>(n - got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            error = systemErrorText(errno);
            return false;
        }
        if (r == 0) break;
        got += static_cast<std::uint64_t>(r);
    }
    return true;
}

// The count and no more bytes than the records it announces. A file longer than that is
// refused from its size before its records are read, however large it is.
ReadStatus readAnnouncedBytes(const std::string& path, std::unique_ptr<char[]>& data, std::size_t& size,
                              std::string& error) {
    std::uint64_t fileSize = 0;
    const int fd = openForReading(path, fileSize, error);
    if (fd < 0) return ReadStatus::Unreadable;
    // Every return after a successful open goes through `done`, so the descriptor is closed on
    // each path.
    auto done = [fd](ReadStatus status) {
        ::close(fd);
        return status;
    };
    // Checked before the count is read: no count can announce a file this large.
    if (fileSize > kMaxEventSequenceSize) {
        error = reasonTooLarge(kMaxEventSequenceSize);
        return done(ReadStatus::TooLarge);
    }
    unsigned char head[4];
    std::uint64_t got = 0;
    if (!readUpTo(fd, reinterpret_cast<char*>(head), sizeof head, got, error)) return done(ReadStatus::Unreadable);
    // The buffer holds four bytes, but `size` is what came (0 to 3), so the parser reports an
    // empty file or a cut count.
    if (got < sizeof head) {  // the parser says what is missing
        data = std::make_unique<char[]>(sizeof head);
        std::copy(head, head + got, data.get());
        size = static_cast<std::size_t>(got);
        return done(ReadStatus::Ok);
    }
    // A count of 3 announces 4 + 60 = 64 bytes; a 70-byte file is refused here with 6 trailing
    // bytes before any record is read.
    const std::uint64_t announced = eventSequenceSize(loadU32(head));
    if (fileSize > announced) {
        error = reasonTrailing(static_cast<std::size_t>(fileSize - announced));
        return done(ReadStatus::TooLarge);
    }
    // A short file is read as far as it goes; the parser says what it lacks.
    const std::uint64_t wanted = std::max<std::uint64_t>(fileSize, sizeof head);
    try {
        data = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(wanted));
    } catch (const std::bad_alloc&) {
        error = systemErrorText(ENOMEM);
        return done(ReadStatus::Unreadable);
    }
    std::copy(head, head + sizeof head, data.get());
    std::uint64_t body = 0;
    // A file that shrank meanwhile gives `body` below the wanted amount, and `size` reports only
    // what came.
    if (!readUpTo(fd, data.get() + sizeof head, wanted - sizeof head, body, error)) return done(ReadStatus::Unreadable);
    size = static_cast<std::size_t>(sizeof head + body);
    // A file that grew past its records since its size was taken is as bad as a longer one.
    char extra = 0;
    std::uint64_t more = 0;
    // Only a file that delivered every announced byte is probed for one more.
    if (size == announced && readUpTo(fd, &extra, 1, more, error) && more > 0) {
        error = reasonTrailing(1);
        return done(ReadStatus::TooLarge);
    }
    return done(ReadStatus::Ok);
}

}  // namespace

void applyEventSequence(Session& s, Ports& ports, const std::string& path, std::vector<EventRecord>&& events) {
    // Each step carries the session's current value and the new one; steps are added only where
    // something changes.
    Change c;
    c.description = "importação de eventos";
    c.focus = RowFocus::Append;
    // An import with no records still ties the session to `path` and clears the comments and
    // selection, but does not mark it modified.
    c.marksModified = !events.empty();
    c.steps.push_back(SetFileName{s.sessionFileName, path});
    if (s.sheet.selectedIndex != -1) c.steps.push_back(SetSelection{s.sheet.selectedIndex, -1});
    if (!s.events.empty()) c.steps.push_back(EraseEvents{0, s.events.records()});
    if (!events.empty()) c.steps.push_back(InsertEvents{0, std::move(events)});
    if (!s.comments.empty()) c.steps.push_back(SetComments{s.comments, {}});
    // The old files hold soccer events; an edited soccer table stays as it is.
    if (s.sport != SportKind::Soccer) {
        c.steps.push_back(SetSport{s.sport, SportKind::Soccer});
        c.steps.push_back(SetActions{s.actions, defaultActions(SportKind::Soccer)});
    }
    // Read before `c` is moved into commitChange.
    const bool any = c.marksModified;
    commitChange(s, ports, std::move(c));
    // The recording's selection is cleared only when records came in.
    if (any) s.recording.clearSelection();
    ports.observer.recordingChanged();
    ports.observer.statusInvalidated();
    ports.observer.fieldRepaint();
    // Shown on every import, even when the sport was already soccer and the comments were empty.
    ports.prompter.message(MessageIcon::Information, "Aviso",
                           "Como resultado do processo de importação, os\n"
                           "comentários estão em branco e o esporte foi definido como futebol.");
}

bool importEventSequence(Session& s, Ports& ports) {
    auto chosen = ports.prompter.chooseOpenFile(
        {"Carregar Sequência de Eventos", "Event Sequence Files", "*.esf", "esf", false});
    // A cancelled dialog or an empty path changes nothing.
    if (!chosen || chosen->empty()) return false;
    return importEventSequenceFile(s, ports, *chosen);
}

bool importEventSequenceFile(Session& s, Ports& ports, const std::string& path) {
    std::string why;
    EventSequence seq;
    // The import ties the session to the file, so its name must fit the session's.
    if (!fitsSessionFileName(path)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir",
                               "Não foi possível abrir \"" + path + "\": " + reasonFileNameTooLong());
        return false;
    }
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    const ReadStatus read = readAnnouncedBytes(path, data, size, why);
    if (read == ReadStatus::Unreadable) {
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir",
                               "Não foi possível abrir \"" + path + "\": " + why);
        return false;
    }
    // A file that could not be opened is reported as such; one that is too long or fails to parse
    // is reported as not a valid sequence.
    if (read == ReadStatus::TooLarge || !parseEventSequence({data.get(), size}, seq, why)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir",
                               "O arquivo \"" + path + "\" não é uma sequência de eventos válida: " + why);
        return false;
    }
    // With a count of 10 and 3 whole records, the warning names both numbers and the 3 records are
    // still imported.
    if (!seq.complete())
        ports.prompter.message(MessageIcon::Warning, "Arquivo Incompleto",
                               "O arquivo \"" + path + "\" termina antes do fim: indica " +
                                   std::to_string(seq.announced) + " eventos, mas só contém dados para " +
                                   std::to_string(seq.events.size()) + ".\nForam importados os eventos completos.");
    applyEventSequence(s, ports, path, std::move(seq.events));
    return true;
}

}  // namespace vexto
