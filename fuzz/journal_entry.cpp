#include "journal_entry.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/session_file.h"
#include "journal/recovery.h"
#include "model/session.h"

namespace vexto {

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

// One scratch file per process, reused for every input.
const std::string& scratchPath() {
    static const std::string path = [] {
        char name[] = "/tmp/vexto-fuzz-journal-XXXXXX";
        int fd = mkstemp(name);
        if (fd < 0) broken("no scratch file");
        close(fd);
        return std::string(name);
    }();
    return path;
}

}  // namespace

int fuzzJournal(const std::uint8_t* data, std::size_t size) {
    const std::string& path = scratchPath();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size && std::fwrite(data, 1, size, f) != size) broken("scratch write");
        std::fclose(f);
    }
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
