#include "journal_entry.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/session_file.h"
#include "journal/journal_codec.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "model/session.h"

namespace vexto {

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

// One scratch journal per process, reused for every input, in the temporary folder the
// environment names, and gone with the process together with its base copy.
std::string scratch;
void removeScratch() {
    unlink(scratch.c_str());
    unlink(baseCopyPath(scratch).c_str());
}
const std::string& scratchPath() {
    if (scratch.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexto-fuzz-journal-XXXXXX";
        int fd = mkstemp(name.data());
        if (fd < 0) broken("no scratch file");
        close(fd);
        scratch = name;
        std::atexit(removeScratch);
    }
    return scratch;
}

void writeScratch(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) broken("scratch open");
    if (size && std::fwrite(data, 1, size, f) != size) broken("scratch write");
    std::fclose(f);
}

}  // namespace

int fuzzJournal(const std::uint8_t* data, std::size_t size) {
    const std::string& path = scratchPath();
    // An input that starts as a journal is the journal alone. Otherwise its first four bytes
    // (little-endian) give the journal's length, and what follows the journal is the copy of
    // the session file that the journal keeps beside it.
    std::size_t journalSize = size;
    unlink(baseCopyPath(path).c_str());
    if (size >= 4 && std::string_view(reinterpret_cast<const char*>(data), 4) != kJournalMagic.substr(0, 4)) {
        const std::size_t declared = data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::size_t>(data[3]) << 24;
        data += 4;
        size -= 4;
        journalSize = std::min(declared, size);
        writeScratch(baseCopyPath(path), data + journalSize, size - journalSize);
    }
    writeScratch(path, data, journalSize);
    size = journalSize;
    Session fromFile;
    RecoveryReport report;
    std::string why;
    const bool ok = recoverJournal(path, fromFile, report, why);
    Session fromBytes;
    RecoveryReport again;
    std::string whyAgain;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (recoverJournalBytes(path, bytes, fromBytes, again, whyAgain) != ok) broken("file and memory disagree");
    if (!ok) {
        if (why.empty()) broken("a refusal without a reason");
        return 0;
    }
    const std::string image = serializeSession(fromFile);
    if (image != serializeSession(fromBytes) || report.changes != again.changes) broken("file and memory differ");
    SessionData d;
    if (!parseSessionFile(image, d, why)) broken("a recovered session does not load back");
    if (report.events != fromFile.events.size()) broken("the report miscounts the events");
    return 1;
}

}  // namespace vexto
