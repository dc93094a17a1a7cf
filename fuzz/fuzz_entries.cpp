/*
 * The three file fuzz entries share a small harness. Harness ties a quiet prompter, a
 * title-counting observer and a clock fixed at zero into Ports. ScratchFile puts each input into a
 * per-process folder and deletes it when it goes out of scope. workingSession and state give a
 * session with unsaved work and a text snapshot of it for checking refusals. checkSessionRoundTrip
 * saves, reloads and compares serializations after each accepted input.
 */
#include "fuzz_entries.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "files/event_sequence_import.h"
#include "files/session_file.h"
#include "files/team_file.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

class FixedTime : public TimeSource {
public:
    std::int64_t now() override { return 0; }
};

// fuzzSessionFile checks this count against the parser's own title callback.
class CountingObserver : public SessionObserver {
public:
    int titles = 0;
    void titleChanged(const std::string&) override { ++titles; }
};

// ports is declared last because it is built from references to the three members above, which
// must already exist.
struct Harness {
    QuietPrompter prompter;
    CountingObserver observer;
    FixedTime time;
    Ports ports{prompter, observer, time};
};

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

// With size zero the view is default-constructed and data is never used.
std::string_view view(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

// Inputs reach the program as files: each goes into a file of this process's own folder and
// is loaded from there, through the same chunked and whole-file reads the programs use.
const std::string& scratchFolder() {
    // A function-local static: made on the first call and removed at exit; rmdir only succeeds on
    // an empty folder, which holds because each ScratchFile unlinks its own file.
    static const struct Folder {
        std::string path;
        Folder() {
            const char* tmp = std::getenv("TMPDIR");
            // An unset or empty TMPDIR falls back to /tmp; mkdtemp fills in the XXXXXX in place.
            path = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexto-fuzz-XXXXXX";
            if (!::mkdtemp(path.data())) broken("no scratch folder");
        }
        ~Folder() { ::rmdir(path.c_str()); }  // its files went with their inputs
    } folder;
    return folder.path;
}

struct ScratchFile {
    std::string path;
    // The same names are reused for every input, so O_TRUNC drops anything left from the previous
    // one.
    explicit ScratchFile(const char* name, std::string_view bytes = {}) : path(scratchFolder() + "/" + name) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) broken("cannot write the input file");
        // write may take fewer bytes than asked, so it loops until all are written; zero or an
        // error aborts.
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) broken("cannot write the input file");
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }
    ~ScratchFile() { ::unlink(path.c_str()); }
    // Copying is deleted so that no two objects unlink the same path.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
};

// What a refused load must leave alone, as one comparable text.
std::string state(const Session& s) {
    // The serialized content, the file name and the modified flag, joined by "|".
    return serializeSession(s) + "|" + s.sessionFileName + "|" + std::to_string(s.modified);
}

// A session in the middle of work, for loads that must not disturb it when they fail.
Session workingSession() {
    // Every field is set away from its default, so a refused load that cleared or reset any of
    // them would change state().
    Session s;
    s.sport = SportKind::Futsal;
    s.comments = "trabalho";
    s.events.append({7, 1, 2, 3, 7000, 3, 10, 20});
    s.sessionFileName = "/nenhum/trabalho.vxs";
    s.modified = true;
    return s;
}

// A written session must load again, from its file, and write the same bytes a second time.
void checkSessionRoundTrip(const Session& s) {
    // A different name from the input's, so both files can exist at once.
    ScratchFile saved("salvo.vxs");
    std::string error;
    if (!writeSessionFile(s, saved.path, error)) broken("a session cannot be saved");
    Harness h;
    Session again;
    if (!loadSessionFile(again, h.ports, saved.path)) broken("a written session file is refused");
    // The comparison is of serializations, so any field the load drops or alters shows up.
    if (serializeSession(again) != serializeSession(s)) broken("save, load, save changes the file");
}

}  // namespace

int fuzzSessionFile(const std::uint8_t* data, std::size_t size) {
    const ScratchFile input("entrada.vxs", view(data, size));
    // The desktop's load and the command line's read, from the file.
    Harness h;
    Session s = workingSession();
    const std::string before = state(s);
    // Four readers judge the same bytes: the desktop load, the full read, the summary read and,
    // below, the in-memory parser.
    const bool loaded = loadSessionFile(s, h.ports, input.path);
    SessionData fromFile, summary;
    std::string fileError, summaryError;
    const bool read = readSessionFile(input.path, fromFile, fileError);
    std::uint32_t summaryEvents = 0;
    const bool summarised = readSessionFileSummary(input.path, summary, summaryEvents, summaryError);
    // The summary read must accept and refuse exactly as the full read does, with the same error
    // text, hold no events, and report the full read's event count.
    if (summarised != read || summaryError != fileError || !summary.events.empty() ||
        (read && summaryEvents != fromFile.events.size()))
        broken("the summary read and the full read disagree");
    // The in-memory parser judges the same bytes the same way, wherever the pieces of the
    // file read happened to end.
    SessionData parsed;
    std::string error;
    int titles = 0;
    const bool accepted = parseSessionFile(view(data, size), parsed, error, [&](const std::string&) { ++titles; });
    if (loaded != accepted || read != accepted) broken("the file load and the parser disagree");
    if (!accepted) {
        if (error.empty()) broken("a session file is refused without a reason");
        // The message both the prompter and the command line's read must give, built from the
        // input path and the parser's error.
        const std::string message = "O arquivo \"" + input.path + "\" não é uma sessão válida do Vexto: " + error;
        if (h.prompter.messages.size() != 1 || h.prompter.lastMessage != message) broken("the refusal is not shown");
        if (fileError != message) broken("the command line's reason differs");
        if (state(s) != before) broken("a refused file changed the session");
        return 0;
    }
    // The parser must report at least three titles, and the observer must have seen no fewer.
    if (titles < 3 || h.observer.titles < titles) broken("load progress titles missing");
    if (!h.prompter.messages.empty()) broken("an accepted file gave a message");
    if (s.sessionFileName != input.path || s.modified) broken("the loaded session is not tied to its file");
    Session viaMemory;
    // A fresh session given the parsed data must serialize like the file load onto the working
    // session, which also shows that the load replaced all of that session's content.
    applySessionData(viaMemory, h.ports, std::move(parsed));
    if (serializeSession(viaMemory) != serializeSession(s)) broken("file and memory loads differ");
    checkSessionRoundTrip(s);
    return 1;
}

int fuzzTeamFile(const std::uint8_t* data, std::size_t size) {
    const ScratchFile input("entrada.pse", view(data, size));
    Harness h;
    Session s = workingSession();
    const std::string before = state(s);
    const bool loaded = loadTeamFileFrom(s, h.ports, input.path);
    std::vector<Player> players;
    std::vector<PlayerButton> buttons;
    std::string error;
    // Both reads must agree on acceptance; a refusal must show exactly one message and leave the
    // working session untouched.
    const bool accepted = parseTeamFile(view(data, size), players, buttons, error);
    // The file read stops at the largest team file; the parser would find trailing bytes.
    if (loaded != accepted) broken("the file load and the parser disagree");
    if (!accepted) {
        if (error.empty()) broken("a team file is refused without a reason");
        if (h.prompter.messages.size() != 1) broken("the refusal is not shown");
        if (state(s) != before) broken("a refused team file changed the session");
        return 0;
    }
    // The loaded team is saved, loaded into a second working session, and must serialize to the
    // same team; that session must then survive a session round trip.
    const ScratchFile saved("salvo.pse");
    if (!writeTeamFile(s, saved.path, error)) broken("a team cannot be saved");
    Session t = workingSession();
    if (!loadTeamFileFrom(t, h.ports, saved.path)) broken("a written team file is refused");
    if (serializeTeam(t) != serializeTeam(s)) broken("team save, load, save changes the file");
    checkSessionRoundTrip(t);
    return 1;
}

int fuzzEventSequence(const std::uint8_t* data, std::size_t size) {
    const ScratchFile input("entrada.esf", view(data, size));
    Harness h;
    Session s = workingSession();
    // Basketball, so that the check below that the import sets Soccer sees a real change.
    s.sport = SportKind::Basketball;
    const std::string before = state(s);
    const bool imported = importEventSequenceFile(s, h.ports, input.path);
    EventSequence seq;
    std::string error;
    const bool accepted = parseEventSequence(view(data, size), seq, error);
    if (imported != accepted) broken("the file import and the parser disagree");
    if (!accepted) {
        if (error.empty()) broken("an event sequence file is refused without a reason");
        if (h.prompter.messages.size() != 1) broken("the refusal is not shown");
        if (state(s) != before) broken("a refused import changed the session");
        return 0;
    }
    // Events may not exceed the announced count, nor what the input could hold at 20 bytes each
    // plus 4; a 64-byte input allows at most 3.
    if (seq.events.size() > seq.announced || seq.events.size() * 20 + 4 > size)
        broken("more events than the file holds");
    // The import replaces the events, sets Soccer, clears the comments and ties the session to the
    // input path.
    if (s.events.records() != seq.events || s.sport != SportKind::Soccer || !s.comments.empty() ||
        s.sessionFileName != input.path)
        broken("import did not install the events");
    // A short file is imported as far as it goes, with its warning before the notice.
    const bool warned = h.prompter.messages.size() == 2 && h.prompter.messages[0].title == "Arquivo Incompleto";
    // The warning must appear exactly when the sequence is incomplete, and the last message must
    // always be the "Aviso" notice.
    if (warned == seq.complete() || h.prompter.messages.back().title != "Aviso") broken("import messages wrong");
    checkSessionRoundTrip(s);
    return 1;
}

}  // namespace vexto
